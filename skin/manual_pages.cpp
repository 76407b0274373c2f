/*
 * Builds the manual viewer's state. Gfx_Init_Manual reads the Manual settings, fits the client
 * size to the screen and decodes every page in one pass. Each page path goes through resolve_path,
 * and any page that cannot be used becomes the shared placeholder.
 */
#include "skin/manual_pages.h"

#include "skin/config_file.h"
#include "skin/paths.h"
#include "skin/picture.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace skin {
namespace {

lcd::Picture page_picture(const std::filesystem::path& file) {
    std::error_code error;
    // An error while checking counts as missing, so such a page gets the placeholder without a
    // warning.
    if (!std::filesystem::exists(file, error)) return placeholder_picture();
    auto load = load_picture(file, false);
    if (load) return load.picture;
    warn_unusable_picture(file, load);
    return placeholder_picture();
}

} // namespace

int manual_side(int configured, int screen_side) {
    // max keeps the bounds ordered for clamp. E.g. 2000 on a 1280 screen gives 1280, 10 gives 64,
    // and on a 50 screen anything gives 64.
    return std::clamp(configured, manual_min_side, std::max(manual_min_side, screen_side));
}

ManualPages Gfx_Init_Manual(const std::filesystem::path& program_dir, int screen_width, int screen_height) {
    const ManualSettings settings = read_manual_settings(program_dir);
    ManualPages pages;
    pages.client_height = manual_side(settings.manual_height, screen_height);
    pages.client_width = manual_side(settings.manual_width, screen_width);
    pages.manual_pages = load_manual_pages(settings.manual_dir);
    return pages;
}

std::array<lcd::Picture, manual_page_count> load_manual_pages(const std::string& manual_dir) {
    // A folder written from the root stays there; any other is taken against the current folder.
    const std::filesystem::path base = manual_dir.starts_with('/') ? "/" : "";
    std::array<lcd::Picture, manual_page_count> pages;
    for (int n = 1; n <= manual_page_count; ++n)
        pages[n - 1] = page_picture(resolve_path(base, manual_dir + std::to_string(n) + ".bmp"));
    return pages;
}

} // namespace skin
