#include "web/high_scores.h"

#include "app/settings.h"

#include <string>

extern "C" {
void page_high_score_write(const char* name, int value);
// Stores `value` when it is greater than the stored score (`default_value` when none is stored); once the
// transaction is done, calls page_high_score_stored(name, the greater of the two).
void page_high_score_raise(const char* name, int value, int default_value);
}

namespace web {

void HighScores::write_integer(std::string_view name, int value) {
    page_high_score_write(std::string(name).c_str(), value);
}

int HighScores::raise_integer(std::string_view name, int value, int default_value) {
    page_high_score_raise(std::string(name).c_str(), value, default_value);
    return app::settings::kept_high_score(default_value, value);
}

} // namespace web
