/*
 * Turns the bytes of an INI file into per-section key maps. load reads the whole file, up to
 * max_file_size, and hands the bytes to parse. parse first brings the encoding to UTF-8, then
 * walks the text line by line. Section and key names are stored lowercased in ASCII, and every
 * lookup folds its argument the same way before searching. Alongside the maps, written_ records
 * each header and key as spelled, in file order, with the line of the earlier entry it repeats.
 * The readers consult only sections_, never written_.
 */
#include "skin/ini_file.h"

#include "skin/whole_file.h"

#include <cstdint>
#include <limits>

namespace skin {
namespace {

// The Windows reader also trims Ctrl-Z, the old end-of-file mark.
bool is_blank(char c) {
    // Only these ASCII bytes count as blank; bytes above 0x7f, such as parts of UTF-8 characters,
    // are never trimmed.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

// The result views the same buffer as the input, so it is valid only as long as that buffer is.
std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A-Z are lowercased, byte by byte; other bytes, UTF-8 letters included, are kept, so
// non-ASCII names differing in case stay distinct.
std::string folded(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string_view unquoted(std::string_view value) {
    // A lone quote character (size 1) and mismatched ends such as "a' are kept whole; only the
    // outermost pair is removed, so ""x"" gives "x".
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

// Encodes one code point in 1 to 4 bytes, chosen by its range; e.g. U+00E9 becomes 0xc0|(0xe9>>6)
// = 0xc3, then 0x80|(0xe9&0x3f) = 0xa9.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// A surrogate without its partner becomes U+FFFD, and an odd last byte is dropped, so no input is refused.
std::string utf8_from_utf16(std::string_view bytes, bool big_endian) {
    // Reads the 16-bit unit starting at byte i in the chosen order; callers keep i + 1 inside
    // bytes.
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(big_endian ? first << 8 | second : second << 8 | first);
    };
    const auto surrogate = [](char32_t u, char32_t base) { return u >= base && u < base + 0x400; };
    std::string out;
    out.reserve(bytes.size());
    // The condition stops once fewer than two bytes remain, which is how an odd last byte is
    // dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate pairs only when a whole unit follows and that unit is a low surrogate;
        // e.g. D83D DE00 gives 0x10000 + (0x3d << 10) + 0x200 = 0x1F600.
        if (surrogate(c, 0xd800) && i + 3 < bytes.size() && surrogate(unit(i + 2), 0xdc00)) {
            c = 0x10000 + ((c - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            // Steps over the low surrogate here; the loop's own step then passes the high one.
            i += 2;
        } else if (surrogate(c, 0xd800) || surrogate(c, 0xdc00)) {
            // A lone high or low surrogate has no UTF-8 form, so it becomes U+FFFD.
            c = 0xfffd;
        }
        append_utf8(out, c);
    }
    return out;
}

} // namespace

std::optional<int> parse_integer(std::string_view text) {
    bool negative = false;
    // At most one sign and then at most one prefix are taken, so "--1" and "0x$1" fail at the
    // digit check.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        hex = true;
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        hex = true;
    }
    // A bare sign or prefix such as "-" or "$" has no digits left.
    if (text.empty()) return std::nullopt;

    // The bool adds 1, so a decimal magnitude may reach 2147483647, or 2147483648 when negative; a
    // hex magnitude may reach 0xffffffff whatever the sign.
    const std::uint64_t limit =
        hex ? 0xffffffffu : static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + negative;
    const int base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = hex_digit(c);
        // hex_digit also accepts a-f for base 10, so digit >= base is what rejects "1a" as
        // decimal.
        if (digit < 0 || digit >= base) return std::nullopt;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        // Checking after every digit keeps magnitude below limit * 16 + 16, far inside 64 bits, so
        // it never overflows.
        if (magnitude > limit) return std::nullopt;
    }
    // Two's complement on 32 bits: this is what makes "$FFFFFFFF" read as -1 and "-2147483648" fit.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // The negation wraps in unsigned arithmetic: "-$1" gives 0xffffffff, read as -1, and
    // "-2147483648" gives 0x80000000, the smallest int.
    if (negative) bits = 0u - bits;
    return static_cast<int>(static_cast<std::int32_t>(bits));
}

std::optional<Colour> parse_colour(std::string_view text) {
    const auto value = parse_integer(text);
    if (!value) return std::nullopt;
    // Only the int's bits are kept, so "$FFFFFFFF" and "-1" both give 0xffffffff.
    return Colour{static_cast<std::uint32_t>(*value)};
}

IniFile IniFile::parse(std::string_view text) {
    std::string decoded;
    // decoded holds the converted text and stays alive for the whole loop, since text views it
    // from here on.
    if (text.starts_with("\xff\xfe") || text.starts_with("\xfe\xff")) {
        // The first byte of the mark gives the order: FE FF is big endian, FF FE little endian.
        decoded = utf8_from_utf16(text.substr(2), text.front() == '\xfe');
        text = decoded;
    } else if (text.starts_with("\xef\xbb\xbf")) {
        // Only the mark is dropped; the rest is already UTF-8 and is read in place.
        text.remove_prefix(3);
    }

    IniFile file;
    // Keys before the first section, and the keys of a repeated section, are read into nothing.
    Section* current = nullptr;
    // Blank and comment lines are counted too, so recorded lines match the file as an editor shows
    // it.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view raw = text.substr(0, end);
        const bool crlf = end != std::string_view::npos && text.substr(end, 2) == "\r\n";
        // With no line end left, the last line takes the rest, so a file without a final newline
        // loses nothing.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + (crlf ? 2 : 1));

        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string_view name =
                trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            auto [it, inserted] = file.sections_.try_emplace(folded(name), Section{number, {}});
            // A repeated header leaves current null, so all its keys are skipped.
            current = inserted ? &it->second : nullptr;
            // A repeat is still recorded, with repeats set to the line of the first header of that
            // name.
            file.written_.push_back({{std::string(name), number, inserted ? 0 : it->second.line}, {}});
            continue;
        }
        // Keys before any header are dropped unrecorded; this also keeps written_.back() below
        // from running on an empty vector.
        if (current == nullptr) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, equals));
        // The split is at the first '=', so "a=b=c" has key "a" and value "b=c"; quotes come off
        // only after trimming.
        const std::string_view value = unquoted(trim(line.substr(equals + 1)));
        // try_emplace leaves an existing key untouched, so the first value wins and a later one
        // shows only in written_.
        const auto [it, inserted] = current->keys.try_emplace(
            folded(key), Value{std::string(value.substr(0, max_value_length)), number});
        file.written_.back().keys.push_back({std::string(key), number, inserted ? 0 : it->second.line});
    }
    return file;
}

std::string LoadError::for_player() const {
    constexpr std::size_t megabyte = 1024 * 1024;
    // With max_file_size at 4 MiB this reads "over 4 MB"; every other failure, a read error
    // included, is told as not found.
    return too_large ? "is too large (over " + std::to_string(max_file_size / megabyte) + " MB)"
                     : "not found";
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& file, LoadError* error) {
    const WholeFile read = read_whole_file(file, max_file_size);
    if (!read) {
        // error is written only on failure and left as it was on success.
        if (error != nullptr) *error = {read.error, read.too_large};
        return std::nullopt;
    }
    return parse(read.bytes);
}

bool IniFile::has_section(std::string_view section) const {
    // Lookups fold their argument like the stored names, so "MAIN" finds "[main]".
    return sections_.contains(folded(section));
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(folded(section));
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.keys.find(folded(key));
    if (k == s->second.keys.end()) return std::nullopt;
    return k->second.text;
}

int IniFile::section_line(std::string_view section) const {
    const auto s = sections_.find(folded(section));
    // 0 can mean absent because recorded lines start at 1.
    return s == sections_.end() ? 0 : s->second.line;
}

int IniFile::key_line(std::string_view section, std::string_view key) const {
    const auto s = sections_.find(folded(section));
    if (s == sections_.end()) return 0;
    const auto k = s->second.keys.find(folded(key));
    return k == s->second.keys.end() ? 0 : k->second.line;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view default_value) const {
    auto value = find(section, key);
    // A key present with an empty value gives "", not the default.
    return value ? std::move(*value) : std::string(default_value);
}

int IniFile::read_integer(std::string_view section, std::string_view key, int default_value) const {
    const auto value = find(section, key);
    if (!value) return default_value;
    // A value that does not parse falls back to the default quietly.
    return parse_integer(*value).value_or(default_value);
}

} // namespace skin
