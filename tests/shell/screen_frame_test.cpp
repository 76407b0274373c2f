/*
 * Checks shell::ScreenFrame, which composes an lcd::Lcd's elements over a skin::SkinLook into one
 * image and, for a colour-keyed look, a window shape. set_look composes the whole frame. After
 * that, update composes again only what changed since the last composition and returns that
 * region, so a test changes element visibility through Lcd::show and then calls update. The
 * helpers build a 20 by 20 unit where only the grey body shows, add solid elements, and read
 * pixels back with at, so each expectation names a point and the colour that must win there.
 */
#include "shell/screen_frame.h"

#include "skin/picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using lcd::ElementId;

lcd::Picture solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    // The picture holds a premultiplied ARGB image. Pictures are compared and shared through a
    // const shared pointer.
    return std::make_shared<const lcd::PictureData>(std::move(image));
}

void place(lcd::Lcd& window, ElementId id, QRect rect, lcd::Picture picture, bool visible) {
    lcd::Element& e = window.element(id);
    e.left = rect.left();
    e.top = rect.top();
    e.width = rect.width();
    e.height = rect.height();
    e.picture = std::move(picture);
    e.visible = visible;
}

// The same colour as the shaped look's background below: the full-screen test pairs 0x00be7846
// with QColor(0x46, 0x78, 0xbe), so Colour holds blue in its high byte, and 0x00ff00ff is 255, 0,
// 255.
const QColor key(255, 0, 255);
const QColor grey(128, 128, 128);

// A 20 by 20 shaped unit: a grey body from (2, 2) to (17, 17) on the see-through ground, and every other
// element hidden.
lcd::Lcd tiny_unit() {
    lcd::Lcd window;
    for (int i = 0; i < lcd::element_count; ++i)
        window.element(static_cast<ElementId>(i)).visible = false;
    // A rect at (2, 2) with size 16 covers pixels 2 to 17 on both axes, which leaves a margin of
    // two pixels on each side of the 20 by 20 client.
    place(window, ElementId::im_background, QRect(2, 2, 16, 16), solid(16, 16, grey), true);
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

QColor at(const shell::ScreenFrame& frame, int x, int y) {
    return QColor::fromRgba(frame.image().pixel(x, y));
}

TEST(ScreenFrame, LitSegmentAppearsAtItsPlaceAndVanishesWhenDark) {
    lcd::Lcd window = tiny_unit();
    // The segment is placed hidden, so the first composition shows the body under it.
    place(window, ElementId::im_panel_game_a, QRect(5, 5, 4, 4), solid(4, 4, Qt::black), false);
    shell::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(at(frame, 6, 6), grey);

    window.show(ElementId::im_panel_game_a, true);
    // Only the segment's own 4 by 4 rect comes back, not the whole 20 by 20 frame.
    const QRegion lit = frame.update(window);
    EXPECT_EQ(lit, QRegion(5, 5, 4, 4)) << "only the segment is composed again";
    EXPECT_EQ(at(frame, 6, 6), QColor(Qt::black));
    // (9, 9) lies just past the segment, which covers 5 to 8.
    EXPECT_EQ(at(frame, 9, 9), grey);

    EXPECT_TRUE(frame.update(window).isEmpty()) << "nothing changed";
    window.show(ElementId::im_panel_game_a, false);
    frame.update(window);
    EXPECT_EQ(at(frame, 6, 6), grey);
}

TEST(ScreenFrame, ElementsCoverEachOtherInStackingOrder) {
    lcd::Lcd window = tiny_unit();
    // The black segment reaches from 4 to 11; the white screen overlay covers 4 to 7 within it,
    // and at (5, 5) the overlay must win.
    place(window, ElementId::im_panel_game_a, QRect(4, 4, 8, 8), solid(8, 8, Qt::black), true);
    place(window, ElementId::im_background_screen_top, QRect(4, 4, 4, 4), solid(4, 4, Qt::white), true);
    place(window, ElementId::btn_game_a_top, QRect(12, 12, 4, 4), solid(4, 4, Qt::green), true);
    place(window, ElementId::btn_game_a_down, QRect(12, 12, 4, 4), solid(4, 4, Qt::blue), true);
    shell::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(at(frame, 5, 5), QColor(Qt::white)) << "the screen overlay lies above the segments";
    EXPECT_EQ(at(frame, 9, 9), QColor(Qt::black));
    // btn_game_a_top and btn_game_a_down share one rect, and the top picture is drawn over the
    // down picture.
    EXPECT_EQ(at(frame, 13, 13), QColor(Qt::green)) << "a pressed picture lies under its button";
}

TEST(ScreenFrame, PicturesAreCutToTheirElementOnlyTheSetButtonIsStretched) {
    lcd::Lcd window = tiny_unit();
    // The placeholder is drawn at its own size from the element's top-left corner and clipped to
    // the element: its black border sits at (3, 3), red lies inside it, and the body shows from
    // (9, 9) on.
    place(window, ElementId::im_panel_game_b, QRect(3, 3, 6, 6), skin::placeholder_picture(), true);
    // A 2 by 2 picture in a 6 by 6 element; of all the elements tested here, only btn_set_top is
    // stretched to fill its element.
    place(window, ElementId::btn_set_top, QRect(10, 10, 6, 6), solid(2, 2, Qt::blue), true);
    shell::ScreenFrame frame;
    frame.set_look(shaped_look(), window);
    EXPECT_EQ(at(frame, 3, 3), QColor(Qt::black)) << "the placeholder's border";
    EXPECT_EQ(at(frame, 8, 8), QColor(Qt::red));
    EXPECT_EQ(at(frame, 9, 9), grey) << "the placeholder is cut to its 6 by 6 element";
    EXPECT_EQ(at(frame, 15, 15), QColor(Qt::blue)) << "the SET picture fills its element";
}

TEST(ScreenFrame, SeeThroughPixelsShapeTheWindow) {
    lcd::Lcd window = tiny_unit();
    // A picture of exactly the key colour is see-through too; a near colour is not.
    place(window, ElementId::im_panel_time_1, QRect(4, 4, 2, 2), solid(2, 2, key), true);
    // One unit short of the key in red, so this picture stays opaque and part of the shape.
    place(window, ElementId::im_panel_time_2, QRect(8, 4, 2, 2), solid(2, 2, QColor(254, 0, 255)), true);
    // Hidden and placed outside the body, at (0, 0), so it can later add opaque pixels where the
    // ground is see-through.
    place(window, ElementId::im_panel_date, QRect(0, 0, 2, 2), solid(2, 2, Qt::black), false);
    shell::ScreenFrame frame;
    frame.set_look(shaped_look(), window);

    struct Point {
        int x, y;
        bool inside;
    };
    // (0, 0), (1, 1) and (19, 19) lie in the margin; (2, 2) and (17, 17) are the corners of the
    // body; (18, 10) is just right of it; (4, 4) and (5, 5) fall in the key-coloured picture; (8,
    // 4) is the near-key picture; (10, 10) is plain body.
    const Point points[] = {{0, 0, false},   {1, 1, false}, {19, 19, false}, {2, 2, true}, {17, 17, true},
                            {18, 10, false}, {4, 4, false}, {5, 5, false},   {8, 4, true}, {10, 10, true}};
    for (const Point& p : points) {
        EXPECT_EQ(frame.shape().contains(QPoint(p.x, p.y)), p.inside) << p.x << "," << p.y;
        EXPECT_EQ(at(frame, p.x, p.y).alpha() != 0, p.inside) << p.x << "," << p.y;
    }

    // shape_revision goes up only when the set of see-through pixels changes. Hiding time_2
    // uncovers grey body, which is still opaque, so the revision stays the same; showing the date
    // adds opaque pixels at (0, 0), outside the body, so the revision grows.
    const int revision = frame.shape_revision();
    window.show(ElementId::im_panel_time_2, false);
    frame.update(window);
    EXPECT_EQ(frame.shape_revision(), revision) << "the see-through pixels did not change";
    window.show(ElementId::im_panel_date, true);
    frame.update(window);
    EXPECT_GT(frame.shape_revision(), revision);
    EXPECT_TRUE(frame.shape().contains(QPoint(0, 0)));
}

TEST(ScreenFrame, FullScreenShowsTheGroundColourAndTheBackdrop) {
    lcd::Lcd window = tiny_unit();
    skin::SkinLook look;
    look.client_width = 40;
    look.client_height = 30;
    // With blue in the high byte this is the ground colour (0x46, 0x78, 0xbe) declared below.
    look.background = skin::Colour{0x00be7846};
    look.colour_key = false;
    const QColor ground(0x46, 0x78, 0xbe);
    // The body is moved to x 12 so that the ground shows on both sides of it.
    place(window, ElementId::im_background, QRect(12, 0, 16, 16), solid(16, 16, grey), true);

    shell::ScreenFrame frame;
    frame.set_look(look, window);
    // colour_key is false, so no pixel is see-through and the shape stays empty.
    EXPECT_TRUE(frame.shape().isEmpty()) << "a full-screen window has no shape";
    EXPECT_EQ(at(frame, 0, 29), ground);
    EXPECT_EQ(at(frame, 12, 0), grey) << "the unit at its offsets";

    // The backdrop element covers the whole 40 by 30 window, but its 10 by 10 picture is centred
    // at its own size: x 15 to 24, y 10 to 19. So (16, 18) is green, (14, 18) shows the ground,
    // and so does (1, 29), outside it.
    place(window, ElementId::im_backdrop, QRect(0, 0, 40, 30), solid(10, 10, Qt::darkGreen), true);
    frame.set_look(look, window);
    EXPECT_EQ(at(frame, 16, 18), QColor(Qt::darkGreen)) << "centred at its own size";
    EXPECT_EQ(at(frame, 14, 18), ground);
    EXPECT_EQ(at(frame, 1, 29), ground);

    // With backdrop_stretch set, the picture fills all 40 by 30 pixels, corners included, wherever
    // the body does not cover it.
    look.backdrop_stretch = true;
    frame.set_look(look, window);
    EXPECT_EQ(at(frame, 1, 29), QColor(Qt::darkGreen)) << "stretched over the whole window";
    EXPECT_EQ(at(frame, 39, 16), QColor(Qt::darkGreen));
}

} // namespace
