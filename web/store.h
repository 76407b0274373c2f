#pragma once
// The page's settings in the browser's localStorage (js/store.js), under the desktop's value names: every
// value a decimal integer as text. A value that is missing or not a decimal integer reads as its default.
//
// Tabs of the page share localStorage. A high score is only ever raised: the value to show is worked out at
// once from what is stored, and the write happens under a Web Lock held by one tab at a time, which reads the
// stored value again first, so a tab never writes a lower score over another tab's higher one.

#include "core/ports.h"
#include "input/binding_store.h"

#include <optional>
#include <string_view>

namespace web {

class BrowserStore final : public core::Store, public input::BindingStore {
  public:
    int read_integer(std::string_view name, int default_value) const override;
    void write_integer(std::string_view name, int value) override;
    int raise_integer(std::string_view name, int value, int default_value) override;

    // The write itself, run by the lock's holder (or at once where the browser has no Web Locks).
    void raise_now(std::string_view name, int value, int default_value);
};

// An optional sign and decimal digits only, within the range of int.
std::optional<int> parse_decimal(std::string_view text);

} // namespace web
