#include "random.h"

namespace forms {

int Random::next(int n) {
    // The step comes first; the result is taken from the new seed.
    seed_ = seed_ * 134775813u + 1u;   // uint32_t arithmetic wraps mod 2^32
    if (n <= 0) return 0;
    return int((uint64_t(uint32_t(n)) * uint64_t(seed_)) >> 32);
}

Random& globalRandom() {
    static Random instance;
    return instance;
}

}  // namespace forms
