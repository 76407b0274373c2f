#pragma once
// The unit's random source: a generator seeded from the clock when the page starts, as on the desktop. The
// numbers are drawn the same way on every platform, so a test that knows the seed can play the same game.

#include "core/ports.h"

#include <cstdint>
#include <random>

namespace web {

class SeededRandom final : public core::RandomSource {
  public:
    // Milliseconds since 1970.
    explicit SeededRandom(std::int64_t seed);
    int next(int range) override;

  private:
    std::mt19937 engine_;
};

} // namespace web
