#include <gtest/gtest.h>

#include <vector>

#include "forms/random.h"

using forms::Random;

// Expected values worked out from the formula by hand (seed := seed * 134775813 + 1 mod 2^32,
// result = n * seed div 2^32 on the new seed):
//   seeds from 0: 1, 134775814, 3698175007, 870078620, 1172187917, 2884733762, 1368768587,
//                 694906232, 1598751577, 1828254910
//   e.g. 10 * 3698175007 = 36981750070; div 2^32 (4294967296) = 8.
TEST(Random, SeedSequenceFromZero) {
    Random r;
    EXPECT_EQ(r.seed(), 0u);
    const std::vector<uint32_t> seeds = {1u,          134775814u, 3698175007u, 870078620u,  1172187917u,
                                         2884733762u, 1368768587u, 694906232u, 1598751577u, 1828254910u};
    for (uint32_t s : seeds) {
        r.next(10);
        EXPECT_EQ(r.seed(), s);
    }
}

TEST(Random, FirstValuesOfNext10) {
    Random r;
    const std::vector<int> expected = {0, 0, 8, 2, 2, 6, 3, 1, 3, 4};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.next(10), expected[i]) << "draw " << i;
}

TEST(Random, FirstValuesOfNext100) {
    Random r;
    const std::vector<int> expected = {0, 3, 86, 20, 27, 67, 31, 16, 37, 42};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.next(100), expected[i]) << "draw " << i;
}

TEST(Random, NextDoesNotReseed) {
    // Two generators drawing the same ranges stay in step; a draw continues from the last seed.
    Random a, b;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.next(1000), b.next(1000));
    const uint32_t before = a.seed();
    a.next(5);
    EXPECT_EQ(a.seed(), before * 134775813u + 1u);
}

TEST(Random, ResultStaysInRange) {
    Random r;
    r.setSeed(0xFFFFFFFFu);
    for (int n : {1, 2, 7, 100, 2147483647}) {
        for (int i = 0; i < 200; ++i) {
            const int v = r.next(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
}

TEST(Random, NonPositiveRangeGivesZeroAndStillSteps) {
    Random r;
    EXPECT_EQ(r.next(0), 0);
    EXPECT_EQ(r.seed(), 1u);
    EXPECT_EQ(r.next(-5), 0);
    EXPECT_EQ(r.seed(), 134775814u);
}

TEST(Random, SetSeed) {
    Random r;
    r.setSeed(870078620u);   // the fourth seed from zero: the fifth draw follows
    EXPECT_EQ(r.next(10), 2);
    EXPECT_EQ(r.seed(), 1172187917u);
}

TEST(Random, GlobalIsOneInstance) {
    EXPECT_EQ(&forms::globalRandom(), &forms::globalRandom());
    Random& g = forms::globalRandom();
    const uint32_t s = g.seed();
    forms::globalRandom().next(3);
    EXPECT_EQ(g.seed(), s * 134775813u + 1u);
}
