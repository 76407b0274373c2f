#pragma once
// The page's settings in the browser's localStorage (js/store.js), by the settings schema (app/settings.h):
// every value a decimal integer as text, one that is missing or not a decimal integer read as its default.
// The high scores are kept apart (high_scores.h).

#include "input/binding_store.h"

#include <string_view>

namespace web {

class BrowserStore final : public input::BindingStore {
  public:
    int read_integer(std::string_view name, int default_value) const override;
    void write_integer(std::string_view name, int value) override;
};

} // namespace web
