// Files a damaged or hostile file system puts where a skin or configuration file is expected: each is
// either read, or refused with a reason, and none may crash the reader or make it wait.

#include "skin/ini_file.h"
#include "skin/picture.h"

#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

using Make = std::function<void(const std::filesystem::path&)>;

Make link_to(const char* target) {
    return [target](const std::filesystem::path& file) { std::filesystem::create_symlink(target, file); };
}

Make with_text(std::string text) {
    return [text](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << text; };
}

// What a Windows editor writes when a file is saved as "Unicode": a byte order mark, then UTF-16.
std::string utf16(std::u16string_view text, bool big_endian) {
    std::string bytes = big_endian ? "\xfe\xff" : "\xff\xfe";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xff);
        bytes += big_endian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

struct HostileFile {
    const char* name;
    Make make;
    const char* error;                // part of the reason given; nullptr when the file reads
    std::optional<std::string> value; // of [A] k, when the file reads
    int integer;                      // of [A] k read with the default -99
};

const HostileFile hostile_files[] = {
    // Reading /proc/self/mem from its start fails with EIO.
    {"read error", link_to("/proc/self/mem"), "Input/output error", {}, 0},
    {"named pipe",
     [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
     "not a regular file",
     {},
     0},
    {"device", link_to("/dev/zero"), "not a regular file", {}, 0},
    {"folder",
     [](const auto& file) { std::filesystem::create_directory(file); },
     "not a regular file",
     {},
     0},
    // Sparse, so it costs no disk space; larger than any INI file or picture the program accepts.
    {"oversized",
     [](const auto& file) {
         std::ofstream{file};
         std::filesystem::resize_file(file, 65 * 1024 * 1024);
     },
     "too large",
     {},
     0},
    {"missing", [](const auto&) {}, "No such file or directory", {}, 0},
    {"UTF-16 LE with BOM", with_text(utf16(u"[A]\r\nk=Z\u00fcndra \U0001d11e\r\n", false)), nullptr,
     "Z\xc3\xbcndra \xf0\x9d\x84\x9e", -99},
    {"UTF-16 BE with BOM", with_text(utf16(u"[a]\r\nK = -$1F\r\n", true)), nullptr, "-$1F", -31},
    {"UTF-16 with a lone surrogate and an odd last byte", with_text(utf16(u"[A]\nk=\xd800x\n", false) + "\n"),
     nullptr, "\xef\xbf\xbdx", -99},
    {"signed 0x", with_text("[A]\nk=-0x10\n"), nullptr, "-0x10", -16},
    {"plus-signed 0X", with_text("[A]\nk=+0X3\n"), nullptr, "+0X3", 3},
};

TEST(HostileFiles, AreReadOrRefusedWithAReasonByTheIniReaderAndThePictureLoader) {
    TempFolder folder;
    int n = 0;
    for (const HostileFile& c : hostile_files) {
        SCOPED_TRACE(c.name);
        const auto ini_file = folder.path() / (std::to_string(++n) + ".ini");
        c.make(ini_file);
        skin::LoadError error;
        const auto ini = skin::IniFile::load(ini_file, &error);
        if (c.error == nullptr) {
            ASSERT_TRUE(ini) << error.why;
            EXPECT_EQ(ini->find("A", "k"), c.value);
            EXPECT_EQ(ini->read_integer("A", "k", -99), c.integer);
            continue;
        }
        EXPECT_FALSE(ini);
        EXPECT_THAT(error.why, HasSubstr(c.error));

        const auto picture_file = folder.path() / (std::to_string(n) + ".png");
        c.make(picture_file);
        const auto picture = skin::load_picture(picture_file, true);
        EXPECT_FALSE(picture);
        EXPECT_THAT(picture.error, HasSubstr(c.error));
    }
}

} // namespace
