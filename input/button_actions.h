#pragma once
// The unit's five working buttons, in the order of their key bindings, and the press and release actions
// that both the keyboard and the pointer end in.

#include <array>

namespace core {
class Unit;
}

namespace input {

enum class Button { game_a, game_b, time, left, right };

inline constexpr int button_count = 5;
inline constexpr std::array<Button, button_count> all_buttons{Button::game_a, Button::game_b, Button::time,
                                                              Button::left, Button::right};

constexpr int index_of(Button button) {
    return static_cast<int>(button);
}

class ButtonActions {
  public:
    virtual ~ButtonActions() = default;
    virtual void press(Button button) = 0;
    virtual void release(Button button) = 0;
};

// Presses and releases reach the unit as its Inp_..._down and Inp_..._up actions.
class UnitButtons final : public ButtonActions {
  public:
    explicit UnitButtons(core::Unit& unit) : unit_(unit) {}
    void press(Button button) override;
    void release(Button button) override;

  private:
    core::Unit& unit_;
};

} // namespace input
