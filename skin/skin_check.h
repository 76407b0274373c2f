#pragma once
// The check for skin authors (`zendrathon --check-skin`): reads Config.ini and every skin it lists as the
// program does, and lists what the program would quietly fix or fill in. In the running program these show
// only as a red square, a default colour or a part of the unit cut off, and the author is left to guess why.

#include "skin/config_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace skin {

enum class Problem {
    missing_file,        // Config.ini or a skin file: the program cannot use it
    missing_picture,     // a placeholder square, or no backdrop, logo or preview
    undecodable_picture, // the same
    invalid_colour,      // the default colour is used
    invalid_number,      // not an integer, or a unit size out of range: a default or the nearest size is used
    missing_section,     // the element gets no place or size from the skin
    outside_unit,        // the part outside the unit is cut off
    unknown_name,        // a section or key the program never reads
    case_only_match,     // found only by ignoring letter case
};

struct Finding {
    Problem problem;
    std::string where;  // the file, or the section and key: "Config.ini", "[Image12] Filename"
    std::string detail; // what is wrong and what the program does about it
};

struct SkinReport {
    int index = 0; // the skin's section Skin<N> in Config.ini
    skin_entry entry;
    std::vector<Finding> findings;
};

struct CheckReport {
    std::vector<Finding> config; // about Config.ini itself
    std::vector<SkinReport> skins;

    bool clean() const;
};

// Pictures are taken against `program_dir`, where the program runs.
CheckReport check_skins(const std::filesystem::path& program_dir);

// The listing for the author: each skin with its findings, or that it is clean.
std::string describe(const CheckReport& report);

} // namespace skin
