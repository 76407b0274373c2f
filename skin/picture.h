#pragma once
// Picture files for the elements: decoded once, by the file's extension, into a shared immutable handle.
// Transparency is settled here, when the picture is loaded, so drawing never has to ask:
// a PNG keeps its alpha, a JPEG is opaque, and a BMP loses the colour of its bottom-left pixel when it is
// meant for an element drawn transparently (and is opaque otherwise).

#include "lcd/element.h"
#include "lcd/picture_data.h"

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace skin {

// Either a picture or, when the file could not be used, the reason (the caller names the file and decides
// what shows instead).
struct PictureLoad {
    lcd::Picture picture;
    std::string error;
    // The picture was left undecoded because it would take more memory than it was given.
    bool over_budget = false;

    explicit operator bool() const { return picture != nullptr; }
};

// `transparent`: the element draws a BMP without its bottom-left pixel's colour. The extensions BMP, PNG,
// JPG and JPEG (in any letter case) are known; any other, a missing file, one that does not decode as the
// format its extension names or one whose data ends before its header says, gives an error. So does one
// that would take more than `memory_left` bytes decoded; its size is read from its header, so it is not
// decoded first.
PictureLoad load_picture(const std::filesystem::path& file, bool transparent,
                         std::size_t memory_left = std::numeric_limits<std::size_t>::max());
// Whether load_picture's result depends on `transparent`: only a BMP's does.
bool is_bmp(const std::filesystem::path& file);

// The line on standard error for a picture file that exists but cannot be used: its maker learns why, and
// the program carries on without it.
void warn_unusable_picture(const std::filesystem::path& file, const PictureLoad& load);

// Stands in for a picture file that is missing: a 10 by 10 red square with a one-pixel black border.
lcd::Picture placeholder_picture();

} // namespace skin
