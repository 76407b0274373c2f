/*
 * Moves the process into the folder of its own executable, found through the Linux /proc/self/exe
 * link. Each step reports its failure on standard error and returns false instead of throwing,
 * since the error_code overloads are used.
 */
#include "shell/program_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace shell {

bool enter_program_folder() {
    std::error_code error;
    // The executable itself, whatever path or link it was started by.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "zendrathon: cannot find the program's folder (/proc/self/exe): %s\n",
                     error.message().c_str());
        return false;
    }
    std::filesystem::current_path(executable.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "zendrathon: cannot work in the program's folder %s: %s\n",
                     executable.parent_path().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

} // namespace shell
