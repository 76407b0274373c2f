#pragma once
// The 104 main-window elements a skin describes, in the order of its sections Image1..Image104, and
// whether a BMP picture on the element loses the colour of its bottom-left pixel.

#include "lcd/element_id.h"

#include <array>
#include <cstddef>

namespace skin {

struct SkinElement {
    lcd::ElementId id;
    bool transparent;
};

inline constexpr std::array<SkinElement, lcd::skin_element_count> skin_elements = [] {
    std::array<SkinElement, lcd::skin_element_count> elements{};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto id = static_cast<lcd::ElementId>(i);
        // The pictured buttons (Image3..Image13) are opaque; the unit, overlay and LCD elements are not.
        const bool button = id >= lcd::ElementId::btn_game_a_down && id <= lcd::ElementId::btn_right_top;
        elements[i] = SkinElement{id, !button};
    }
    return elements;
}();

} // namespace skin
