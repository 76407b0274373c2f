/*
 * Pins down how IniFile reads text in the manner of Windows INI files. A table of single-file
 * cases checks find and read_integer together, and parse_integer and parse_colour are then checked
 * on their own. The remaining tests cover the length cut on values, the line kept for each name,
 * text that is no INI file at all, and load refusing anything but a readable regular file.
 */
#include "skin/ini_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

struct IniCase {
    const char* rule;
    std::string text; // the whole file
    const char* section;
    const char* key;
    std::optional<std::string> value; // nothing: the key reads as absent
    int integer;                      // read_integer with the default -99
};

class IniRules : public testing::TestWithParam<IniCase> {};

TEST_P(IniRules, ReadsTextAndInteger) {
    const IniCase& c = GetParam();
    const auto ini = skin::IniFile::parse(c.text);
    EXPECT_EQ(ini.find(c.section, c.key), c.value);
    EXPECT_EQ(ini.read_integer(c.section, c.key, -99), c.integer);
}

// read_integer works on the same text find returns, with quotes already stripped. So a quoted 42
// reads as 42, while trailing text or a semicolon after the value gives the default.
const IniCase ini_cases[] = {
    {"plain", "[Common]\nSkins=3\n", "Common", "Skins", "3", 3},
    {"names ignore case", "[common]\nSKINS=4\n", "COMMON", "skins", "4", 4},
    {"blanks around names and values", "  [ Common ]  \n \t Skins \t = \t 5 \t \n", "Common", "Skins", "5",
     5},
    {"absent key", "[Common]\nOther=1\n", "Common", "Skins", std::nullopt, -99},
    {"absent section", "[Other]\nSkins=1\n", "Common", "Skins", std::nullopt, -99},
    {"key before any section", "Skins=1\n[Common]\n", "Common", "Skins", std::nullopt, -99},
    {"empty value is empty text", "[Common]\nSkins=\n", "Common", "Skins", "", -99},
    {"double quotes stripped", "[A]\nk=\" spaced \"\n", "A", "k", " spaced ", -99},
    {"single quotes stripped", "[A]\nk='12'\n", "A", "k", "12", 12},
    {"unmatched quotes kept", "[A]\nk=\"12'\n", "A", "k", "\"12'", -99},
    {"a lone quote kept", "[A]\nk=\"\n", "A", "k", "\"", -99},
    {"only one pair stripped", "[A]\nk=\"\"x\"\"\n", "A", "k", "\"x\"", -99},
    {"comment line", "[A]\n;k=1\n  ; k=2\nk=3\n", "A", "k", "3", 3},
    {"no comment after a value", "[A]\nk=1 ; one\n", "A", "k", "1 ; one", -99},
    {"hash is no comment", "[A]\n#k=1\n", "A", "#k", "1", 1},
    {"backslash is no escape", "[A]\nk=Graphics\\Skin1\\\nj=2\n", "A", "k", "Graphics\\Skin1\\", -99},
    {"no continuation lines", "[A]\nk=1\\\nj=2\n", "A", "j", "2", 2},
    {"equals sign inside a value", "[A]\nk=a=b\n", "A", "k", "a=b", -99},
    {"first duplicate key wins", "[A]\nk=1\nK=2\n", "A", "k", "1", 1},
    {"first duplicate section wins", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "j", std::nullopt, -99},
    {"line without equals sign ignored", "[A]\nk\nk=4\n", "A", "k", "4", 4},
    {"text after the bracket ignored", "[A] trailing\nk=5\n", "A", "k", "5", 5},
    {"CRLF line ends", "[A]\r\nk=6\r\nj=7\r\n", "A", "j", "7", 7},
    {"CR line ends", "[A]\rk=6\rj=7\r", "A", "j", "7", 7},
    {"no final line end", "[A]\nk=8", "A", "k", "8", 8},
    {"UTF-8 byte order mark", "\xef\xbb\xbf[A]\nk=9\n", "A", "k", "9", 9},
    {"NUL byte kept in a value", "[A]\nk=1\0002\nj=3\n"s, "A", "k", "1\0002"s, -99},
    {"hexadecimal after dollar", "[A]\nk=$1F\n", "A", "k", "$1F", 31},
    {"hexadecimal after 0x", "[A]\nk=0x1f\n", "A", "k", "0x1f", 31},
    {"hexadecimal after 0X", "[A]\nk=0X10\n", "A", "k", "0X10", 16},
    {"signed numbers", "[A]\nk=-$10\n", "A", "k", "-$10", -16},
    {"word is no integer", "[A]\nk=three\n", "A", "k", "three", -99},
    {"trailing text is no integer", "[A]\nk=3px\n", "A", "k", "3px", -99},
    {"quoted integer", "[A]\nk=\"42\"\n", "A", "k", "42", 42},
};

// Test names may hold only letters, digits and underscores, so every other character of the rule
// becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Windows, IniRules, testing::ValuesIn(ini_cases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.rule; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// Decimal text must fit a 32-bit int. Hexadecimal after $ or 0x may hold up to 32 significant bits
// and is taken as two's complement, so $FFFFFFFF is -1, $100000000 is refused and extra leading
// zeros are allowed. A sign may stand only before the prefix, and blanks, exponents and fractions
// are refused.
TEST(ParseInteger, AcceptsOnlyWholeNumbersInRange) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"$00be7846", 0x00be7846},
        {"$100000000", std::nullopt},
        {"$000000000000ff", 255},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"-0x10", -16},
        {"+0x3", 3},
        {"-0X7fffffff", -2147483647},
        {"-0x", std::nullopt},
        {"0x-10", std::nullopt},
        {"0x$10", std::nullopt},
        {"$0x10", std::nullopt},
        {"$$1", std::nullopt},
        {"$G", std::nullopt},
        {"1e3", std::nullopt},
        {"12.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skin::parse_integer(c.text), c.value) << '"' << c.text << '"';
}

// The integer's low byte is red, the next green and the next blue, so $00be7846 gives red 46,
// green 78 and blue be in hexadecimal. Decimal 255 is therefore the same colour as $000000ff.
TEST(ParseColour, IsStrictAndSplitsTheBytes) {
    const auto colour = skin::parse_colour("$00be7846");
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->red(), 0x46);
    EXPECT_EQ(colour->green(), 0x78);
    EXPECT_EQ(colour->blue(), 0xbe);
    EXPECT_EQ(skin::parse_colour("255"), skin::parse_colour("$000000ff"));
    EXPECT_EQ(skin::parse_colour("0xff"), skin::parse_colour("$000000ff"));
    EXPECT_FALSE(skin::parse_colour("red"));
    EXPECT_FALSE(skin::parse_colour(""));
}

// The result holds no opening quote and j is still read, so one overlong value does not swallow
// the line after it.
TEST(IniFile, CutsValuesAfter2047Bytes) {
    const std::string long_value(3000, 'v');
    const auto ini = skin::IniFile::parse("[A]\nk=\"" + long_value + "\"\nj=1\n");
    EXPECT_EQ(ini.find("A", "k"), std::string(skin::max_value_length, 'v'));
    EXPECT_EQ(ini.read_integer("A", "j", 0), 1);
}

// A skin's author is told of names by their lines, counted as an editor counts them whatever the line ends.
TEST(IniFile, KnowsTheLineOfEachNameAndOfTheFirstOneARepeatLosesTo) {
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        const auto ini = skin::IniFile::parse("; note" + end + "[A]" + end + "k=1" + end + end + "K=2" + end +
                                              "[a]" + end + "j=3" + end);
        SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
        EXPECT_EQ(ini.section_line("a"), 2);
        EXPECT_EQ(ini.key_line("A", "K"), 3);
        EXPECT_EQ(ini.key_line("A", "j"), 0) << "a repeated section is read into nothing";
        EXPECT_EQ(ini.section_line("B"), 0);

        const auto& written = ini.written();
        ASSERT_EQ(written.size(), 2u);
        EXPECT_EQ(written[0].name, "A");
        ASSERT_EQ(written[0].keys.size(), 2u);
        EXPECT_EQ(written[0].keys[1].name, "K");
        EXPECT_EQ(written[0].keys[1].line, 5);
        EXPECT_EQ(written[0].keys[1].repeats, 3);
        EXPECT_EQ(written[1].name, "a");
        EXPECT_EQ(written[1].line, 6);
        EXPECT_EQ(written[1].repeats, 2);
        EXPECT_TRUE(written[1].keys.empty());
    }
}

TEST(IniFile, SurvivesHostileText) {
    std::string binary;
    // 131 is odd, so the bytes run through all 256 values, sixteen times over.
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 131 + 7) % 256);
    const std::string huge_line = "[A]\nk=" + std::string(10 * 1024 * 1024, 'x') + "\nj=2\n";
    // "[A" without its bracket still opens A. "[" opens an empty-named section holding an empty
    // key with an empty value, and "[]" repeats that section. So "=2" is read into nothing and
    // find("", "") gives the empty text.
    const std::string unclosed = "[A\nk=1\n[\n=\n[]\n=2\n";

    const auto from_binary = skin::IniFile::parse(binary);
    EXPECT_FALSE(from_binary.find("Common", "Skins"));

    const auto from_huge = skin::IniFile::parse(huge_line);
    EXPECT_EQ(from_huge.find("A", "k")->size(), skin::max_value_length);
    EXPECT_EQ(from_huge.read_integer("A", "j", 0), 2);

    const auto from_unclosed = skin::IniFile::parse(unclosed);
    EXPECT_EQ(from_unclosed.read_integer("A", "k", 0), 1);
    EXPECT_EQ(from_unclosed.find("", ""), "");
}

TEST(IniFile, LoadsOnlyReadableRegularFiles) {
    TempFolder folder;
    folder.write("Good.ini", "[A]\r\nk=1\r\n");
    // Writing a file inside Folder.ini makes Folder.ini itself a folder.
    folder.write("Folder.ini/inside.txt", "");

    const auto good = skin::IniFile::load(folder.path() / "Good.ini");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->read_integer("a", "K", 0), 1);
    EXPECT_FALSE(skin::IniFile::load(folder.path() / "Missing.ini"));
    EXPECT_FALSE(skin::IniFile::load(folder.path() / "Folder.ini"));
    // A device is refused even though reading it would yield zero bytes without end.
    EXPECT_FALSE(skin::IniFile::load("/dev/zero"));
}

} // namespace
