/*
 * Drives frame::ScreenFrame with a small lcd::Lcd set up by place, which sets an element's box,
 * picture and visibility. set_look composes the whole frame, and update composes again only what
 * changed and returns those rectangles. pixel reads a composed colour, shape lists the rectangles
 * that are not see-through, and shape_revision rises only when that set changes.
 */
#include "frame/screen_frame.h"

#include "lcd/picture_data.h"
#include "skin/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using frame::Rect;
using lcd::ElementId;

// Opaque colours as the frame holds them, 0xAARRGGBB.
constexpr std::uint32_t key = 0xffff00ff, grey = 0xff808080, black = 0xff000000, white = 0xffffffff,
                        green = 0xff00ff00, blue = 0xff0000ff, red = 0xffff0000, dark_green = 0xff008000;

lcd::Picture solid(int w, int h, std::uint32_t pixel) {
    return std::make_shared<const lcd::PictureData>(w, h, std::vector<std::uint32_t>(w * h, pixel));
}

void place(lcd::Lcd& window, ElementId id, Rect rect, lcd::Picture picture, bool visible) {
    lcd::Element& e = window.element(id);
    e.left = rect.left;
    e.top = rect.top;
    e.width = rect.width;
    e.height = rect.height;
    e.picture = std::move(picture);
    e.visible = visible;
}

// A 20 by 20 shaped unit: a grey body from (2, 2) to (17, 17) on the see-through ground, and every other
// element hidden.
lcd::Lcd tiny_unit() {
    // Every element starts hidden, so only what a test places and shows reaches the frame.
    lcd::Lcd window;
    for (int i = 0; i < lcd::element_count; ++i)
        window.element(static_cast<ElementId>(i)).visible = false;
    // A box 16 wide from (2, 2) covers pixels 2 to 17 on both axes; 0, 1, 18 and 19 stay ground.
    place(window, ElementId::im_background, {2, 2, 16, 16}, solid(16, 16, grey), true);
    return window;
}

skin::SkinLook shaped_look() {
    skin::SkinLook look;
    look.client_width = 20;
    look.client_height = 20;
    look.background = skin::Colour{0x00ff00ff};
    look.colour_key = true;
    return look;
}

bool in_shape(const frame::ScreenFrame& frame, int x, int y) {
    return std::any_of(frame.shape().begin(), frame.shape().end(),
                       [&](const Rect& r) { return r.contains(x, y); });
}

TEST(ScreenFrame, LitSegmentAppearsAtItsPlaceAndVanishesWhenDark) {
    lcd::Lcd window = tiny_unit();
    place(window, ElementId::im_panel_game_a, {5, 5, 4, 4}, solid(4, 4, black), false);
    frame::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(frame.pixel(6, 6), grey);

    window.show(ElementId::im_panel_game_a, true);
    // Showing one segment returns just its own 4 by 4 box; (9, 9) lies one past it and stays grey.
    EXPECT_EQ(frame.update(window), (std::vector<Rect>{Rect{5, 5, 4, 4}}))
        << "only the segment is composed again";
    EXPECT_EQ(frame.pixel(6, 6), black);
    EXPECT_EQ(frame.pixel(9, 9), grey);

    EXPECT_TRUE(frame.update(window).empty()) << "nothing changed";
    window.show(ElementId::im_panel_game_a, false);
    frame.update(window);
    EXPECT_EQ(frame.pixel(6, 6), grey);
}

TEST(ScreenFrame, ElementsCoverEachOtherInStackingOrderAndBlendByTheirAlpha) {
    lcd::Lcd window = tiny_unit();
    place(window, ElementId::im_panel_game_a, {4, 4, 8, 8}, solid(8, 8, black), true);
    place(window, ElementId::im_background_screen_top, {4, 4, 4, 4}, solid(4, 4, white), true);
    place(window, ElementId::btn_game_a_top, {12, 12, 4, 4}, solid(4, 4, green), true);
    place(window, ElementId::btn_game_a_down, {12, 12, 4, 4}, solid(4, 4, blue), true);
    // White at half strength, premultiplied, over the grey body.
    place(window, ElementId::im_panel_game_b, {2, 14, 2, 2}, solid(2, 2, 0x80808080), true);
    frame::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(frame.pixel(5, 5), white) << "the screen overlay lies above the segments";
    EXPECT_EQ(frame.pixel(9, 9), black);
    EXPECT_EQ(frame.pixel(13, 13), green) << "a pressed picture lies under its button";
    // 0x80808080 is white at alpha 0x80 with each channel already scaled by alpha; over grey 0x80
    // each channel becomes 0x80 plus 0x80 times the remaining half, about 0xc0.
    EXPECT_EQ(frame.pixel(2, 14), 0xffc0c0c0) << "half white over grey";
}

TEST(ScreenFrame, PicturesAreCutToTheirElementOnlyTheSetButtonIsStretched) {
    lcd::Lcd window = tiny_unit();
    // The placeholder is not stretched but clipped to its box, so (9, 9), one past the box, shows
    // the grey body.
    place(window, ElementId::im_panel_game_b, {3, 3, 6, 6}, skin::placeholder_picture(), true);
    // Left half blue, right half red: stretched, each half covers half of the element.
    auto halves = std::make_shared<const lcd::PictureData>(2, 1, std::vector<std::uint32_t>{blue, red});
    place(window, ElementId::btn_set_top, {10, 10, 6, 6}, halves, true);
    frame::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(frame.pixel(3, 3), black) << "the placeholder's border";
    EXPECT_EQ(frame.pixel(8, 8), red);
    EXPECT_EQ(frame.pixel(9, 9), grey) << "the placeholder is cut to its 6 by 6 element";
    for (int x = 10; x < 16; ++x)
        EXPECT_EQ(frame.pixel(x, 15), x < 13 ? blue : red) << "the SET picture fills its element, x " << x;
}

TEST(ScreenFrame, SeeThroughPixelsShapeTheWindow) {
    lcd::Lcd window = tiny_unit();
    // A picture of exactly the key colour is see-through too; a near colour is not.
    place(window, ElementId::im_panel_time_1, {4, 4, 2, 2}, solid(2, 2, key), true);
    // One step off key in its red byte, so these pixels stay opaque and in the shape.
    place(window, ElementId::im_panel_time_2, {8, 4, 2, 2}, solid(2, 2, 0xfffe00ff), true);
    // A hidden black square on the see-through ground; showing it later changes the shape.
    place(window, ElementId::im_panel_date, {0, 0, 2, 2}, solid(2, 2, black), false);
    frame::ScreenFrame frame;
    frame.set_look(shaped_look(), window);

    struct Point {
        int x, y;
        bool inside;
    };
    // Points at 0, 1, 18 and 19 lie outside the body and the shape, the key-coloured panel at (4,
    // 4) to (5, 5) cuts a hole, and the near-key panel at (8, 4) stays in.
    const Point points[] = {{0, 0, false},   {1, 1, false}, {19, 19, false}, {2, 2, true}, {17, 17, true},
                            {18, 10, false}, {4, 4, false}, {5, 5, false},   {8, 4, true}, {10, 10, true}};
    for (const Point& p : points) {
        EXPECT_EQ(in_shape(frame, p.x, p.y), p.inside) << p.x << "," << p.y;
        // A pixel is in the shape exactly when its composed alpha byte is not zero.
        EXPECT_EQ(frame.pixel(p.x, p.y) >> 24 != 0, p.inside) << p.x << "," << p.y;
    }
    // Bands from top to bottom, each sorted from left to right, none overlapping: the form a window
    // system's region takes as it is.
    for (std::size_t i = 1; i < frame.shape().size(); ++i) {
        const Rect& a = frame.shape()[i - 1];
        const Rect& b = frame.shape()[i];
        // Within a band, rectangles share top and height and run left to right; a new band starts
        // at or below the previous band's bottom.
        EXPECT_TRUE(b.top == a.top ? b.height == a.height && b.left >= a.right() : b.top >= a.bottom()) << i;
    }

    const int revision = frame.shape_revision();
    // Hiding the near-key panel shows the opaque grey body where opaque colour was, so no pixel
    // changes between see-through and shown.
    window.show(ElementId::im_panel_time_2, false);
    frame.update(window);
    EXPECT_EQ(frame.shape_revision(), revision) << "the see-through pixels did not change";
    window.show(ElementId::im_panel_date, true);
    frame.update(window);
    // The black square turns pixels (0, 0) to (1, 1) from see-through to shown.
    EXPECT_GT(frame.shape_revision(), revision);
    EXPECT_TRUE(in_shape(frame, 0, 0));
}

TEST(ScreenFrame, FullScreenShowsTheGroundColourAndTheBackdrop) {
    lcd::Lcd window = tiny_unit();
    skin::SkinLook look;
    look.client_width = 40;
    look.client_height = 30;
    look.background = skin::Colour{0x00be7846};
    look.colour_key = false;
    // Without a colour key, the look's colour 0x00be7846 shows as opaque 0xff4678be: its first and
    // third colour bytes trade places.
    const std::uint32_t ground = 0xff4678be;
    place(window, ElementId::im_background, {12, 0, 16, 16}, solid(16, 16, grey), true);

    frame::ScreenFrame frame;
    frame.set_look(look, window);
    EXPECT_TRUE(frame.shape().empty()) << "a full-screen window has no shape";
    EXPECT_EQ(frame.pixel(0, 29), ground);
    EXPECT_EQ(frame.pixel(12, 0), grey) << "the unit at its offsets";

    // A 10 by 10 backdrop in a 40 by 30 box, unstretched, sits centred at x 15 to 24 and y 10 to
    // 19. So (16, 18) is inside it, while (14, 18) and (1, 29) are outside.
    place(window, ElementId::im_backdrop, {0, 0, 40, 30}, solid(10, 10, dark_green), true);
    frame.set_look(look, window);
    EXPECT_EQ(frame.pixel(16, 18), dark_green) << "centred at its own size";
    EXPECT_EQ(frame.pixel(14, 18), ground);
    EXPECT_EQ(frame.pixel(1, 29), ground);

    look.backdrop_stretch = true;
    frame.set_look(look, window);
    EXPECT_EQ(frame.pixel(1, 29), dark_green) << "stretched over the whole window";
    EXPECT_EQ(frame.pixel(39, 16), dark_green);
}

} // namespace
