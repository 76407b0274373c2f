#pragma once
// The unit's local time of day from the browser (its time zone and its clock).

#include "core/ports.h"

namespace web {

class BrowserClock final : public core::LocalClock {
  public:
    core::LocalTime now() const override;
};

} // namespace web
