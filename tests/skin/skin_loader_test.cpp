#include "skin/skin_loader.h"

#include "frame/screen_frame.h"
#include "skin/picture.h"
#include "skin/skin_file.h"
#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using lcd::ElementId;

// Runs a test inside its own skin folder: pictures are taken against the current folder, as the program
// does from its own folder.
class SkinLoader : public ::testing::Test {
  protected:
    SkinLoader() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~SkinLoader() override { std::filesystem::current_path(previous_); }

    // A skin in Skins/Test/ with the given description and a 64 by 64 logo and a 4 by 4 unit picture.
    skin::skin_entry make_skin(const std::string& ini) {
        folder_.write("Skins/Test/Skin.ini", ini);
        QImage(64, 64, QImage::Format_ARGB32)
            .save(QString::fromStdString((folder_.path() / "Skins/Test/logo.png").string()));
        QImage(4, 4, QImage::Format_ARGB32)
            .save(QString::fromStdString((folder_.path() / "Skins/Test/unit.png").string()));
        folder_.write("Skins/Test/broken.png", "not a picture");
        return skin::skin_entry{"Skins\\Test\\", "Test", "Skin.ini", "preview.png"};
    }

    skin::SkinApplied apply(lcd::Lcd& window, const skin::skin_entry& entry, bool fullscreen, int w = 1920,
                            int h = 1080) {
        return skin::Gfx_Init_Skin(window, folder_.path(), entry, fullscreen, w, h);
    }

    TempFolder folder_;
    std::filesystem::path previous_;
};

constexpr const char* unit_section = "[Image1]\nFilename=unit.png\nLeft=10\nTop=20\nWidth=4\nHeight=4\n";

TEST_F(SkinLoader, FullScreenOffsetsFollowTheScreenAndTheSkin) {
    struct Case {
        const char* fullscreen_section;
        int game_width, screen_width;
        int left, top; // of Image1 (Left 10, Top 20)
    };
    const Case cases[] = {
        {"", 314, 1366, 526 + 10, 20},
        {"", 314, 1365, 525 + 10, 20},
        {"", 314, 300, -7 + 10, 20},
        {"GameOffsetX=40\nGameOffsetY=25\n", 314, 1920, 40 + 10, 25 + 20},
        {"GameOffsetX=0\nGameOffsetY=Center\n", 320, 1920, 800 + 10, 20},
        {"GameOffsetX=-30\n", 314, 1920, -30 + 10, 20},
    };
    for (const Case& c : cases) {
        const auto entry = make_skin("[Common]\nGameWidth=" + std::to_string(c.game_width) +
                                     "\n[Fullscreen]\n" + c.fullscreen_section + unit_section);
        lcd::Lcd window;
        const auto applied = apply(window, entry, true, c.screen_width, 768);
        ASSERT_TRUE(applied.look);
        const lcd::Element& e = window.element(ElementId::im_background);
        EXPECT_EQ(e.left, c.left) << c.fullscreen_section << " on " << c.screen_width;
        EXPECT_EQ(e.top, c.top) << c.fullscreen_section;
        EXPECT_EQ(applied.look->client_width, c.screen_width);
        EXPECT_EQ(applied.look->client_height, 768);
        EXPECT_FALSE(applied.look->colour_key);
    }
}

// Numbers at the ends of int: each place and size is taken within max_position, so the offset, the place
// and the size add up without overflow and the frame is composed from them, in both modes.
TEST_F(SkinLoader, PlacesAndSizesAtTheEndsOfIntAreTakenWithinReach) {
    constexpr int most = skin::max_position;
    struct Case {
        const char* fullscreen_section;
        const char* image_keys; // of Image1, whose picture is the 4 by 4 unit picture
        bool fullscreen;
        std::array<int, 4> element; // Image1's left, top, width and height
    };
    const Case cases[] = {
        {"", "Left=0x7fffffff\nTop=-2147483648\nWidth=4\nHeight=4\n", false, {most, -most, 4, 4}},
        {"", "Left=-1\nTop=1\nWidth=2147483647\nHeight=$80000000\n", false, {-1, 1, most, -most}},
        {"GameOffsetX=2147483647\nGameOffsetY=-2147483648\n",
         "Left=2147483647\nTop=-2147483648\nWidth=4\nHeight=4\n",
         true,
         {2 * most, -2 * most, 4, 4}},
        {"GameOffsetX=-0x7fffffff\n",
         "Left=5\nTop=5\nWidth=0x7fffffff\nHeight=0x7fffffff\n",
         true,
         {-most + 5, 5, most, most}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fullscreen_section) + c.image_keys);
        const auto entry = make_skin(std::string("[Fullscreen]\n") + c.fullscreen_section +
                                     "[Image1]\nFilename=unit.png\n" + c.image_keys);
        lcd::Lcd window;
        const auto applied = apply(window, entry, c.fullscreen);
        ASSERT_TRUE(applied.look);
        const lcd::Element& e = window.element(ElementId::im_background);
        EXPECT_EQ((std::array{e.left, e.top, e.width, e.height}), c.element);
        // Composing the frame and finding what changed reach the element's right and bottom edges.
        frame::ScreenFrame frame;
        frame.set_look(*applied.look, window);
        window.show(ElementId::im_background, !e.visible);
        frame.update(window);
    }
}

TEST_F(SkinLoader, LogoTakesItsCornerOrKeepsItsPlace) {
    struct Case {
        int position, left, top;
    };
    // The logo's designed place is 0, 0.
    for (const Case c : {Case{0, 0, 0}, {1, 1856, 0}, {2, 0, 1016}, {3, 1856, 1016}, {7, 0, 0}}) {
        const auto entry =
            make_skin("[Fullscreen]\nLogoFile=logo.png\nLogoPosition=" + std::to_string(c.position) + "\n");
        lcd::Lcd window;
        ASSERT_TRUE(apply(window, entry, true).look);
        const lcd::Element& logo = window.element(ElementId::im_backdrop_logo);
        EXPECT_TRUE(logo.visible);
        EXPECT_EQ(QRect(logo.left, logo.top, logo.width, logo.height), QRect(c.left, c.top, 64, 64))
            << "LogoPosition " << c.position;
    }
}

TEST_F(SkinLoader, WindowedAfterFullScreenIsTheSameWindowAsBefore) {
    const auto entry =
        make_skin(std::string("[Common]\nGameWidth=300\nGameHeight=600\n[Shaped]\nTranspColor=$0000ff00\n"
                              "[Fullscreen]\nBackdropFile=unit.png\nBackdropStretch=1\nLogoFile=logo.png\n") +
                  unit_section);
    lcd::Lcd window;
    const auto first = apply(window, entry, false);
    ASSERT_TRUE(first.look);
    EXPECT_EQ(first.look->client_width, 300);
    EXPECT_EQ(first.look->client_height, 600);
    EXPECT_TRUE(first.look->colour_key);
    EXPECT_EQ(first.look->background, skin::Colour{0x0000ff00});
    const lcd::Element before = window.element(ElementId::im_background);

    const auto full = apply(window, entry, true);
    ASSERT_TRUE(full.look);
    EXPECT_TRUE(full.look->backdrop_stretch);
    EXPECT_TRUE(window.element(ElementId::im_backdrop).visible);
    EXPECT_TRUE(window.element(ElementId::btn_game_menu_top).visible);

    const auto again = apply(window, entry, false);
    ASSERT_TRUE(again.look);
    EXPECT_EQ(again.look->client_width, 300);
    EXPECT_EQ(again.look->client_height, 600);
    EXPECT_TRUE(again.look->colour_key);
    for (ElementId id : {ElementId::im_backdrop, ElementId::im_backdrop_logo, ElementId::btn_game_menu_top,
                         ElementId::btn_game_menu_background})
        EXPECT_FALSE(window.element(id).visible) << lcd::element_names[static_cast<int>(id)];
    const lcd::Element& after = window.element(ElementId::im_background);
    EXPECT_EQ(QRect(after.left, after.top, after.width, after.height),
              QRect(before.left, before.top, before.width, before.height));
}

// Switching the display mode applies the skin again, which gives the digit positions their own pictures
// (blank ones) anew; what the LCD showed in them must come back.
TEST_F(SkinLoader, DigitPositionsShowTheirGlyphsAgainWhenTheSkinIsAppliedAgain) {
    // Positions 1 to 3 have a blank picture of their own; glyph 3 (Image37) is the unit picture.
    std::string ini = "[Image37]\nFilename=unit.png\nWidth=4\nHeight=4\n";
    for (int n = 26; n <= 28; ++n)
        ini += "[Image" + std::to_string(n) + "]\nFilename=logo.png\nWidth=4\nHeight=4\n";
    const auto entry = make_skin(ini);
    lcd::Lcd window;
    ASSERT_TRUE(apply(window, entry, false).look);
    const lcd::Picture blank = window.element(ElementId::im_panel_digit_pos_3).picture;
    ASSERT_NE(blank, nullptr);
    window.show_glyph(1, 3);
    window.show_glyph(2, lcd::no_glyph);

    for (const bool fullscreen : {true, false}) {
        ASSERT_TRUE(apply(window, entry, fullscreen).look);
        const lcd::Picture glyph = window.element(ElementId::im_panel_number_3).picture;
        EXPECT_EQ(window.element(ElementId::im_panel_digit_pos_1).picture, glyph) << "a shown glyph";
        EXPECT_EQ(window.element(ElementId::im_panel_digit_pos_2).picture, nullptr) << "a blanked position";
        EXPECT_NE(window.element(ElementId::im_panel_digit_pos_3).picture, nullptr)
            << "a position never written keeps the skin's picture";
    }
}

TEST_F(SkinLoader, DamagedValuesAndFilesStillGiveAUnit) {
    const auto entry =
        make_skin("[Common]\nGameWidth=0\nGameHeight=99999\n"
                  "[Fullscreen]\nBgColor=blue\nBackdropFile=backdrop.png\nLogoFile=logo.bmp\n[Shaped]"
                  "\nTranspColor=$zz\n"
                  "[Image1]\nFilename=missing.png\nWidth=4\nHeight=4\n[Image2]\nFilename=broken.png\n"
                  "[Image3]\nFilename=nil\n");
    // The backdrop and the logo name files of their own: a file named again is decoded, and warned about,
    // once.
    folder_.write("Skins/Test/backdrop.png", "not a picture");
    folder_.write("Skins/Test/logo.bmp", "not a picture");
    lcd::Lcd window;
    testing::internal::CaptureStderr();
    const auto shaped = apply(window, entry, false);
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shaped.look);
    EXPECT_EQ(shaped.look->client_width, 1);
    EXPECT_EQ(shaped.look->client_height, skin::max_client_side);
    EXPECT_EQ(shaped.look->background, skin::default_transp_color);
    ASSERT_EQ(shaped.messages.size(), 1u);
    EXPECT_NE(shaped.messages[0].find("TranspColor"), std::string::npos) << shaped.messages[0];
    EXPECT_NE(shaped.messages[0].find("'$zz' is not a valid integer"), std::string::npos)
        << shaped.messages[0];

    EXPECT_EQ(window.element(ElementId::im_background).picture, skin::placeholder_picture()) << "missing";
    EXPECT_EQ(window.element(ElementId::im_background_screen_top).picture, skin::placeholder_picture())
        << "undecodable";
    EXPECT_EQ(window.element(ElementId::btn_game_a_down).picture, nullptr) << "nil names no picture";
    EXPECT_NE(warnings.find("broken.png"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("missing.png"), std::string::npos) << "a missing picture is no warning";

    testing::internal::CaptureStderr();
    const auto full = apply(window, entry, true);
    const std::string full_warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(full.look);
    EXPECT_EQ(full.look->background, skin::default_bg_color);
    ASSERT_EQ(full.messages.size(), 1u);
    EXPECT_NE(full.messages[0].find("BgColor"), std::string::npos) << full.messages[0];
    // An undecodable backdrop or logo is left out, as a missing one is, rather than stretched as a red field.
    EXPECT_FALSE(window.element(ElementId::im_backdrop).visible);
    EXPECT_FALSE(window.element(ElementId::im_backdrop_logo).visible);
    for (const std::string file : {"backdrop.png", "logo.bmp", "broken.png"})
        EXPECT_NE(full_warnings.find("zendrathon: cannot use picture Skins/Test/" + file), std::string::npos)
            << full_warnings;
}

// Every element names a picture by `filename(N)` for its section Image<N>. The pictures are shared.png
// (2000 by 2000, 15 MB decoded) and shared.bmp, and big1.png to big3.png, 5000 by 5000 (95 MB decoded),
// of which two fit in a skin's 256 MB and the third does not.
TEST_F(SkinLoader, EachPictureFileIsDecodedOnceWithinTheSkinsBudget) {
    struct Case {
        const char* what;
        std::string (*filename)(int n);
        int pictures;     // distinct pictures among the elements, the placeholder aside
        int placeholders; // elements given the placeholder
        const char* told; // the file named by the one line of ours on standard error
    };
    const Case cases[] = {
        {"one file named by every element", [](int) -> std::string { return "shared.png"; }, 1, 0, nullptr},
        {"one file by other spellings",
         [](int n) -> std::string {
             return n % 3 == 0 ? "shared.png" : n % 3 == 1 ? ".\\shared.png" : "SHARED.png";
         },
         1, 0, nullptr},
        // The pictured buttons draw a BMP opaque, the other elements without its ground colour.
        {"a BMP on buttons and on see-through elements", [](int) -> std::string { return "shared.bmp"; }, 2,
         0, nullptr},
        {"a damaged file named by every element", [](int) -> std::string { return "broken.png"; }, 0, 104,
         "broken.png"},
        {"a picture past the budget",
         [](int n) -> std::string { return n <= 3 ? "big" + std::to_string(n) + ".png" : "shared.png"; }, 3,
         1, "big3.png"},
    };
    const auto entry = make_skin("");
    QImage shared(2000, 2000, QImage::Format_RGB32);
    shared.fill(Qt::blue);
    for (const char* name : {"shared.png", "shared.bmp"})
        ASSERT_TRUE(shared.save(QString::fromStdString((folder_.path() / "Skins/Test" / name).string())));
    QImage big(5000, 5000, QImage::Format_Mono); // small on disk
    big.fill(0);
    for (const char* name : {"big1.png", "big2.png", "big3.png"})
        ASSERT_TRUE(big.save(QString::fromStdString((folder_.path() / "Skins/Test" / name).string())));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string ini;
        for (int n = 1; n <= 104; ++n)
            ini += "[Image" + std::to_string(n) + "]\nFilename=" + c.filename(n) + "\nWidth=4\nHeight=4\n";
        folder_.write("Skins/Test/Skin.ini", ini);
        lcd::Lcd window;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(apply(window, entry, false).look);
        const std::string told = testing::internal::GetCapturedStderr();

        std::set<const lcd::PictureData*> pictures;
        int placeholders = 0;
        for (int n = 1; n <= 104; ++n) {
            const lcd::Picture& picture = window.element(static_cast<ElementId>(n - 1)).picture;
            ASSERT_NE(picture, nullptr);
            if (picture == skin::placeholder_picture())
                ++placeholders;
            else
                pictures.insert(picture.get());
        }
        EXPECT_EQ(static_cast<int>(pictures.size()), c.pictures);
        EXPECT_EQ(placeholders, c.placeholders);
        // The decoders may add lines of their own.
        std::vector<std::string> ours;
        for (std::size_t at = told.find("zendrathon: "); at != std::string::npos;
             at = told.find("zendrathon: ", at + 1))
            ours.push_back(told.substr(at, told.find('\n', at) - at));
        if (c.told) {
            ASSERT_EQ(ours.size(), 1u) << told;
            EXPECT_NE(ours[0].find(c.told), std::string::npos) << told;
        } else {
            EXPECT_EQ(ours, std::vector<std::string>{}) << told;
        }
    }

    // Full screen takes the backdrop and the logo after the unit's pictures, so the unit looks as it does in
    // a window, and a backdrop past the budget is left out.
    const auto full = make_skin("[Fullscreen]\nBackdropFile=big3.png\nLogoFile=logo.png\n"
                                "[Image1]\nFilename=big1.png\n[Image2]\nFilename=big2.png\n");
    lcd::Lcd window;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(apply(window, full, true).look);
    const std::string told = testing::internal::GetCapturedStderr();
    for (const ElementId id : {ElementId::im_background, ElementId::im_background_screen_top})
        EXPECT_NE(window.element(id).picture, skin::placeholder_picture());
    EXPECT_FALSE(window.element(ElementId::im_backdrop).visible);
    EXPECT_TRUE(window.element(ElementId::im_backdrop_logo).visible);
    EXPECT_NE(told.find("big3.png: its 5000 x 5000 pixels take 96 MB decoded"), std::string::npos) << told;
}

// The composed frame holds 32-bit pixels: a unit of more than 256 MB of them is made smaller in
// proportion.
TEST_F(SkinLoader, UnitSizeKeepsTheFrameWithinTheBudget) {
    const struct {
        int game_width, game_height;
        int width, height;
    } cases[] = {
        {314, 683, 314, 683},       {16384, 4096, 16384, 4096}, {16384, 4097, 16382, 4096},
        {16384, 16384, 8192, 8192}, {99999, 99999, 8192, 8192}, {1, 99999, 1, 16384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game_width << " x " << c.game_height);
        const auto entry = make_skin("[Common]\nGameWidth=" + std::to_string(c.game_width) +
                                     "\nGameHeight=" + std::to_string(c.game_height) + "\n");
        lcd::Lcd window;
        const auto applied = apply(window, entry, false);
        ASSERT_TRUE(applied.look);
        EXPECT_EQ(applied.look->client_width, c.width);
        EXPECT_EQ(applied.look->client_height, c.height);
    }
}

TEST_F(SkinLoader, MissingDescriptionLeavesTheWindowAndNamesTheFile) {
    lcd::Lcd window;
    const auto applied = apply(window, skin::skin_entry{"Graphics\\Skin1\\", "One", "Skin.ini", ""}, false);
    EXPECT_FALSE(applied.look);
    ASSERT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(applied.messages[0],
              "Skin configuration file (Graphics\\Skin1\\Skin.ini) not found. Please reinstall the skin.");
    EXPECT_EQ(window.element(ElementId::im_background).picture, nullptr);
}

} // namespace
