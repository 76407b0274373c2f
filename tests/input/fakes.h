/*
 * Test doubles for the input code: MemoryBindingStore keeps named integers in a map and counts
 * every write, and RecordingActions lists each press and release it is given, in order, as Action
 * values.
 */
#pragma once
// Stand-ins for the settings store and the unit's button actions.

#include "input/binding_store.h"
#include "input/button_actions.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace input_test {

class MemoryBindingStore : public input::BindingStore {
  public:
    MemoryBindingStore() = default;
    explicit MemoryBindingStore(std::map<std::string, int> initial) : values(std::move(initial)) {}

    // A name never written yields the caller's default.
    int read_integer(std::string_view name, int default_value) const override {
        const auto found = values.find(std::string(name));
        return found == values.end() ? default_value : found->second;
    }
    void write_integer(std::string_view name, int value) override {
        values[std::string(name)] = value;
        ++writes;
    }

    std::map<std::string, int> values;
    int writes = 0;
};

struct Action {
    bool press;
    input::Button button;
    bool operator==(const Action&) const = default;
};

inline Action pressed(input::Button button) {
    return {true, button};
}
inline Action released(input::Button button) {
    return {false, button};
}

// gtest calls PrintTo to show an Action in a failure. The names are indexed by index_of, so they
// must follow its order of the five buttons.
inline void PrintTo(const Action& action, std::ostream* os) {
    constexpr const char* names[] = {"GAME A", "GAME B", "TIME", "LEFT", "RIGHT"};
    *os << (action.press ? "press " : "release ") << names[input::index_of(action.button)];
}

class RecordingActions : public input::ButtonActions {
  public:
    void press(input::Button button) override { actions.push_back(pressed(button)); }
    void release(input::Button button) override { actions.push_back(released(button)); }
    std::vector<Action> actions;
};

} // namespace input_test
