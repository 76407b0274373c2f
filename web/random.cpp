#include "web/random.h"

namespace web {

SeededRandom::SeededRandom(std::int64_t seed) : engine_(static_cast<std::mt19937::result_type>(seed)) {}

int SeededRandom::next(int range) {
    if (range <= 1) return 0;
    // Not std::uniform_int_distribution, whose numbers differ from one standard library to the next: the
    // engine's own numbers, those past the last whole multiple of `range` drawn again.
    const auto span = static_cast<std::mt19937::result_type>(range);
    const auto limit = std::mt19937::max() - (std::mt19937::max() % span + 1) % span;
    std::mt19937::result_type n;
    do
        n = engine_();
    while (n > limit);
    return static_cast<int>(n % span);
}

} // namespace web
