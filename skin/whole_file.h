#pragma once
// Reading a whole file into memory in a way a hostile file system cannot turn into a crash or a stall: a
// named pipe or a device in place of the file is refused without waiting for a writer, a read error is an
// error and not an exception, and no more than max_size bytes are ever held.

#include <cstddef>
#include <filesystem>
#include <string>

namespace skin {

struct WholeFile {
    std::string bytes;
    std::string error;      // empty when the whole file was read; otherwise why not, for a message
    bool too_large = false; // the file is larger than it may be

    explicit operator bool() const { return error.empty(); }
};

WholeFile read_whole_file(const std::filesystem::path& file, std::size_t max_size);

} // namespace skin
