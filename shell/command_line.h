#pragma once
// The command line: the program takes no arguments, apart from a few that answer before any window exists
// and so also work without a display: --help (-h), --version, and --check-skin, which checks the program
// folder's Config.ini and skins for a skin's author.

#include <optional>

namespace shell {

// The exit status when the command line asks for an answer rather than the program: 0 after the usage or
// the version; 0 or 1 after the skin check (1 when something is to fix); 2 for a command line the program
// does not understand. Nothing when it asks for the program itself.
std::optional<int> run_command_line(int argc, char** argv);

} // namespace shell
