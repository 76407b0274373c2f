// The generator's PNG writer: what the program's picture loader reads back is the picture that was written,
// with or without an alpha channel, at sizes whose rows are not a multiple of anything.

#include "png_file.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage sample(QImage::Format format, int width, int height) {
    QImage picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgba(x * 37 % 256, y * 91 % 256, (x ^ y) * 13 % 256,
                                   format == QImage::Format_RGB32 ? 255 : (x + y) * 29 % 256));
    return picture;
}

TEST(PngFile, ReadsBackAsWritten) {
    const QTemporaryDir dir;
    struct Case {
        QImage::Format written;
        int width, height;
        QImage::Format read;
    };
    for (const Case& c : {Case{QImage::Format_ARGB32, 13, 7, QImage::Format_ARGB32},
                          Case{QImage::Format_RGB32, 5, 11, QImage::Format_RGB32},
                          Case{QImage::Format_ARGB32, 1, 1, QImage::Format_ARGB32}}) {
        const QImage picture = sample(c.written, c.width, c.height);
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(write_png(picture, path));
        QImageReader reader(path);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(back.format(), c.read);
        EXPECT_EQ(back, picture) << c.width << " x " << c.height;
    }
}

TEST(PngFile, ReportsAFileItCannotWrite) {
    EXPECT_FALSE(write_png(sample(QImage::Format_RGB32, 2, 2), QStringLiteral("/nonexistent/folder/a.png")));
}

} // namespace
