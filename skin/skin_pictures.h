#pragma once
// The pictures of one skin, each file decoded once and shared by every element that names it, within a
// memory budget for the whole skin. A small picture named by all 104 elements then costs its decoded size
// once, and a skin naming more or larger pictures than fit still starts: the pictures past the budget are
// left undecoded.

#include "skin/picture.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include <sys/types.h>

namespace skin {

// What one skin's pictures may take together once decoded; the unit's composed frame gets as much.
inline constexpr std::size_t picture_budget = 256 * 1024 * 1024;

class SkinPictures {
  public:
    // Told once for each file that gives no picture.
    using Report = std::function<void(const std::filesystem::path& file, const PictureLoad& load)>;
    explicit SkinPictures(Report report = {}) : report_(std::move(report)) {}

    // The picture in `file` as load_picture gives it, or why there is none: over_budget when the pictures
    // taken so far leave too little for it.
    const PictureLoad& load(const std::filesystem::path& file, bool transparent);

  private:
    Report report_;
    using Identity = std::tuple<dev_t, ino_t, std::filesystem::path>;
    std::map<std::pair<Identity, bool>, PictureLoad> loaded_;
    std::size_t used_ = 0;
};

} // namespace skin
