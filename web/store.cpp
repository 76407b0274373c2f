#include "web/store.h"

#include "app/settings.h"

#include <cstdlib>
#include <optional>
#include <string>

extern "C" {
// The stored text (to be freed by the caller), or null when there is none or storage is unavailable.
char* page_store_read(const char* name);
void page_store_write(const char* name, const char* text);
}

namespace web {

int BrowserStore::read_integer(std::string_view name, int default_value) const {
    char* text = page_store_read(std::string(name).c_str());
    const int value = app::settings::read_integer(text ? std::optional<std::string_view>(text) : std::nullopt,
                                                  default_value);
    std::free(text);
    return value;
}

void BrowserStore::write_integer(std::string_view name, int value) {
    page_store_write(std::string(name).c_str(), std::to_string(value).c_str());
}

} // namespace web
