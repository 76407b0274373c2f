// Every skin that the shipped Config.ini declares, read through the program's own readers: its pictures
// exist and decode, and its elements lie inside the unit with a size.

#include "shell/qt_image.h"
#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Reads the folder from the environment. When it is unset the path is empty, and
// ConfigDeclaresBothSkinsAndTheManual stops on that with its own message.
std::filesystem::path program_dir() {
    const char* dir = std::getenv("ZENDRATHON_PROGRAM_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// Pairs a Config.ini entry with its parsed skin file, so a test can name the skin's folder in each
// failure message.
struct ShippedSkin {
    skin::skin_entry entry;
    skin::SkinFile file;
};

// A skin file that cannot be loaded fails whichever test calls this, and that skin is left out of
// the list. With no readable Config.ini the list is empty; only EveryNamedPictureExistsAndDecodes
// treats an empty list as a failure.
std::vector<ShippedSkin> shipped_skins() {
    std::vector<ShippedSkin> skins;
    const auto list = skin::read_skin_list(program_dir());
    if (!list) return skins;
    for (const auto& entry : list->skin_list) {
        const auto file = skin::load_skin_file(skin::skin_file_path(program_dir(), entry));
        EXPECT_TRUE(file) << entry.path << entry.skin_file << " is missing";
        if (file) skins.push_back({entry, *file});
    }
    return skins;
}

// Relies on the ElementId order putting every digit glyph between these two ids. Digit glyphs are
// never shown at their own place, so their place and size are not checked.
bool is_digit_glyph(lcd::ElementId id) {
    return id >= lcd::ElementId::im_panel_number_0 && id <= lcd::ElementId::im_panel_number_small_9;
}

TEST(ShippedSkins, ConfigDeclaresBothSkinsAndTheManual) {
    ASSERT_FALSE(program_dir().empty()) << "ZENDRATHON_PROGRAM_DIR is not set";
    const auto list = skin::read_skin_list(program_dir());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->skin_count, 2);
    const auto manual = skin::read_manual_settings(program_dir());
    EXPECT_EQ(manual.manual_dir, "Graphics\\Manual\\");
    EXPECT_EQ(manual.manual_width, 640);
    EXPECT_EQ(manual.manual_height, 430);
}

TEST(ShippedSkins, EveryNamedPictureExistsAndDecodes) {
    const auto skins = shipped_skins();
    ASSERT_FALSE(skins.empty());
    for (const auto& [entry, file] : skins) {
        // Fails the test with the loader's error when a picture is missing or does not decode. It
        // hands the result back so the preview's size can be checked afterwards.
        const auto open = [&](const std::string& name, bool transparent) {
            const auto load =
                skin::load_picture(skin::resolve_path(program_dir(), entry.path + name), transparent);
            EXPECT_TRUE(load) << entry.path << name << ": " << load.error;
            return load;
        };
        for (std::size_t i = 0; i < file.images.size(); ++i) {
            const auto& image = file.images[i];
            EXPECT_TRUE(image.present) << entry.path << " Image" << i + 1;
            // images[i] lines up with skin_elements[i], which
            // SkinElements.FollowTheSectionOrderWithOpaqueButtons checks, so each picture is
            // decoded with its own element's transparency flag. A filename such as nil names no
            // picture and is skipped.
            if (skin::names_picture(image.filename)) open(image.filename, skin::skin_elements[i].transparent);
        }
        // The backdrop and logo are optional and are skipped when they name no picture. Both are
        // decoded with transparency on.
        for (const auto& extra : {file.backdrop_file, file.logo_file})
            if (skin::names_picture(extra)) open(extra, true);
        const auto preview = open(entry.preview, true);
        if (preview) {
            // The preview must fit within 340 by 358 pixels.
            EXPECT_LE(preview.picture->width(), 340) << entry.path;
            EXPECT_LE(preview.picture->height(), 358) << entry.path;
        }
        // Both colours must have parsed. The raw text is printed so a failure shows what the file
        // wrote.
        EXPECT_TRUE(file.bg_color.colour) << entry.path << " BgColor " << file.bg_color.text;
        EXPECT_TRUE(file.transp_color.colour) << entry.path << " TranspColor " << file.transp_color.text;
    }
}

TEST(ShippedSkins, ElementsLieInsideTheUnit) {
    for (const auto& [entry, file] : shipped_skins()) {
        for (std::size_t i = 0; i < file.images.size(); ++i) {
            const lcd::ElementId id = skin::skin_elements[i].id;
            if (is_digit_glyph(id)) continue;
            const auto& e = file.images[i];
            const std::string where = entry.path + " " + std::string(lcd::element_name(id));
            EXPECT_GT(e.width, 0) << where;
            EXPECT_GT(e.height, 0) << where;
            EXPECT_GE(e.left, 0) << where;
            EXPECT_GE(e.top, 0) << where;
            // Together with left and top being at least zero, these two bounds keep the whole
            // rectangle inside the unit's width and height.
            EXPECT_LE(e.left + e.width, file.game_width) << where;
            EXPECT_LE(e.top + e.height, file.game_height) << where;
        }
    }
}

// A segment is ink on a see-through ground; a ground left opaque (a BMP whose bottom-left pixel is
// covered by ink, say) would show as a rectangle over the glass whenever the segment is lit.
TEST(ShippedSkins, SegmentsHaveASeeThroughGround) {
    for (const auto& [entry, file] : shipped_skins()) {
        for (std::size_t i = 0; i < file.images.size(); ++i) {
            const lcd::ElementId id = skin::skin_elements[i].id;
            const auto& e = file.images[i];
            // Segments are the elements from im_panel_game_a to im_item_top_3_5 in ElementId
            // order.
            const bool segment =
                id >= lcd::ElementId::im_panel_game_a && id <= lcd::ElementId::im_item_top_3_5;
            // Elements covering one pixel or less are skipped, and a zero or negative width or
            // height falls in that case too. Elements that name no picture are skipped as well.
            if (!segment || e.width * e.height <= 1 || !skin::names_picture(e.filename)) continue;
            const auto load =
                skin::load_picture(skin::resolve_path(program_dir(), entry.path + e.filename), true);
            ASSERT_TRUE(load) << load.error;
            const QImage image = shell::qimage_of(load.picture);
            // The scan stops at the first pixel whose alpha is zero; one such pixel is enough to
            // pass.
            bool see_through = false;
            for (int y = 0; y < image.height() && !see_through; ++y)
                for (int x = 0; x < image.width() && !see_through; ++x)
                    see_through = qAlpha(image.pixel(x, y)) == 0;
            EXPECT_TRUE(see_through) << entry.path << e.filename;
        }
    }
}

} // namespace
