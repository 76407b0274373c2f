#include "skin/ini_file.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace skin {
namespace {

// The Windows reader also trims Ctrl-Z, the old end-of-file mark.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string folded(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> parse_integer(std::string_view text) {
    bool hex = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        hex = true;
    }
    bool negative = false;
    if (!hex && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!hex && !text.empty() && text.front() == '$') {
        text.remove_prefix(1);
        hex = true;
    }
    if (text.empty()) return std::nullopt;

    const std::uint64_t limit =
        hex ? 0xffffffffu : static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + negative;
    const int base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = hex_digit(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return std::nullopt;
    }
    // Two's complement on 32 bits: this is what makes "$FFFFFFFF" read as -1 and "-2147483648" fit.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<int>(static_cast<std::int32_t>(bits));
}

std::optional<Colour> parse_colour(std::string_view text) {
    const auto value = parse_integer(text);
    if (!value) return std::nullopt;
    return Colour{static_cast<std::uint32_t>(*value)};
}

IniFile IniFile::parse(std::string_view text) {
    constexpr std::string_view bom = "\xef\xbb\xbf";
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());

    IniFile file;
    // Keys before the first section, and the keys of a repeated section, are read into nothing.
    Section* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            auto [it, inserted] = file.sections_.try_emplace(folded(name));
            current = inserted ? &it->second : nullptr;
            continue;
        }
        if (current == nullptr) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view value = unquoted(trim(line.substr(equals + 1)));
        current->try_emplace(folded(trim(line.substr(0, equals))), value.substr(0, max_value_length));
    }
    return file;
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& file) {
    // Only regular files: a folder cannot be read and a device or pipe might never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) return std::nullopt;
    return parse(text);
}

bool IniFile::has_section(std::string_view section) const {
    return sections_.contains(folded(section));
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(folded(section));
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(folded(key));
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
    auto value = find(section, key);
    return value ? std::move(*value) : std::string(default_value);
}

int IniFile::read_integer(std::string_view section, std::string_view key, int default_value) const {
    const auto value = find(section, key);
    if (!value) return default_value;
    return parse_integer(*value).value_or(default_value);
}

} // namespace skin
