// The decoded pictures kept between runs: a later run takes the very pictures an earlier one decoded, never
// those of a file that has changed since, and a damaged cache file only means decoding again.

#include "skin/picture_cache.h"

#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

QImage sample(QColor colour) {
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixelColor(2, 1, QColor(255, 255, 255, 128));
    return image;
}

// Waits until the file system's clock has passed the file's change time: a file changed within the
// current tick of that clock is not kept, since it could change again with the same times.
void settle(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    for (timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
                         (now.tv_sec < info.st_ctim.tv_sec ||
                          (now.tv_sec == info.st_ctim.tv_sec && now.tv_nsec <= info.st_ctim.tv_nsec));)
        ::usleep(500);
}

std::filesystem::path save(const TempFolder& folder, const std::string& name, const QImage& image) {
    const auto file = folder.path() / name;
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    settle(file);
    return file;
}

// One run of the program: loads `files` through a cache read from `cache_file`, then saves it (the
// destructor waits for the save). Returns the pictures and whether any had to be decoded.
struct Loaded {
    std::vector<QImage> pictures;
    bool decoded = false;
};

Loaded run(const std::filesystem::path& cache_file, const std::vector<std::filesystem::path>& files) {
    skin::PictureCache cache(cache_file);
    Loaded result;
    for (const auto& file : files) {
        const skin::PictureLoad load = cache.load(file, false);
        EXPECT_TRUE(load) << file << ": " << load.error;
        result.pictures.push_back(load ? load.picture->image().copy() : QImage());
    }
    result.decoded = cache.has_unsaved_pictures();
    cache.save();
    return result;
}

TEST(PictureCache, ALaterRunTakesThePicturesAnEarlierOneDecoded) {
    TempFolder folder;
    const auto cache_file = folder.path() / "cache" / "pictures";
    const auto red = save(folder, "red.png", sample(Qt::red));
    const auto blue = save(folder, "blue.png", sample(Qt::blue));

    const Loaded first = run(cache_file, {red});
    EXPECT_TRUE(first.decoded);
    const Loaded second = run(cache_file, {red});
    EXPECT_FALSE(second.decoded);
    EXPECT_EQ(second.pictures, first.pictures);
    EXPECT_EQ(second.pictures[0].format(), QImage::Format_ARGB32_Premultiplied);

    // A run that loads other pictures adds them; the earlier ones stay for the run after.
    EXPECT_TRUE(run(cache_file, {blue}).decoded);
    const Loaded fourth = run(cache_file, {red, blue});
    EXPECT_FALSE(fourth.decoded);
    EXPECT_EQ(fourth.pictures[0], first.pictures[0]);
}

TEST(PictureCache, AChangedFileIsDecodedAgain) {
    TempFolder folder;
    const auto cache_file = folder.path() / "pictures";
    const auto picture = save(folder, "a.png", sample(Qt::red));
    run(cache_file, {picture});

    // Same name and size, other pixels; its times are put back to the old ones, so only the change time
    // (which no program can set) tells.
    struct stat before {};
    ASSERT_EQ(::stat(picture.c_str(), &before), 0);
    save(folder, "a.png", sample(Qt::green));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, picture.c_str(), times, 0), 0);
    settle(picture);

    const Loaded after = run(cache_file, {picture});
    EXPECT_TRUE(after.decoded);
    EXPECT_EQ(after.pictures[0].pixelColor(0, 0), QColor(Qt::green));
}

TEST(PictureCache, ADamagedCacheFileMeansDecodingAgain) {
    TempFolder folder;
    const auto picture = save(folder, "a.png", sample(Qt::red));
    const auto good_file = folder.path() / "good";
    const QImage expected = run(good_file, {picture}).pictures[0];
    std::string good;
    {
        std::ifstream in(good_file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(good.size(), 100u);

    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string bad_offset = good, huge_width = good, bad_magic = good;
    bad_magic[0] = 'X';
    // The first entry follows the 24-byte header; its offset is its last 8 bytes, its width at byte 44.
    bad_offset[24 + 56] = '\x7f';
    huge_width[24 + 44] = '\xff';
    huge_width[24 + 45] = '\xff';
    for (const Damage& d : {Damage{"empty", ""}, Damage{"cut short", good.substr(0, good.size() - 10)},
                            Damage{"header only", good.substr(0, 24)}, Damage{"foreign", bad_magic},
                            Damage{"picture outside the file", bad_offset}, Damage{"huge picture", huge_width}}) {
        const auto file = folder.write(std::string("damaged-") + d.what, d.bytes);
        const Loaded damaged = run(file, {picture});
        EXPECT_TRUE(damaged.decoded) << d.what;
        EXPECT_EQ(damaged.pictures[0], expected) << d.what;
    }
}

} // namespace
