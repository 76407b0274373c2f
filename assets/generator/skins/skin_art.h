#pragma once
// The LCD's segment art, shared by both shipped skins. Every segment is drawn as vector shapes in the
// coordinates of the unit's designed layout (the 314 by 683 unit with its screen at 96, 400), so a skin
// that shows the screen larger only changes the painter's transform and stays crisp.

#include "lcd/element_id.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace skin_art {

// Designed position and size of a skin-described element, in pixels of the unit area.
QRect designed_rect(lcd::ElementId id);

// The designed screen: the LCD window that the segments live in.
inline constexpr QRect designed_screen{96, 400, 120, 160};

bool is_digit_glyph(lcd::ElementId id);
bool is_digit_position(lcd::ElementId id);
bool is_lcd_element(lcd::ElementId id);
bool is_button(lcd::ElementId id);
// The picture of a working button's clickable element: see-through, so the unit's picture shows the button
// released and the pressed picture lying under the clickable element shows while it is held.
QImage clickable_area(QSize size);

// Fills the segment's ink with the painter's current brush; the painter maps designed coordinates.
// Digit positions draw the eight they show when every segment is lit.
void draw_segment(QPainter& painter, lcd::ElementId id);

// Split of draw_segment by kind, each in its own file.
void draw_figure_segment(QPainter& painter, lcd::ElementId id); // hero, items, got, miss, item top
void draw_panel_segment(QPainter& painter, lcd::ElementId id);  // indicators, digits, miss marks

// How a skin shows its segments: where the designed screen lands and how large, and the ink.
struct LcdStyle {
    double scale = 1.0;
    QPointF screen_origin{96, 400}; // unit-area position of the designed screen's top-left corner
    QColor ink{28, 34, 30};
    QColor ghost{28, 34, 30, 20};
    // How sharply a segment's edge pixels go over from glass to ink: 1 keeps the smooth edge of the
    // shapes; more pushes half-covered pixels toward fully on or off, as the crisp edge of a real
    // segment looks at a small size.
    double edge_contrast = 1;
    // The shadow a segment casts on the reflector behind the liquid crystal, offset down and right;
    // none when transparent. It widens each segment's picture by the offset and one pixel of blur.
    QColor shadow{0, 0, 0, 0};
    double shadow_offset = 0;
};

// Where a segment element lies in a skin with this style.
QRect styled_rect(const LcdStyle& style, lcd::ElementId id);

// The element's picture: its ink on a transparent ground, the size of styled_rect.
QImage render_segment(const LcdStyle& style, lcd::ElementId id);

// Paints the faint unlit outlines of every segment, as a reflective LCD shows them, onto a picture of
// the unit area (the painter already in unit-area pixels).
void paint_ghosts(QPainter& painter, const LcdStyle& style);

} // namespace skin_art
