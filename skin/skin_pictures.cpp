#include "skin/skin_pictures.h"

#include <string>

#include <sys/stat.h>

namespace skin {

const PictureLoad& SkinPictures::load(const std::filesystem::path& file, bool transparent) {
    // Another spelling of the same file ("./a.png", a link, another letter case resolved to it) is the same
    // picture: the file is known by its device and inode, or, when it cannot be found, by its path.
    struct stat info {};
    Identity same = ::stat(file.c_str(), &info) == 0 ? Identity{info.st_dev, info.st_ino, {}}
                                                     : Identity{0, 0, file.lexically_normal()};
    const auto [at, fresh] = loaded_.try_emplace({std::move(same), transparent && is_bmp(file)});
    PictureLoad& load = at->second;
    if (!fresh) return load;

    load = load_picture(file, transparent, picture_budget - used_);
    if (load) {
        used_ += static_cast<std::size_t>(load.picture->image().sizeInBytes());
    } else {
        if (load.over_budget)
            load.error +=
                " of the " + std::to_string(picture_budget >> 20) + " MB a skin's pictures may take";
        if (report_) report_(file, load);
    }
    return load;
}

} // namespace skin
