#pragma once
// Reader for INI files written for the Windows private-profile functions, which is how skins and the
// program's Config.ini are authored:
// - section and key names match without regard to (ASCII) case;
// - whitespace is trimmed around names and values, then one pair of matching quotes (" or ') around a
//   value is removed;
// - a line is a comment only when its first non-blank character is ';' ("a=1 ; x" has the value "1 ; x");
// - there are no escapes and no continuation lines, so a backslash is an ordinary character;
// - the first of duplicate keys and the first of duplicate sections win (a repeated section is ignored
//   whole);
// - a value is cut after 2047 bytes;
// - lines end at LF, CR or CRLF; a UTF-8 byte order mark at the start is skipped; a UTF-16 byte order mark
//   (little or big endian, as Windows editors write "Unicode" files) makes the rest read as UTF-16, turned
//   into UTF-8; any other byte, NUL included, is kept as it is.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skin {

inline constexpr std::size_t max_value_length = 2047;
// Skin and configuration files are a few kilobytes; anything far larger is no such file.
inline constexpr std::size_t max_file_size = 4 * 1024 * 1024;

// The integer a value spells: an optional sign, then a decimal number or hexadecimal digits after "$", "0x"
// or "0X"; nothing else may follow or precede ("0x-10" and " 1" are no integers). A decimal number must fit a
// 32-bit int. A hexadecimal number may use all 32 bits and is read as two's complement ("$FFFFFFFF" is -1),
// which is how skins write colours. Anything else, an out-of-range number included, gives nothing.
std::optional<int> parse_integer(std::string_view text);

// A colour: bytes from the lowest are red, green and blue ("$00be7846" is red 0x46, green 0x78, blue 0xbe).
// The top byte is ignored.
struct Colour {
    std::uint32_t value = 0;

    constexpr int red() const { return static_cast<int>(value & 0xffu); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xffu); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xffu); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

// Colours are strict: a text that is not an integer is an error for the caller, never a default.
std::optional<Colour> parse_colour(std::string_view text);

// Why a file gave no IniFile.
struct LoadError {
    std::string why;        // the reason in full: "No such file or directory", "not a regular file", ...
    bool too_large = false; // the file is there but larger than max_file_size

    // The player is told "not found", or "is too large (over 4 MB)": what a new copy of the file mends.
    std::string for_player() const;
};

class IniFile {
  public:
    static IniFile parse(std::string_view text);
    // Nothing when the file is missing, is not a regular file (a folder, a device, a named pipe), is larger
    // than max_file_size or cannot be read; `error`, when given, then receives why.
    static std::optional<IniFile> load(const std::filesystem::path& file, LoadError* error = nullptr);

    bool has_section(std::string_view section) const;
    // The value of a key that is present (possibly empty); nothing when the key or its section is absent.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view default_value) const;
    // The default when the key is absent or its value is not an integer (see parse_integer).
    int read_integer(std::string_view section, std::string_view key, int default_value) const;

    // The line (from 1) of a section's header or of a key, the first of each; 0 when absent.
    int section_line(std::string_view section) const;
    int key_line(std::string_view section, std::string_view key) const;

    // Every section header and, but in a repeated section, every key, with its name as written and its line,
    // in file order: what a skin's author is told about when the program reads none of them. `repeats` is
    // the line of the earlier one that wins over it, 0 for the first.
    struct WrittenName {
        std::string name;
        int line = 0;
        int repeats = 0;
    };
    struct WrittenSection : WrittenName {
        std::vector<WrittenName> keys;
    };
    const std::vector<WrittenSection>& written() const { return written_; }

  private:
    struct Value {
        std::string text;
        int line = 0;
    };
    struct Section {
        int line = 0;
        std::unordered_map<std::string, Value> keys;
    };
    std::unordered_map<std::string, Section> sections_;
    std::vector<WrittenSection> written_;
};

} // namespace skin
