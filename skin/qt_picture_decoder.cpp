// The desktop's picture decoder: Qt's image readers.

#include "skin/picture_decoder.h"
#include "skin/skin_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace skin {
namespace {

const char* reader_format(PictureFormat f) {
    switch (f) {
    case PictureFormat::bmp:
        return "bmp";
    case PictureFormat::png:
        return "png";
    default:
        return "jpeg";
    }
}

// Standard error while one file is decoded. libpng writes its errors there itself ("libpng error: Not a
// PNG file", "libpng error: IHDR: CRC error"), naming no file and saying more than the decoder's own reason;
// they become part of the reason the file cannot be used, which is told with the file's name.
class DecoderOutput {
  public:
    DecoderOutput() {
        std::fflush(stderr);
        capture_ = memfd_create("decoder output", MFD_CLOEXEC);
        saved_ = capture_ < 0 ? -1 : dup(STDERR_FILENO);
        if (saved_ >= 0 && dup2(capture_, STDERR_FILENO) < 0) restore();
    }
    ~DecoderOutput() {
        restore();
        if (capture_ >= 0) close(capture_);
    }
    DecoderOutput(const DecoderOutput&) = delete;
    DecoderOutput& operator=(const DecoderOutput&) = delete;

    // Each line written meanwhile, once, after "; ".
    std::string said() {
        restore();
        if (capture_ < 0) return {};
        char buffer[2048];
        const ssize_t size = pread(capture_, buffer, sizeof buffer, 0);
        std::vector<std::string_view> lines;
        std::string out;
        for (std::string_view text(buffer, size > 0 ? static_cast<std::size_t>(size) : 0); !text.empty();) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            if (line.empty() || std::ranges::find(lines, line) != lines.end()) continue;
            lines.push_back(line);
            out += "; " + std::string(line);
        }
        return out;
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    int capture_ = -1;
    int saved_ = -1;
};

// Reads through a buffer over the bytes, by the format named, never by the content. What a picture may
// take is the skin's budget, the program's own limit: Qt's smaller default (128 MB) would refuse a picture
// the budget has room for.
template <typename Read> auto with_reader(std::span<const char> bytes, PictureFormat format, Read read) {
    QImageReader::setAllocationLimit(static_cast<int>(picture_budget >> 20));
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, reader_format(format));
    reader.setDecideFormatFromContent(false);
    return read(reader);
}

} // namespace

std::optional<PictureSize> picture_size(const std::filesystem::path&, std::span<const char> bytes,
                                        PictureFormat format) {
    return with_reader(bytes, format, [](QImageReader& reader) -> std::optional<PictureSize> {
        // A header the decoder cannot read is told again by the decoding that follows.
        DecoderOutput quiet;
        const QSize size = reader.size();
        if (!size.isValid()) return std::nullopt;
        return PictureSize{size.width(), size.height()};
    });
}

DecodedPicture decode_picture(const std::filesystem::path&, std::span<const char> bytes,
                              PictureFormat format) {
    return with_reader(bytes, format, [](QImageReader& reader) {
        DecodedPicture decoded;
        DecoderOutput decoder;
        // The header first, as the size was read: libpng tells a broken header then, not again on reading.
        reader.size();
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            decoded.error = reader.errorString().toStdString() + decoder.said();
            return decoded;
        }
        decoded.width = image.width();
        decoded.height = image.height();
        decoded.pixels.resize(static_cast<std::size_t>(image.width()) *
                              static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(decoded.pixels.data() +
                            static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()),
                        image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
        return decoded;
    });
}

} // namespace skin
