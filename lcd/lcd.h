#pragma once
// The unit's liquid-crystal screen and the pictured elements around it: every element record of the
// main window, the eight tables that address the LCD, and the display operations. The operations change
// visible flags and the pictures of the five digit positions, nothing else; they never read the unit's state.

#include "lcd/element.h"
#include "lcd/element_id.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lcd {

inline constexpr int no_glyph = -1;

// The main window's client size as designed; the skin sets the real size.
inline constexpr int designed_client_width = 313;
inline constexpr int designed_client_height = 683;

class Lcd {
  public:
    // Every element at its designed layout and without a picture; the tables filled. All LCD elements
    // are dark and the digit positions hidden. Of the rest, the unit's picture, the screen overlay and
    // the released buttons (SET included) are visible; the pressed buttons, the full-screen backdrop
    // and logo and the game-menu button stay hidden until pressed or switched on by the skin.
    // The backdrop, tied to the window's edges, has the designed client size.
    Lcd();

    Element& element(ElementId id) { return elements_[static_cast<std::size_t>(id)]; }
    const Element& element(ElementId id) const { return elements_[static_cast<std::size_t>(id)]; }
    void show(ElementId id, bool lit);
    bool is_lit(ElementId id) const { return element(id).visible; }

    // Grows by one whenever a visible flag or a digit position's picture changes, so a window
    // repaints only when something changed.
    std::uint64_t revision() const { return revision_; }

    // A position outside 1..5 (for the hero 1..3) is ignored rather than written past the tables.
    void show_glyph(int position, int glyph); // glyph 0..19, or no_glyph to blank the position
    // After a skin has given the glyphs and the digit positions their pictures again, every position
    // shows the glyph it showed before (or stays blank), so a score or the time does not vanish when
    // the display mode is switched. A position that never showed a glyph keeps the skin's picture.
    void show_glyphs_again();
    void Vid_Show_All(bool lit);
    void Vid_Show_All_Hero(bool lit);
    void Vid_Show_All_Item(bool lit);
    void Vid_Show_All_Item_Got(bool lit);
    void Vid_Show_All_Item_Miss(bool lit);
    void Vid_Show_All_Item_Top(bool lit);
    void Vid_Show_Hero(int position, int state);
    void Vid_Show_Item_Top(int phase);
    void Vid_Show_Panel_Score(int value, bool lit);
    void Vid_Show_Panel_Miss(int count);

    // The eight element tables; entries the shape leaves free are empty.
    using Slot = std::optional<ElementId>;
    std::array<Slot, 6> digit_positions{};              // 1..5
    std::array<Slot, 20> digit_glyphs{};                // 0..19
    std::array<Slot, 4> miss_marks{};                   // 1..3
    std::array<std::array<Slot, 7>, 4> hero_elements{}; // [1..3][1..6]
    std::array<std::array<Slot, 7>, 4> item_elements{}; // [1..3][1..6]
    std::array<Slot, 4> got_elements{};                 // 1..3
    std::array<Slot, 4> miss_elements{};                // 1..3
    std::array<std::array<Slot, 6>, 4> top_elements{};  // [1..3][1..5]

  private:
    void show_slot(const Slot& slot, bool lit);

    std::array<Element, element_count> elements_{};
    // The glyph each digit position 1..5 was last given, no_glyph when blanked; nothing before the first.
    std::array<std::optional<int>, 6> shown_glyphs_{};
    std::uint64_t revision_ = 0;
};

} // namespace lcd
