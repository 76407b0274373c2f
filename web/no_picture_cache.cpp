// The page keeps no picture cache: the browser caches the files, and decoding them is the browser's work.
// The skin loader is never given a cache here.

#include "skin/picture_cache.h"

namespace skin {

PictureLoad PictureCache::load(const std::filesystem::path& file, bool transparent, std::size_t memory_left) {
    return load_picture(file, transparent, memory_left);
}

} // namespace skin
