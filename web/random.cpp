#include "web/random.h"

#include <chrono>

namespace web {

SeededRandom::SeededRandom()
    : engine_(static_cast<std::mt19937::result_type>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count())) {}

int SeededRandom::next(int range) {
    if (range <= 1) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

} // namespace web
