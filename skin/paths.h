#pragma once
// Paths written in configuration values, as authored on Windows: a backslash separates folders like a
// slash does, and letter case may differ from the files on disk.

#include <filesystem>
#include <string_view>

namespace skin {

// The file or folder that `relative` names below `base` (an empty base is the current folder). Each component
// that does not exist as written is matched against the folder's entries without regard to ASCII case (the
// first match in name order wins); once one cannot be found, the rest is appended as written. Empty
// components and "." are skipped, so a path made only of separators, such as the "\" of an empty skin folder,
// names `base` itself and never the root of the file system.
std::filesystem::path resolve_path(const std::filesystem::path& base, std::string_view relative);

// `relative` below `base` as written, with no look at the disk: its components (as resolve_path takes them)
// joined by the system's separator.
std::filesystem::path written_path(const std::filesystem::path& base, std::string_view relative);

// Whether resolve_path finds an existing file or folder for `relative` only by ignoring letter case: the
// program copes, but the skin's author will want to write the name as it is on disk.
bool matches_only_ignoring_case(const std::filesystem::path& base, std::string_view relative);

} // namespace skin
