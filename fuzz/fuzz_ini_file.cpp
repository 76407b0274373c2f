// Any bytes as an INI file: the reader must not crash or hang, must keep its limits, and must read
// integers exactly as the C++ library reads the same decimal or hexadecimal digits.

#include "skin/ini_file.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The integer the text spells by the reader's rules, worked out another way.
std::optional<int> reference_integer(std::string_view text) {
    const std::string s(text);
    std::size_t at = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++at;
    bool hex = false;
    for (const char* prefix : {"$", "0x", "0X"}) {
        const std::string_view p(prefix);
        if (!hex && s.compare(at, p.size(), p) == 0) {
            hex = true;
            at += p.size();
        }
    }
    // from_chars reads a minus sign of its own; the reader allows one sign only, before everything.
    if (at == s.size() || s[at] == '+' || s[at] == '-') return std::nullopt;
    const char* first = s.data() + at;
    const char* last = s.data() + s.size();
    if (hex) {
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(first, last, bits, 16);
        if (error != std::errc() || end != last) return std::nullopt;
        return static_cast<int>(static_cast<std::int32_t>(negative ? 0u - bits : bits));
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc() || end != last) return std::nullopt;
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    check(skin::parse_integer(text) == reference_integer(text));
    check(skin::parse_colour(text).has_value() == skin::parse_integer(text).has_value());

    const auto ini = skin::IniFile::parse(text);
    // Ask for the names the input itself offers: the first line's words and a few the program reads.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view first_line = text.substr(0, end);
    const std::string_view words[] = {
        "Common", "Skins", "Image1", "Filename", "", first_line, first_line.substr(0, first_line.find('='))};
    for (const std::string_view section : words) {
        for (const std::string_view key : words) {
            const auto value = ini.find(section, key);
            check(!value || value->size() <= skin::max_value_length);
            check(!value || ini.has_section(section));
            const int integer = ini.read_integer(section, key, -12345);
            check(integer == (value ? skin::parse_integer(*value).value_or(-12345) : -12345));
        }
    }
    return 0;
}
