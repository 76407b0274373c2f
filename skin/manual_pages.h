#pragma once
// The manual viewer's pages (Gfx_Init_Manual): the folder and client size named in Config.ini, and the 24
// page pictures decoded once, so turning a page never touches the disk.

#include "lcd/element.h"

#include <array>
#include <filesystem>
#include <string>

namespace skin {

inline constexpr int manual_page_count = 24;
// Smaller than this, the viewer could not hold its three buttons apart.
inline constexpr int manual_min_side = 64;

struct ManualPages {
    // Page n is manual_pages[n - 1]; every page has a picture, the placeholder when its file is unusable.
    std::array<lcd::Picture, manual_page_count> manual_pages;
    int client_width = 640;
    int client_height = 430;
};

// A ManualWidth or ManualHeight of the configuration file made to fit: at least manual_min_side, and no
// more than the screen's side (unless the screen is smaller than that minimum).
int manual_side(int configured, int screen_side);

// The pages "<manual_dir><n>.bmp" for n = 1..24, taken relative to the current folder and found without
// regard to case. A missing page gets the placeholder; one that exists but cannot be decoded gets the
// placeholder and a warning line on standard error naming the file.
std::array<lcd::Picture, manual_page_count> load_manual_pages(const std::string& manual_dir);

// Reads section Manual of Config.ini in `program_dir`, then the pages (load_manual_pages).
ManualPages Gfx_Init_Manual(const std::filesystem::path& program_dir, int screen_width, int screen_height);

} // namespace skin
