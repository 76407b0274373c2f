// Any bytes as a Config.ini or a skin description file: reading must not crash or hang, and the skin list
// must keep its shape whatever the file says.

#include "skin/config_file.h"
#include "skin/skin_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto ini = skin::IniFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));

    const auto list = skin::read_skin_list(ini);
    check(list.skin_count >= 0 && list.skin_count <= skin::max_skin_count);
    check(list.skin_list.size() == static_cast<std::size_t>(list.skin_count));
    for (const auto& entry : list.skin_list) {
        check(!entry.path.empty() && (entry.path.back() == '\\' || entry.path.back() == '/'));
        check(entry.path.size() <= skin::max_value_length + 1);
    }
    const auto manual = skin::read_manual_settings(ini);
    check(!manual.manual_dir.empty());

    const auto skin = skin::read_skin_file(ini);
    check(skin.bg_color.colour.has_value() == skin::parse_integer(skin.bg_color.text).has_value());
    check(skin.transp_color.colour.has_value() == skin::parse_integer(skin.transp_color.text).has_value());
    for (const auto& image : skin.images)
        check(image.present || (image.filename.empty() && image.width == 0 && image.height == 0));
    return 0;
}
