/*
 * Maps paths written Windows-style onto the disk. components splits on both separators, and
 * written_path joins the parts literally. resolve_path tries that literal path first, and only
 * then walks the parts one at a time, replacing each missing one with a case-insensitive match
 * from its folder. matches_only_ignoring_case compares the two results.
 */
#include "skin/paths.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace skin {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // Only A-Z are folded; the four-iterator std::equal makes names of different lengths unequal.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return fold(x) == fold(y); });
}

std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                        std::string_view name) {
    std::error_code error;
    // An empty folder is the current folder: the result then stays relative, as the path was given.
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    std::optional<std::string> best;
    // An unreadable folder or a failed step ends the scan with what was found so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string candidate = it->path().filename().string();
        // Keeping the smallest name in byte order makes the choice independent of directory order:
        // with "A.bmp" and "a.bmp" both present, "A.bmp" wins.
        if (same_ignoring_case(candidate, name) && (!best || candidate < *best)) best = std::move(candidate);
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

std::vector<std::string_view> components(std::string_view relative) {
    std::vector<std::string_view> parts;
    while (!relative.empty()) {
        const std::size_t end = relative.find_first_of("\\/");
        const std::string_view part = relative.substr(0, end);
        // Empty parts and "." are skipped but ".." is kept, so "a\\.\\b" gives "a" and "b".
        if (!part.empty() && part != ".") parts.push_back(part);
        relative.remove_prefix(end == std::string_view::npos ? relative.size() : end + 1);
    }
    return parts;
}

} // namespace

std::filesystem::path written_path(const std::filesystem::path& base, std::string_view relative) {
    std::filesystem::path written = base;
    for (const std::string_view part : components(relative))
        written /= std::filesystem::path(std::string(part));
    return written;
}

std::filesystem::path resolve_path(const std::filesystem::path& base, std::string_view relative) {
    // Most paths name their files as the files are named: one look then settles it, where the search
    // below looks at each part in turn.
    std::filesystem::path as_written = written_path(base, relative);
    std::error_code error;
    // An error from exists counts as not found and falls through to the search.
    if (std::filesystem::exists(as_written, error)) return as_written;
    std::filesystem::path result = base;
    bool searching = true;
    for (const std::string_view part : components(relative)) {
        std::filesystem::path written = result / std::filesystem::path(std::string(part));
        // After one part is missing nothing below it can be listed, so later parts are appended
        // unchecked.
        if (!searching || std::filesystem::exists(written, error)) {
            result = std::move(written);
            continue;
        }
        if (auto found = find_ignoring_case(result, part)) {
            result = std::move(*found);
        } else {
            result = std::move(written);
            searching = false;
        }
    }
    return result;
}

bool matches_only_ignoring_case(const std::filesystem::path& base, std::string_view relative) {
    const std::filesystem::path written = written_path(base, relative);
    const std::filesystem::path found = resolve_path(base, relative);
    std::error_code error;
    // A path found as written equals written, and a search that stopped at a missing part does not
    // exist; both give false.
    return found != written && std::filesystem::exists(found, error);
}

} // namespace skin
