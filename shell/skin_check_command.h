#pragma once
// `zendrathon --check-skin`: checks the program folder's Config.ini and skins for a skin's author and prints
// what it finds, before any window exists, so it also runs without a display.

#include <optional>

namespace shell {

// The exit status when the command line asks for the check (0 when nothing is to fix, 1 when something is,
// 2 for a command line it does not understand); nothing when it asks for the program itself.
std::optional<int> run_skin_check_command(int argc, char** argv);

} // namespace shell
