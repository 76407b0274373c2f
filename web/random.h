#pragma once
// The unit's random source: a generator seeded from the clock when the page starts, as on the desktop.

#include "core/ports.h"

#include <random>

namespace web {

class SeededRandom final : public core::RandomSource {
  public:
    SeededRandom();
    int next(int range) override;

  private:
    std::mt19937 engine_;
};

} // namespace web
