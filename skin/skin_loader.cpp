#include "skin/skin_loader.h"

#include "skin/paths.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"
#include "skin/skin_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace skin {
namespace {

using lcd::ElementId;

// The picture a skin names in its folder; nothing when it names none, or the file is missing, does not
// decode or does not fit in what is left of the skin's budget (the last two get a warning line from
// `pictures`; the unit still starts).
lcd::Picture named_picture(SkinPictures& pictures, const std::string& skin_folder, const std::string& name,
                           bool transparent) {
    if (!names_picture(name)) return nullptr;
    const auto path = resolve_path({}, skin_folder + name);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return nullptr;
    return pictures.load(path, transparent).picture;
}

Colour colour_or_default(const ColourSetting& setting, std::string_view key, Colour fallback,
                         std::vector<std::string>& messages) {
    if (setting.colour) return *setting.colour;
    messages.push_back("'" + setting.text + "' is not a valid integer value for " + std::string(key) +
                       " of the skin; its default colour is used.");
    return fallback;
}

void apply_fullscreen(const SkinFile& file, SkinLook& look, int screen_width, int screen_height,
                      std::vector<std::string>& messages, int& offset_x, int& offset_y) {
    look.background = colour_or_default(file.bg_color, "BgColor", default_bg_color, messages);
    look.colour_key = false;
    offset_x = file.game_offset_x.offset_or(static_cast<int>((screen_width - look.client_width) / 2.0));
    offset_y = file.game_offset_y.offset_or(0);
    look.client_width = screen_width;
    look.client_height = screen_height;
}

// Taken after the unit's own pictures, so those come first in the skin's budget and are the same in both
// modes. A backdrop or logo that cannot be shown is left out: the placeholder stretched over the screen
// would hide it behind a red field.
void add_backdrop_and_logo(lcd::Lcd& window, const SkinFile& file, const std::string& skin_folder,
                           SkinPictures& pictures, SkinLook& look) {
    if (auto backdrop = named_picture(pictures, skin_folder, file.backdrop_file, false)) {
        lcd::Element& e = window.element(ElementId::im_backdrop);
        e.picture = std::move(backdrop);
        look.backdrop_stretch = file.backdrop_stretch;
        window.show(ElementId::im_backdrop, true);
    }
    if (auto logo = named_picture(pictures, skin_folder, file.logo_file, true)) {
        lcd::Element& e = window.element(ElementId::im_backdrop_logo);
        e.picture = std::move(logo);
        e.width = e.picture->width();
        e.height = e.picture->height();
        window.show(ElementId::im_backdrop_logo, true);
        const int right = look.client_width - e.width, bottom = look.client_height - e.height;
        switch (file.logo_position) {
        case 0:
            e.left = 0, e.top = 0;
            break;
        case 1:
            e.left = right, e.top = 0;
            break;
        case 2:
            e.left = 0, e.top = bottom;
            break;
        case 3:
            e.left = right, e.top = bottom;
            break;
        default:
            break;
        }
    }
}

} // namespace

UnitSize unit_size(const SkinFile& file) {
    UnitSize size{std::clamp(file.game_width, 1, max_client_side),
                  std::clamp(file.game_height, 1, max_client_side)};
    constexpr std::int64_t max_pixels = picture_budget / 4; // the frame holds 32-bit pixels
    const std::int64_t pixels = std::int64_t{size.width} * size.height;
    if (pixels <= max_pixels) return size;
    const double scale = std::sqrt(static_cast<double>(max_pixels) / static_cast<double>(pixels));
    size.width = std::max(1, static_cast<int>(size.width * scale));
    size.height = std::max(1, static_cast<int>(size.height * scale));
    // Rounding may leave a row of pixels too many.
    while (std::int64_t{size.width} * size.height > max_pixels) {
        if (size.width > size.height)
            --size.width;
        else
            --size.height;
    }
    size.shrunk = true;
    return size;
}

SkinApplied Gfx_Init_Skin(lcd::Lcd& window, const std::filesystem::path& program_dir, const skin_entry& entry,
                          bool fullscreen_mode, int screen_width, int screen_height) {
    SkinApplied result;
    LoadError error;
    const auto file = load_skin_file(skin_file_path(program_dir, entry), &error);
    if (!file) {
        result.messages.push_back(skin_file_failure_message(entry, error));
        return result;
    }
    SkinLook look;
    const UnitSize unit = unit_size(*file);
    look.client_height = unit.height;
    look.client_width = unit.width;

    int offset_x = 0, offset_y = 0;
    if (fullscreen_mode) {
        apply_fullscreen(*file, look, screen_width, screen_height, result.messages, offset_x, offset_y);
    } else {
        look.background =
            colour_or_default(file->transp_color, "TranspColor", default_transp_color, result.messages);
        look.colour_key = true;
        window.show(ElementId::im_backdrop, false);
        window.show(ElementId::im_backdrop_logo, false);
    }

    // A file that exists but gives no picture is worth a line for the skin's author; the unit still starts.
    SkinPictures pictures(warn_unusable_picture);
    for (std::size_t i = 0; i < file->images.size(); ++i) {
        const ImageSection& section = file->images[i];
        lcd::Element& e = window.element(skin_elements[i].id);
        if (names_picture(section.filename)) {
            e.picture = named_picture(pictures, entry.path, section.filename, skin_elements[i].transparent);
            if (!e.picture) e.picture = placeholder_picture();
        }
        e.height = section.height;
        e.left = offset_x + section.left;
        e.top = offset_y + section.top;
        e.width = section.width;
    }
    window.show_glyphs_again();
    if (fullscreen_mode) add_backdrop_and_logo(window, *file, entry.path, pictures, look);

    // The backdrop is tied to the window's four edges, so it always covers the client area.
    lcd::Element& backdrop = window.element(ElementId::im_backdrop);
    backdrop.left = 0;
    backdrop.top = 0;
    backdrop.width = look.client_width;
    backdrop.height = look.client_height;

    window.show(ElementId::btn_game_menu_top, fullscreen_mode);
    window.show(ElementId::btn_game_menu_background, fullscreen_mode);
    lcd::Element& menu = window.element(ElementId::btn_game_menu_background);
    menu.width = game_menu_closed_width;
    menu.height = game_menu_closed_height;

    result.look = look;
    return result;
}

} // namespace skin
