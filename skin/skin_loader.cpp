#include "skin/skin_loader.h"

#include "skin/paths.h"
#include "skin/picture.h"
#include "skin/skin_elements.h"
#include "skin/skin_file.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace skin {
namespace {

using lcd::ElementId;

// The file a skin names in its folder, when it names one that exists.
std::optional<std::filesystem::path> existing_picture(const std::string& skin_folder,
                                                      const std::string& name) {
    if (!names_picture(name)) return std::nullopt;
    auto path = resolve_path({}, skin_folder + name);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

// A file that exists but does not decode is worth a line for the skin's author; the unit still starts.
lcd::Picture picture_or_placeholder(const std::filesystem::path& file, bool transparent) {
    auto load = load_picture(file, transparent);
    if (load) return load.picture;
    std::fprintf(stderr, "zendrathon: %s\n", load.error.c_str());
    return placeholder_picture();
}

Colour colour_or_default(const ColourSetting& setting, std::string_view key, Colour fallback,
                         std::vector<std::string>& messages) {
    if (setting.colour) return *setting.colour;
    messages.push_back("'" + setting.text + "' is not a valid integer value for " + std::string(key) +
                       " of the skin; its default colour is used.");
    return fallback;
}

void apply_fullscreen(lcd::Lcd& window, const SkinFile& file, const std::string& skin_folder, SkinLook& look,
                      int screen_width, int screen_height, std::vector<std::string>& messages, int& offset_x,
                      int& offset_y) {
    if (auto backdrop = existing_picture(skin_folder, file.backdrop_file)) {
        lcd::Element& e = window.element(ElementId::im_backdrop);
        e.picture = picture_or_placeholder(*backdrop, false);
        look.backdrop_stretch = file.backdrop_stretch;
        window.show(ElementId::im_backdrop, true);
    }
    look.background = colour_or_default(file.bg_color, "BgColor", default_bg_color, messages);
    look.colour_key = false;
    offset_x = file.game_offset_x.offset_or(static_cast<int>((screen_width - look.client_width) / 2.0));
    offset_y = file.game_offset_y.offset_or(0);
    look.client_width = screen_width;
    look.client_height = screen_height;
    if (auto logo = existing_picture(skin_folder, file.logo_file)) {
        lcd::Element& e = window.element(ElementId::im_backdrop_logo);
        e.picture = picture_or_placeholder(*logo, true);
        e.width = e.picture->image().width();
        e.height = e.picture->image().height();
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

SkinApplied Gfx_Init_Skin(lcd::Lcd& window, const std::filesystem::path& program_dir, const skin_entry& entry,
                          bool fullscreen_mode, int screen_width, int screen_height) {
    SkinApplied result;
    const auto file = load_skin_file(skin_file_path(program_dir, entry));
    if (!file) {
        result.messages.push_back(skin_file_missing_message(entry));
        return result;
    }
    SkinLook look;
    look.client_height = std::clamp(file->game_height, 1, max_client_side);
    look.client_width = std::clamp(file->game_width, 1, max_client_side);

    int offset_x = 0, offset_y = 0;
    if (fullscreen_mode) {
        apply_fullscreen(window, *file, entry.path, look, screen_width, screen_height, result.messages,
                         offset_x, offset_y);
    } else {
        look.background =
            colour_or_default(file->transp_color, "TranspColor", default_transp_color, result.messages);
        look.colour_key = true;
        window.show(ElementId::im_backdrop, false);
        window.show(ElementId::im_backdrop_logo, false);
    }

    for (std::size_t i = 0; i < file->images.size(); ++i) {
        const ImageSection& section = file->images[i];
        lcd::Element& e = window.element(skin_elements[i].id);
        if (names_picture(section.filename)) {
            const auto picture = existing_picture(entry.path, section.filename);
            e.picture = picture ? picture_or_placeholder(*picture, skin_elements[i].transparent)
                                : placeholder_picture();
        }
        e.height = section.height;
        e.left = offset_x + section.left;
        e.top = offset_y + section.top;
        e.width = section.width;
    }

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
