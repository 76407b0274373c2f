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
    invalid_number,      // not an integer, a unit size out of range or an element without width or height:
                         // a default or the nearest size is used, or the element shows nothing
    over_budget,         // a unit or pictures beyond a skin's memory: a smaller unit, no picture
    missing_section,     // the program's defaults apply; an element gets no picture, place or size
    outside_unit,        // the part outside the unit is cut off
    unknown_name,        // a section or key the program never reads
    repeated_name,       // a section or key written again: the first one wins
    case_only_match,     // found only by ignoring letter case
};

struct Finding {
    Problem problem;
    std::string where; // the file, or the section and key: "Config.ini", "[Image12] Filename"
    // What is wrong and what the program does about it. A path is given as the file writes it and as the
    // file it names, relative to the program folder.
    std::string detail;
    int line = 0; // the line it is about; 0 for what a file lacks
    // The file `line` counts in when it is not the skin file: "Config.ini" for a skin's entry there.
    std::string file{};
    // N of the section [Image<N>] it is about, 0 for any other: the listing gives the same finding about
    // neighbouring elements in one line.
    int image = 0;
};

struct SkinReport {
    int index = 0; // the skin's section Skin<N> in Config.ini
    skin_entry entry;
    // Those about Config.ini first, then those about the skin file; each in the order of the file's lines,
    // then what the file lacks.
    std::vector<Finding> findings;
};

struct CheckReport {
    std::vector<Finding> config; // about Config.ini itself
    std::vector<SkinReport> skins;

    bool clean() const;
};

// Pictures are taken against `program_dir`, where the program runs.
CheckReport check_skins(const std::filesystem::path& program_dir);

// The listing for the author: each skin with its findings, or that it is clean. The same finding about a
// run of neighbouring elements takes one line that names the first and the last.
std::string describe(const CheckReport& report);

} // namespace skin
