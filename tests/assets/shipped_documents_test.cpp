// The manual pages, splash and About pictures and texts that the program folder ships, read as the program
// reads them: every file is there, decodes, and has the size its window is laid out for.

#include "shell/qt_image.h"
#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::filesystem::path program_dir() {
    const char* dir = std::getenv("ZENDRATHON_PROGRAM_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

QSize picture_size(const std::string& relative) {
    const auto load = skin::load_picture(skin::resolve_path(program_dir(), relative), false);
    EXPECT_TRUE(load) << relative << ": " << load.error;
    return load ? shell::qimage_of(load.picture).size() : QSize();
}

// The viewer shows a page at its own size from the top-left corner, so every page must fill the viewer's
// client area exactly; and the pages are 24-bit BMP files, as the configuration's page names say.
TEST(ShippedDocuments, EveryManualPageFillsTheViewer) {
    ASSERT_FALSE(program_dir().empty()) << "ZENDRATHON_PROGRAM_DIR is not set";
    const auto manual = skin::read_manual_settings(program_dir());
    for (int page = 1; page <= 24; ++page) {
        const std::string name = manual.manual_dir + std::to_string(page) + ".bmp";
        EXPECT_EQ(picture_size(name), QSize(manual.manual_width, manual.manual_height)) << name;
        std::ifstream file(skin::resolve_path(program_dir(), name), std::ios::binary);
        char header[30] = {};
        file.read(header, sizeof header);
        EXPECT_EQ(std::string(header, 2), "BM") << name;
        EXPECT_EQ(static_cast<unsigned char>(header[28]), 24u) << name << " is not a 24-bit bitmap";
    }
}

TEST(ShippedDocuments, WindowPicturesHaveTheirLaidOutSizes) {
    struct Case {
        const char* file;
        QSize size;
    };
    const Case cases[] = {
        {"Graphics/Splash/Background.png", {800, 450}},   {"Graphics/Splash/Title.png", {460, 160}},
        {"Graphics/Splash/Play.png", {107, 30}},          {"Graphics/Splash/PlayDisabled.png", {107, 30}},
        {"Graphics/Splash/Donate.png", {107, 30}},        {"Graphics/About/Author.png", {116, 160}},
        {"Graphics/Icon/zendrathon_512.png", {512, 512}}, {"Graphics/Icon/zendrathon.png", {256, 256}},
        {"Graphics/Icon/zendrathon_128.png", {128, 128}}, {"Graphics/Icon/zendrathon_64.png", {64, 64}},
        {"Graphics/Icon/zendrathon_48.png", {48, 48}},    {"Graphics/Icon/zendrathon_32.png", {32, 32}},
        {"Graphics/Icon/zendrathon_24.png", {24, 24}},    {"Graphics/Icon/zendrathon_22.png", {22, 22}},
        {"Graphics/Icon/zendrathon_16.png", {16, 16}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture_size(c.file), c.size) << c.file;
}

TEST(ShippedDocuments, ReadmeAndVersionHistoryArePlainTextWithTheTitle) {
    for (const char* name : {"Readme.txt", "Whatsnew.txt"}) {
        std::ifstream file(program_dir() / name, std::ios::binary);
        ASSERT_TRUE(file) << name;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Korvel: Zendrathon (Pentavox) Simulator"), std::string::npos) << name;
        EXPECT_NE(text.find("Version " ZENDRATHON_VERSION " "), std::string::npos)
            << name << ": the program's version";
        for (unsigned char c : text)
            ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << name << ": " << int(c);
    }
}

} // namespace
