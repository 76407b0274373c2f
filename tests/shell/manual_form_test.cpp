/*
 * Builds program folders whose Config.ini points the manual at a Pages folder of flat-coloured
 * bitmaps, then drives the viewer with key and mouse events and grabs of its pixels. Because each
 * page has a colour of its own, one grabbed pixel tells which page shows, and elements() reports
 * where the buttons sit and whether they are visible. The tests cover page bounds, hiding on
 * release, reopening, a missing page, placement and clipping, button bevels, dragging, and size
 * clamping.
 */
#include "shell/manual_form.h"

#include "program_folder.h"
#include "skin/picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// ProgramFolder::picture writes into an existing folder only.
void picture(const ProgramFolder& folder, const std::string& relative, int w, int h, QColor colour) {
    std::filesystem::create_directories((folder.path() / relative).parent_path());
    folder.picture(relative, w, h, colour);
}

using shell::TManualForm;

// Page n is a flat colour of its own, so a pixel tells which page shows.
QColor page_colour(int n) {
    // Page 1 is (10, 100, 199) and page 24 is (240, 100, 176); the red channel stays below 256 for
    // up to 25 pages.
    return QColor(10 * n, 100, 200 - n);
}

// A program folder whose manual is `pages` pages of 100 by 80 pixels in Pages/, shown in a 300 by 200
// window unless `manual_lines` says otherwise.
class ManualTest : public testing::Test {
  protected:
    // Calling it again replaces Config.ini, so a test can swap in other size lines; with pages = 0
    // no bitmap is written and only the window size matters.
    void write_manual(int pages = 24,
                      const std::string& manual_lines = "ManualWidth=300\nManualHeight=200\n") {
        folder.write("Config.ini", "[Manual]\nManualDir=Pages\n" + manual_lines);
        for (int n = 1; n <= pages; ++n)
            picture(folder, "Pages/" + std::to_string(n) + ".bmp", 100, 80, page_colour(n));
    }
    void SetUp() override { write_manual(); }

    ProgramFolder folder;
};

QImage grabbed(QWidget& widget) {
    // RGB32 makes every pixel opaque, so comparing with a QColor checks only red, green and blue.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixel(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

void key(QWidget& form, QEvent::Type type, int key, bool auto_repeat = false) {
    // Sent straight to the form; every call here leaves auto_repeat false.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), auto_repeat);
    QApplication::sendEvent(&form, &event);
}

void tap(QWidget& form, int k) {
    key(form, QEvent::KeyPress, k);
    key(form, QEvent::KeyRelease, k);
}

void turn_to(TManualForm& form, int page) {
    // The target must lie within the manual's pages, because the arrows stop at the first and last
    // page and a target beyond them would never end the loop.
    while (form.manual.manual_page < page)
        tap(form, Qt::Key_Right);
    while (form.manual.manual_page > page)
        tap(form, Qt::Key_Left);
    ASSERT_EQ(form.manual.manual_page, page);
}

QPoint centre(const lcd::Element& e) {
    return {e.left + e.width / 2, e.top + e.height / 2};
}

TEST_F(ManualTest, ArrowsStopAtTheFirstAndLastPage) {
    TManualForm form(folder.path());
    form.show();
    const auto& e = form.elements();
    EXPECT_EQ(form.manual.manual_page, 1);
    EXPECT_FALSE(e.btn_left_up.visible || e.btn_left_down.visible);
    EXPECT_TRUE(e.btn_right_up.visible && e.btn_close_up.visible);

    tap(form, Qt::Key_Left);
    EXPECT_EQ(form.manual.manual_page, 1);
    // Where the hidden previous-page button would be, a click lands on the page.
    const QPoint left_button = centre(e.btn_left_up);
    QTest::mouseClick(&form, Qt::LeftButton, {}, left_button);
    EXPECT_EQ(form.manual.manual_page, 1);

    tap(form, Qt::Key_Right);
    EXPECT_EQ(form.manual.manual_page, 2);
    EXPECT_TRUE(e.btn_left_up.visible && e.btn_left_down.visible);
    EXPECT_EQ(pixel(grabbed(form), 50, 40), page_colour(2));

    turn_to(form, 24);
    EXPECT_FALSE(e.btn_right_up.visible || e.btn_right_down.visible);
    EXPECT_TRUE(e.btn_left_up.visible);
    tap(form, Qt::Key_Right);
    EXPECT_EQ(form.manual.manual_page, 24);
    EXPECT_EQ(pixel(grabbed(form), 50, 40), page_colour(24));

    QTest::mouseClick(&form, Qt::LeftButton, {}, left_button);
    EXPECT_EQ(form.manual.manual_page, 23) << "the previous-page button turns back on release";
    EXPECT_TRUE(e.btn_right_up.visible);
}

TEST_F(ManualTest, EscAndTheCloseButtonHideTheViewerOnRelease) {
    TManualForm form(folder.path());
    form.show();
    // The press alone only shows the close button pressed (btn_close_up hidden); hiding waits for
    // the release.
    key(form, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.elements().btn_close_up.visible);
    key(form, QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.elements().btn_close_up.visible);

    form.show();
    const QPoint close_button = centre(form.elements().btn_close_up);
    QTest::mousePress(&form, Qt::LeftButton, {}, close_button);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_FALSE(form.isVisible()) << "the release belongs to the button pressed, wherever it happens";

    form.show();
    QTest::mouseClick(&form, Qt::RightButton, {}, close_button);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ManualTest, ReopeningShowsThePageLastSeen) {
    TManualForm form(folder.path());
    form.show();
    turn_to(form, 5);
    tap(form, Qt::Key_Escape);
    ASSERT_FALSE(form.isVisible());
    form.show();
    EXPECT_EQ(form.manual.manual_page, 5);
    EXPECT_EQ(form.elements().im_page_top.picture, form.page_picture(5));
    EXPECT_EQ(pixel(grabbed(form), 50, 40), page_colour(5));
}

TEST_F(ManualTest, MissingLastPageShowsThePlaceholderInTheCorner) {
    std::filesystem::remove(folder.path() / "Pages" / "24.bmp");
    TManualForm form(folder.path());
    form.show();
    turn_to(form, 24);
    // With 24.bmp removed, page 24 gets the shared placeholder, drawn from the top left corner: on
    // row 5, x = 5, 9 and 10 are its inside, its border and the white window beyond.
    EXPECT_EQ(form.page_picture(24), skin::placeholder_picture());
    const QImage shown = grabbed(form);
    EXPECT_EQ(pixel(shown, 5, 5), QColor(Qt::red));
    EXPECT_EQ(pixel(shown, 9, 5), QColor(Qt::black)) << "the placeholder's border";
    EXPECT_EQ(pixel(shown, 10, 5), QColor(Qt::white)) << "beyond it the window is white";
}

TEST_F(ManualTest, PageSmallerThanTheWindowSitsInTheCornerOnWhiteInsideABlackOutline) {
    TManualForm form(folder.path());
    form.show();
    const QImage shown = grabbed(form);
    ASSERT_EQ(shown.size(), QSize(300, 200));
    // Page 1 covers (0, 0) to (99, 79); one pixel to its right or below it is white.
    EXPECT_EQ(pixel(shown, 99, 79), page_colour(1));
    EXPECT_EQ(pixel(shown, 100, 40), QColor(Qt::white));
    EXPECT_EQ(pixel(shown, 50, 80), QColor(Qt::white));
    EXPECT_EQ(pixel(shown, 150, 100), QColor(Qt::white));
    // The outline runs round every edge of the 300 by 200 window and is drawn over the page, since
    // (0, 0) is black although page 1 covers it.
    for (QPoint edge : {QPoint(150, 0), QPoint(0, 100), QPoint(299, 100), QPoint(150, 199), QPoint(0, 0)})
        EXPECT_EQ(pixel(shown, edge.x(), edge.y()), QColor(Qt::black)) << edge.x() << "," << edge.y();
}

TEST_F(ManualTest, PageLargerThanTheWindowIsClippedNotScaled) {
    picture(folder, "Pages/1.bmp", 400, 300, QColor(0, 128, 0));
    TManualForm form(folder.path());
    form.show();
    const QImage shown = grabbed(form);
    // A 400 by 300 page reaches x = 298, just inside the right-hand outline.
    EXPECT_EQ(pixel(shown, 150, 100), QColor(0, 128, 0));
    EXPECT_EQ(pixel(shown, 298, 100), QColor(0, 128, 0));
}

// Each button is a 16 by 14 blue face with a two-pixel bevel, raised when released, sunken when pressed.
TEST_F(ManualTest, ButtonsAreRaisedAndLookSunkenWhilePressed) {
    TManualForm form(folder.path());
    form.show();
    turn_to(form, 2);
    const auto& e = form.elements();
    // Buttons are 16 by 14 with a 4-pixel margin, so in a 300 by 200 window the right-hand ones
    // start at x = 300 - 20 = 280 and the bottom ones at y = 200 - 18 = 182.
    EXPECT_EQ(QPoint(e.btn_left_up.left, e.btn_left_up.top), QPoint(4, 182));
    EXPECT_EQ(QPoint(e.btn_right_up.left, e.btn_right_up.top), QPoint(280, 182));
    EXPECT_EQ(QPoint(e.btn_close_up.left, e.btn_close_up.top), QPoint(280, 4));

    struct Spot {
        QPoint at; // inside the button
        QColor released, pressed;
    };
    const QColor light_outer(0xc0, 0xc0, 0xff), light_inner(0x80, 0x80, 0xff);
    const QColor dark_outer(0, 0, 0), dark_inner(0, 0, 0xc0), face(0, 0, 0xff);
    // Offsets from a button's top left: the top and left bevel lines are light when released and
    // dark when pressed, the bottom and right ones the other way round, and the bottom right
    // corner takes the outer colour of the bottom and right edges.
    const Spot spots[] = {
        {{0, 6}, light_outer, dark_outer},
        {{7, 0}, light_outer, dark_outer},
        {{1, 6}, light_inner, dark_inner},
        {{7, 1}, light_inner, dark_inner},
        {{15, 6}, dark_outer, light_outer},
        {{7, 13}, dark_outer, light_outer},
        {{14, 6}, dark_inner, light_inner},
        {{7, 12}, dark_inner, light_inner},
        {{15, 13}, dark_outer, light_outer},
        {{2, 2}, face, face},
        {{13, 11}, face, face},
    };
    struct Button {
        const lcd::Element& element;
        int key;
    };
    for (const Button& button : {Button{e.btn_left_up, Qt::Key_Left}, Button{e.btn_right_up, Qt::Key_Right},
                                 Button{e.btn_close_up, Qt::Key_Escape}}) {
        const QPoint origin(button.element.left, button.element.top);
        const QImage released = grabbed(form);
        key(form, QEvent::KeyPress, button.key);
        const QImage pressed = grabbed(form);
        key(form, QEvent::KeyRelease, button.key);
        // Releasing Esc hides the viewer and releasing an arrow turns the page, so the window is
        // shown again and set back to page 2 before the next button.
        form.show();
        turn_to(form, 2);
        for (const Spot& s : spots) {
            const QPoint at = origin + s.at;
            EXPECT_EQ(pixel(released, at.x(), at.y()), s.released)
                << "key " << button.key << " at " << s.at.x() << "," << s.at.y();
            EXPECT_EQ(pixel(pressed, at.x(), at.y()), s.pressed)
                << "key " << button.key << " at " << s.at.x() << "," << s.at.y();
        }
        // Counted on the released face inside the bevel, 12 by 10 pixels.
        int white = 0;
        for (int y = 2; y < 12; ++y)
            for (int x = 2; x < 14; ++x)
                white += pixel(released, origin.x() + x, origin.y() + y) == QColor(Qt::white);
        EXPECT_GT(white, 10) << "the white mark on the face, key " << button.key;
    }
}

TEST_F(ManualTest, DraggingThePageWithTheLeftButtonMovesTheWindow) {
    TManualForm form(folder.path());
    form.show();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        const QPoint before = form.pos();
        // Pressing at (50, 60) and moving to (70, 40) drags by (20, -20); only the left button
        // moves the window, and neither turns the page.
        QTest::mousePress(&form, button, {}, QPoint(50, 60));
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 40), form.mapToGlobal(QPointF(70, 40)), Qt::NoButton,
                         button, {});
        QApplication::sendEvent(&form, &move);
        QTest::mouseRelease(&form, button, {}, QPoint(70, 40));
        EXPECT_EQ(form.pos(), button == Qt::LeftButton ? before + QPoint(20, -20) : before);
        EXPECT_EQ(form.manual.manual_page, 1);
    }
}

TEST_F(ManualTest, WindowIsCentredBorderlessAndAboveOthers) {
    TManualForm form(folder.path());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the screen before it is ever shown; constructing it does not show it.
    EXPECT_EQ(form.geometry().center(), screen.center());
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.windowTitle(), "Manual");
    EXPECT_FALSE(form.isVisible());
}

// ManualWidth and ManualHeight are kept between 64 pixels and the screen's size; the buttons keep their
// margins at any size.
TEST_F(ManualTest, ClientSizeIsClampedBetweenMinimumAndScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // One pixel wider and 500 pixels higher than the screen, to test the upper clamp on each axis.
    const std::string too_wide = std::to_string(screen.width() + 1);
    const std::string too_high = std::to_string(screen.height() + 500);
    struct Case {
        std::string lines;
        QSize expected;
    };
    // With no lines the size is 640 by 430, capped by the screen; 0, negatives and 63 rise to 64;
    // the '$100' case expects a width of 256, while the non-numeric height falls back to 430.
    const Case cases[] = {
        {"", QSize(std::min(640, screen.width()), std::min(430, screen.height()))},
        {"ManualWidth=200\nManualHeight=120\n", {200, 120}},
        {"ManualWidth=0\nManualHeight=0\n", {64, 64}},
        {"ManualWidth=-300\nManualHeight=-1\n", {64, 64}},
        {"ManualWidth=63\nManualHeight=64\n", {64, 64}},
        {"ManualWidth=" + too_wide + "\nManualHeight=" + too_high + "\n", screen},
        {"ManualWidth=$100\nManualHeight=wide\n", {256, std::min(430, screen.height())}},
    };
    for (const Case& c : cases) {
        write_manual(0, c.lines);
        TManualForm form(folder.path());
        EXPECT_EQ(form.size(), c.expected) << c.lines;
        // At every size the right-hand button sits 20 pixels in from the right and 18 up from the
        // bottom, e.g. at (44, 46) in a 64 by 64 window.
        EXPECT_EQ(form.elements().btn_right_up.left, c.expected.width() - 20) << c.lines;
        EXPECT_EQ(form.elements().btn_right_up.top, c.expected.height() - 18) << c.lines;
        EXPECT_EQ(grabbed(form).size(), c.expected) << c.lines;
    }
}

} // namespace
