#pragma once
// The screen the page's full-screen look is composed for. On the desktop it is the screen; in the page it is
// the browser's window, unless the unit the skin places on it (GameOffsetX/Y) would not fit there, as on a
// phone: the look is then composed for a larger screen in the window's proportions, which the canvas shows
// scaled down to the window (js/canvas.js), so the whole unit shows on the whole backdrop in any
// orientation. A narrow portrait window (a phone held upright) takes the unit across its width, larger than
// its pixels if need be, as the windowed look does there. The larger screen is at most four times the window
// each way, so a skin that places its unit far off gets a frame of bounded size.

namespace skin {
struct SkinFile;
}

namespace web {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// The least screen that holds the unit where the skin places it in full-screen mode.
ScreenSize unit_extent(const skin::SkinFile& file);
ScreenSize fullscreen_screen(ScreenSize unit_extent, int window_width, int window_height);

} // namespace web
