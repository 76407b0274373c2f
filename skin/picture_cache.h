#pragma once
// Decoded pictures kept from one run to the next, so that a start shows its pictures without decoding
// them again: one file in the user's cache folder holding the pixels of the pictures recent runs loaded,
// ready to draw, which the next run maps into memory and uses in place. A picture is taken from it only
// while its file is the very file it was decoded from (same device, inode, size and change times);
// anything else, and a missing, foreign or damaged cache file, means decoding as without the cache.
// Pictures no run has loaded for several saves are let go.

#include "skin/picture.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace skin {

class PictureCache {
  public:
    // Reads `file` when it is a usable cache file.
    explicit PictureCache(std::filesystem::path file);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    // Waits for a save in progress.
    ~PictureCache();

    // load_picture's result for `file`, from the cache when it holds the picture of that very file.
    // Either way the picture is kept for the next save.
    PictureLoad load(const std::filesystem::path& file, bool transparent,
                     std::size_t memory_left = std::numeric_limits<std::size_t>::max());

    // Writes the pictures loaded so far in this run, on a worker thread, when any of them had to be
    // decoded; otherwise the file already holds them. The file is replaced whole, never changed in place,
    // so a run that has the old one mapped keeps reading it.
    void save();
    bool has_unsaved_pictures() const { return decoded_now_; }

    // What the cache holds at most, so a skin of large pictures does not fill the user's disk. The pictures
    // of one run are kept for it up to that much (each file once, however often it is loaded).
    static constexpr std::uint64_t max_pixel_bytes = 64 * 1024 * 1024;
    static constexpr std::uint32_t max_entries = 4096;

    struct Identity {
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modified_ns = 0, changed_ns = 0;
        std::uint32_t transparent = 0;
        bool operator==(const Identity&) const = default;
    };

  private:
    struct Kept {
        Identity identity;
        lcd::Picture picture;
    };
    class Mapping;

    // False when the picture is kept already or there is no room for it.
    bool keep(const Identity& identity, const lcd::Picture& picture);

    std::filesystem::path file_;
    std::shared_ptr<const Mapping> mapping_;
    std::vector<Kept> kept_;
    std::uint64_t kept_bytes_ = 0;
    bool decoded_now_ = false;
    std::thread saving_;
};

} // namespace skin
