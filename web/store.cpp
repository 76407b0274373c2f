#include "web/store.h"

#include <cstdlib>
#include <limits>
#include <string>

extern "C" {
// The stored text (to be freed by the caller), or null when there is none or storage is unavailable.
char* page_store_read(const char* name);
void page_store_write(const char* name, const char* text);
}

namespace web {

std::optional<int> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    if (i == text.size()) return std::nullopt;
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int BrowserStore::read_integer(std::string_view name, int default_value) const {
    char* text = page_store_read(std::string(name).c_str());
    if (!text) return default_value;
    const auto value = parse_decimal(text);
    std::free(text);
    return value.value_or(default_value);
}

void BrowserStore::write_integer(std::string_view name, int value) {
    page_store_write(std::string(name).c_str(), std::to_string(value).c_str());
}

} // namespace web
