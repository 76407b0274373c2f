#pragma once
// The page's settings in the browser's localStorage (js/store.js), under the desktop's value names: every
// value a decimal integer as text. A value that is missing or not a decimal integer reads as its default.
// The high scores are kept apart (high_scores.h).

#include "input/binding_store.h"

#include <optional>
#include <string_view>

namespace web {

class BrowserStore final : public input::BindingStore {
  public:
    int read_integer(std::string_view name, int default_value) const override;
    void write_integer(std::string_view name, int value) override;
};

// An optional sign and decimal digits only, within the range of int.
std::optional<int> parse_decimal(std::string_view text);

} // namespace web
