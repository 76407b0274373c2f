/*
 * Reads a stored text as a decimal int.
 */
#include "app/settings.h"

#include <limits>

namespace app::settings {

std::optional<int> parse_decimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    if (i == text.size()) return std::nullopt;
    // The limit is INT_MAX, plus one after a minus sign, so "-2147483648" reads as INT_MIN while
    // "2147483648" reads as nothing; testing after every digit keeps magnitude far inside long
    // long.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace app::settings
