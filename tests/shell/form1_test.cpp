/*
 * Checks the main window built over a test program folder: its composed frame and window shape,
 * full screen and back, the message when the configuration file is missing, which element takes
 * the pointer, and dragging the unit. Each test makes a TForm1 from the folder's path, the
 * recording message and link sinks and a SettingsStore on the folder's settings file, then loads
 * skin 1 with Gfx_Init_Skin before placing, starting or grabbing it. FullscreenMode is written to
 * the store before a window is made, and the window is then expected to follow it. The last test
 * compares a grab of the window with the picture a separate skin renderer writes for the shipped
 * program folder.
 */
#include "shell/form1.h"
#include "shell/qt_image.h"

#include "dialog_test_support.h"
#include "program_folder.h"

#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using lcd::ElementId;

class Form1Test : public testing::Test {
  protected:
    // fullscreen defaults to false, so every window starts windowed unless a test writes
    // FullscreenMode again. The store can be built here because folder and messages are declared
    // before it and members are initialised in declaration order.
    explicit Form1Test(bool fullscreen = false) : store(folder.settings_file(), messages) {
        store.write_boolean("FullscreenMode", fullscreen);
    }
    ProgramFolder folder;
    dialog_test::RecordingMessages messages;
    shell::SettingsStore store;
    dialog_test::RecordingLinks links;
};

// Converting gives every grab one pixel format, so grabs compare by their pixels rather than by
// whatever format grab returns.
QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(Form1Test, TheWindowShowsTheComposedFrameAndItsShape) {
    shell::TForm1 form(folder.path(), messages, store, links);
    ASSERT_TRUE(form.Gfx_Init_Skin(1));
    EXPECT_EQ(form.size(), QSize(40, 60));
    form.start_unit();
    EXPECT_TRUE(form.elements().is_lit(ElementId::im_panel_game_a)) << "the start-up lights every segment";

    const QImage shown = grabbed(form);
    EXPECT_EQ(shown, shell::borrowed_frame_image(form.frame()));
    EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 0) << "the margin is see-through";
    EXPECT_EQ(QColor::fromRgba(shown.pixel(12, 12)), QColor(20, 20, 20));
    // The shape is the frame less a 4-pixel margin on each side: 40 minus 8 by 60 minus 8 gives 32
    // by 52 at (4, 4).
    EXPECT_EQ(form.mask(), QRegion(4, 4, 32, 52));
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join('\n').toStdString();
}

TEST_F(Form1Test, FullScreenAndBackGivesTheSameWindowWhileTheUnitCarriesOn) {
    shell::TForm1 form(folder.path(), messages, store, links);
    ASSERT_TRUE(form.Gfx_Init_Skin(1));
    form.start_unit();
    const QImage windowed = grabbed(form);
    const QRegion shape = form.mask();

    form.pm_10_fullscreenClick();
    EXPECT_TRUE(form.fullscreen_mode());
    EXPECT_TRUE(store.read_boolean("FullscreenMode", false));
    // In full screen the window covers its screen and has no shape, so the whole screen takes the
    // pointer.
    EXPECT_EQ(form.size(), form.screen()->geometry().size());
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_TRUE(form.elements().is_lit(ElementId::btn_game_menu_top));

    form.pm_10_fullscreenClick();
    EXPECT_FALSE(form.fullscreen_mode());
    // The unit is still in its start-up mode after the round trip, and the windowed size and shape
    // come back unchanged.
    EXPECT_EQ(form.unit().game_mode, core::mode_startup);
    EXPECT_EQ(grabbed(form).size(), windowed.size());
    EXPECT_EQ(form.mask(), shape);
}

TEST_F(Form1Test, ConfigurationMissingIsToldAndTheProgramEnds) {
    std::filesystem::remove(folder.path() / "Config.ini");
    shell::TForm1 form(folder.path(), messages, store, links);
    EXPECT_EQ(messages.errors,
              QStringList{"Configuration file (Config.ini) not found. Please reinstall the game."});
    // With no configuration there are no skins, so loading skin 1 fails.
    EXPECT_EQ(form.skins().skin_count, 0);
    EXPECT_FALSE(form.Gfx_Init_Skin(1));
}

TEST_F(Form1Test, TopmostVisibleElementTakesThePointer) {
    shell::TForm1 form(folder.path(), messages, store, links);
    ASSERT_TRUE(form.Gfx_Init_Skin(1));
    // Before start_unit every segment is dark, so the pointer at (12, 12) falls through to the
    // background; once the start-up lights every segment, GAME A's panel there takes it.
    EXPECT_EQ(form.element_at({5, 5}), ElementId::im_background);
    EXPECT_EQ(form.element_at({12, 12}), ElementId::im_background) << "a dark segment takes nothing";
    form.start_unit();
    EXPECT_EQ(form.element_at({12, 12}), ElementId::im_panel_game_a);
}

TEST_F(Form1Test, DraggingTheBackgroundSlidesTheWindowUpButNotInFullScreen) {
    for (bool fullscreen : {false, true}) {
        store.write_boolean("FullscreenMode", fullscreen);
        shell::TForm1 form(folder.path(), messages, store, links);
        ASSERT_TRUE(form.Gfx_Init_Skin(1));
        form.place_window();
        const QPoint placed = form.unit_position();
        // Pressing at y 40 and moving to y 30 is a 10-pixel drag up. The move event is built by
        // hand so that it carries the held left button.
        QTest::mousePress(&form, Qt::LeftButton, {}, QPoint(20, 40));
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 30), form.mapToGlobal(QPointF(20, 30)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&form, &move);
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(20, 30));
        EXPECT_EQ(form.unit_position(), fullscreen ? placed : placed - QPoint(0, 10))
            << "full screen " << fullscreen;
        EXPECT_EQ(form.pos(), placed) << "the window stays in the work area; the unit is drawn higher in it";
    }
}

// The skin renderer composes through the window's own code: what it writes is what the window shows.
TEST(SkinRenderer, WritesWhatTheWindowShows) {
    const QString program_dir = qEnvironmentVariable("ZENDRATHON_PROGRAM_DIR");
    const QString renderer = qEnvironmentVariable("ZENDRATHON_SKIN_RENDER");
    if (program_dir.isEmpty() || renderer.isEmpty()) GTEST_SKIP() << "run through ctest";
    QTemporaryDir out;
    // The renderer is given the program folder and an output folder and must exit with 0; it
    // writes skin1_window_all.png there.
    ASSERT_EQ(QProcess::execute(renderer, {program_dir, out.path()}), 0);
    const QImage rendered =
        QImage(out.filePath("skin1_window_all.png")).convertToFormat(QImage::Format_RGB32);

    const auto previous = std::filesystem::current_path();
    // The current folder is switched to the program folder while the window loads its pictures,
    // then restored.
    std::filesystem::current_path(program_dir.toStdString());
    dialog_test::RecordingMessages messages;
    QTemporaryDir home;
    shell::SettingsStore store(home.filePath("s.conf"), messages);
    store.write_boolean("FullscreenMode", false);
    dialog_test::RecordingLinks links;
    shell::TForm1 form(program_dir.toStdString(), messages, store, links);
    ASSERT_TRUE(form.Gfx_Init_Skin(1));
    // Showing every element matches the all-elements picture the renderer writes.
    form.elements().Vid_Show_All(true);
    form.refresh();
    const QImage shown = grabbed(form);
    std::filesystem::current_path(previous);

    ASSERT_EQ(shown.size(), rendered.size());
    int compared = 0, differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (qAlpha(shown.pixel(x, y)) != 255)
                continue; // the renderer shows see-through as a checkerboard
            ++compared;
            // Only colour is compared, with alpha masked off; a pixel differs if any channel
            // differs.
            differing += (shown.pixel(x, y) & RGB_MASK) != (rendered.pixel(x, y) & RGB_MASK);
        }
    // More than half the pixels must be opaque, so the check cannot pass by skipping most of the
    // image.
    EXPECT_GT(compared, shown.width() * shown.height() / 2);
    EXPECT_EQ(differing, 0);
}

} // namespace
