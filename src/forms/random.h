#pragma once
#include <cstdint>

namespace forms {

// The program's pseudo-random generator: seed := seed * 134775813 + 1 (mod 2^32),
// Random(n) = n * seed div 2^32 taken after the step. It starts from seed 0 and is never
// reseeded, so every run draws the same numbers.
class Random {
public:
    // n <= 0 gives 0; the seed steps on every call, whatever n is.
    int next(int n);
    uint32_t seed() const { return seed_; }
    void setSeed(uint32_t s) { seed_ = s; }

private:
    uint32_t seed_ = 0;
};

// The one program-wide generator.
Random& globalRandom();

}  // namespace forms
