/*
 * Checks load_picture. The extension picks the decoder in any letter case. Transparency comes from
 * a PNG's own alpha, never from a JPEG, and for a BMP from its ground colour when asked. Missing,
 * mismatched, damaged or truncated files give a failed load with a non-empty error, and
 * placeholder_picture gives a fixed small picture.
 */
#include "shell/qt_image.h"
#include "skin/picture.h"

#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// A 4 by 2 picture: the bottom row is the ground colour (blue) apart from one red pixel; the top row
// holds a green, a half-transparent white and two more ground pixels.
QImage sample() {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    image.setPixelColor(1, 1, QColor(255, 0, 0));
    image.setPixelColor(0, 0, QColor(0, 255, 0));
    image.setPixelColor(1, 0, QColor(255, 255, 255, 128));
    return image;
}

std::filesystem::path save(const TempFolder& folder, const std::string& name, const QImage& image,
                           const char* format) {
    const auto file = folder.path() / name;
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), format)) << name;
    return file;
}

QColor pixel(const skin::PictureLoad& load, int x, int y) {
    // fromRgba keeps the alpha, so the tests can check transparency as well as colour.
    return QColor::fromRgba(shell::qimage_of(load.picture).pixel(x, y));
}

TEST(Picture, TransparencyFollowsTheFormatAndTheElement) {
    TempFolder folder;
    const auto png = save(folder, "a.png", sample(), "PNG");
    // Saved as RGB888, the BMP carries no alpha of its own, so any transparency must come from its
    // ground colour.
    const auto bmp = save(folder, "a.bmp", sample().convertToFormat(QImage::Format_RGB888), "BMP");
    const auto jpg = save(folder, "a.jpg", QImage(8, 8, QImage::Format_RGB32), "JPG");

    for (bool transparent : {false, true}) {
        const auto p = skin::load_picture(png, transparent);
        ASSERT_TRUE(p) << p.error;
        // Even with transparent set, the PNG's blue ground pixel stays opaque, so no ground colour
        // is removed from a PNG.
        EXPECT_EQ(pixel(p, 0, 1).alpha(), 255) << "a PNG keeps its own alpha only";
        EXPECT_NEAR(pixel(p, 1, 0).alpha(), 128, 1);

        const auto j = skin::load_picture(jpg, transparent);
        ASSERT_TRUE(j) << j.error;
        // Dropping the alpha through RGB32 and restoring it changes nothing only if every pixel
        // was already fully opaque.
        EXPECT_TRUE(shell::qimage_of(j.picture).convertToFormat(QImage::Format_ARGB32) ==
                    shell::qimage_of(j.picture)
                        .convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_ARGB32))
            << "a JPEG is opaque";
    }

    const auto keyed = skin::load_picture(bmp, true);
    ASSERT_TRUE(keyed) << keyed.error;
    // Every blue pixel becomes fully transparent, including the top-row one at (3, 0), while the
    // red and green pixels keep their colour.
    for (auto [x, y] : {std::pair{0, 1}, {2, 1}, {3, 0}})
        EXPECT_EQ(pixel(keyed, x, y).alpha(), 0) << x << "," << y;
    EXPECT_EQ(pixel(keyed, 1, 1), QColor(255, 0, 0));
    EXPECT_EQ(pixel(keyed, 0, 0), QColor(0, 255, 0));

    // Without the transparent flag, the same BMP keeps its ground colour opaque.
    const auto opaque = skin::load_picture(bmp, false);
    ASSERT_TRUE(opaque) << opaque.error;
    EXPECT_EQ(pixel(opaque, 0, 1), QColor(0, 0, 255));
    EXPECT_EQ(pixel(opaque, 3, 0), QColor(0, 0, 255));
}

TEST(Picture, ExtensionDecidesTheFormatInAnyLetterCase) {
    TempFolder folder;
    const auto upper = save(folder, "UPPER.PNG", sample(), "PNG");
    // The longer .Jpeg spelling is accepted as a JPEG too.
    const auto jpeg = save(folder, "photo.Jpeg", QImage(4, 4, QImage::Format_RGB32), "JPG");
    EXPECT_TRUE(skin::load_picture(upper, true));
    EXPECT_TRUE(skin::load_picture(jpeg, true));
}

TEST(Picture, UnusableFilesGiveAnError) {
    TempFolder folder;
    // A GIF name is refused even with PNG content, and content that differs from what the
    // extension names is refused as well.
    const struct {
        const char* name;
        std::filesystem::path file;
    } cases[] = {
        {"missing", folder.path() / "missing.png"},
        {"unknown extension", save(folder, "a.gif", sample(), "PNG")},
        {"BMP content under a PNG name", save(folder, "b.png", sample(), "BMP")},
        {"damaged", folder.write("c.bmp", "BM not really a bitmap")},
        {"empty", folder.write("d.jpg", "")},
        {"a folder", folder.path() / "sub.png"},
    };
    // The folder is made after the table, which needs only its path.
    std::filesystem::create_directory(folder.path() / "sub.png");
    for (const auto& c : cases) {
        const auto load = skin::load_picture(c.file, true);
        EXPECT_FALSE(load) << c.name;
        EXPECT_FALSE(load.error.empty()) << c.name;
    }
}

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The decoders make up what a cut-off BMP or JPEG lacks and report success; the picture must still count
// as damaged. Bytes after the end of the data are harmless.
TEST(Picture, PicturesCutShortGiveAnErrorAndTrailingBytesDoNot) {
    TempFolder folder;
    // The channels stay within 0 to 255: x * 6 reaches 234 and y * 8 reaches 232.
    QImage photo(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    // The indexed and one-bit variants put palette BMPs through the same cuts.
    const struct {
        const char* name;
        QImage image;
        const char* format;
    } pictures[] = {
        {"a.bmp", photo, "BMP"},
        {"b.bmp", photo.convertToFormat(QImage::Format_Indexed8), "BMP"},
        {"c.bmp", photo.convertToFormat(QImage::Format_Mono), "BMP"},
        {"d.jpg", photo, "JPG"},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const std::string whole = read_all(save(folder, p.name, p.image, p.format));
        // Keeping half or nine tenths of the bytes, or all but the last byte, must each fail,
        // while 100 NUL bytes past the end must still load.
        for (const double kept : {0.5, 0.9}) {
            const auto cut = folder.write(std::string("cut_") + p.name,
                                          whole.substr(0, static_cast<std::size_t>(whole.size() * kept)));
            EXPECT_FALSE(skin::load_picture(cut, false)) << "kept " << kept;
        }
        const auto cut = folder.write(std::string("last_byte_") + p.name, whole.substr(0, whole.size() - 1));
        EXPECT_FALSE(skin::load_picture(cut, false)) << "one byte short";
        const auto padded = folder.write(std::string("padded_") + p.name, whole + std::string(100, '\0'));
        EXPECT_TRUE(skin::load_picture(padded, false));
    }
}

TEST(Picture, PlaceholderIsARedSquareWithABlackBorder) {
    const QImage image = shell::qimage_of(skin::placeholder_picture()).copy();
    ASSERT_EQ(image.size(), QSize(10, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // A one-pixel black border surrounds an 8 by 8 red inside.
            const bool border = x == 0 || y == 0 || x == 9 || y == 9;
            EXPECT_EQ(QColor::fromRgba(image.pixel(x, y)), border ? QColor(0, 0, 0) : QColor(255, 0, 0))
                << x << "," << y;
        }
}

} // namespace
