#include "skin/skin_pictures.h"

#include <string>
#include <system_error>

namespace skin {

const PictureLoad& SkinPictures::load(const std::filesystem::path& file, bool transparent) {
    // Another spelling of the same file ("./a.png", a link) is the same picture.
    std::error_code error;
    std::filesystem::path same = std::filesystem::weakly_canonical(file, error);
    if (error) same = file.lexically_normal();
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
