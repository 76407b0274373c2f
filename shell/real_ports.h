#pragma once
// The unit's clock and random source on the desktop: the local time of day and a generator seeded from
// the clock at start.

#include "core/ports.h"

#include <random>

namespace shell {

class SystemClock final : public core::LocalClock {
  public:
    core::LocalTime now() const override;
};

class SeededRandom final : public core::RandomSource {
  public:
    SeededRandom();
    int next(int range) override;

  private:
    std::mt19937 engine_;
};

} // namespace shell
