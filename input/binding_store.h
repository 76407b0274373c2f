#pragma once
// The part of the per-user settings store that the key bindings use: Key1..Key5 are read at start and
// written back at once, and written again when the key settings dialog is accepted.

#include <span>
#include <string_view>
#include <utility>

namespace input {

class BindingStore {
  public:
    virtual ~BindingStore() = default;
    // The default when the value is absent or is not a number.
    virtual int read_integer(std::string_view name, int default_value) const = 0;
    virtual void write_integer(std::string_view name, int value) = 0;
    // Several values at once; a store on disk writes them in one go.
    virtual void write_integers(std::span<const std::pair<std::string_view, int>> values) {
        for (const auto& [name, value] : values)
            write_integer(name, value);
    }
};

} // namespace input
