#include "skin/picture_cache.h"

#include <QImage>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace skin {

namespace {

// The file: a header, a table of entries, then each picture's premultiplied ARGB pixels, rows without gaps,
// at 16-byte boundaries. In this machine's byte order: the file never leaves it. `version` changes whenever
// what load_picture makes of a file changes, so an older program's pictures are not taken.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t entry_size;
    std::uint32_t count;
    std::uint32_t reserved;
};

struct Entry {
    std::uint64_t device, inode;
    std::int64_t size, modified_ns, changed_ns;
    std::uint32_t transparent, width, height;
    // How many saves in a row have kept this picture without its being loaded.
    std::uint32_t unused_saves;
    std::uint64_t offset;
};

// A picture no run has loaded for this many saves is let go: its file has most likely changed or gone.
constexpr std::uint32_t max_unused_saves = 8;

constexpr std::array<char, 8> magic{'Z', 'D', 'R', 'P', 'I', 'C', 'S', '\n'};
constexpr std::uint32_t version = 1;
constexpr std::uint32_t max_side = 32768;

std::uint64_t pixel_bytes(std::uint64_t width, std::uint64_t height) {
    return width * height * 4;
}

std::uint64_t aligned(std::uint64_t offset) {
    return (offset + 15) & ~std::uint64_t{15};
}

std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::optional<PictureCache::Identity> identity_of(const std::filesystem::path& file, bool transparent) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return PictureCache::Identity{static_cast<std::uint64_t>(info.st_dev),
                                  static_cast<std::uint64_t>(info.st_ino),
                                  static_cast<std::int64_t>(info.st_size),
                                  nanoseconds(info.st_mtim),
                                  nanoseconds(info.st_ctim),
                                  transparent && is_bmp(file) ? 1u : 0u};
}

// The kernel stamps a file's change time from a coarse clock (a tick of a few milliseconds). A file
// changed within the current tick may change again within it and keep the same times: it is not kept
// until the clock has moved on.
bool settled(const PictureCache::Identity& identity) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return identity.changed_ns < nanoseconds(now) && identity.modified_ns < nanoseconds(now);
}

bool write_all(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

struct Saved {
    PictureCache::Identity identity;
    QImage image;
    std::uint32_t unused_saves;
};

void write_file(const std::filesystem::path& file, const std::vector<Saved>& pictures) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return;

    const Header header{magic, version, sizeof(Entry), static_cast<std::uint32_t>(pictures.size()), 0};
    std::vector<Entry> table;
    std::uint64_t offset = aligned(sizeof(Header) + pictures.size() * sizeof(Entry));
    for (const Saved& p : pictures) {
        const auto width = static_cast<std::uint32_t>(p.image.width());
        const auto height = static_cast<std::uint32_t>(p.image.height());
        table.push_back({p.identity.device, p.identity.inode, p.identity.size, p.identity.modified_ns,
                         p.identity.changed_ns, p.identity.transparent, width, height, p.unused_saves,
                         offset});
        offset = aligned(offset + pixel_bytes(width, height));
    }
    bool ok =
        write_all(fd, &header, sizeof header) && write_all(fd, table.data(), table.size() * sizeof(Entry));
    std::uint64_t at = sizeof(Header) + table.size() * sizeof(Entry);
    static constexpr std::array<char, 16> gap{};
    for (std::size_t i = 0; ok && i < pictures.size(); ++i) {
        ok = write_all(fd, gap.data(), table[i].offset - at);
        const QImage& image = pictures[i].image;
        const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
        for (int y = 0; ok && y < image.height(); ++y)
            ok = write_all(fd, image.constScanLine(y), row);
        at = table[i].offset + pixel_bytes(table[i].width, table[i].height);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), file.c_str()) != 0) ::unlink(temporary.c_str());
}

} // namespace

// The cache file mapped into memory, read-only, with its table checked: every picture lies inside the
// file. Pictures taken from it keep it mapped for as long as they live.
class PictureCache::Mapping {
  public:
    static std::shared_ptr<const Mapping> open(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return nullptr;
        struct stat info {};
        void* address = MAP_FAILED;
        const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                           info.st_size >= static_cast<off_t>(sizeof(Header)) &&
                           static_cast<std::uint64_t>(info.st_size) <= max_pixel_bytes + (1 << 20);
        if (plain)
            address = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (address == MAP_FAILED) return nullptr;
        auto mapping = std::shared_ptr<Mapping>(new Mapping(address, static_cast<std::size_t>(info.st_size)));
        return mapping->read_table() ? mapping : nullptr;
    }

    ~Mapping() { ::munmap(address_, size_); }

    // The picture held for `identity`, when the file holds one.
    const Entry* find(const Identity& identity) const {
        const auto at = std::ranges::find(entries_, identity, identity_of_entry);
        return at == entries_.end() ? nullptr : &*at;
    }

    const std::vector<Entry>& entries() const { return entries_; }

    static Identity identity_of_entry(const Entry& e) {
        return {e.device, e.inode, e.size, e.modified_ns, e.changed_ns, e.transparent};
    }

    // The picture of an entry, reading the mapped pixels in place; it keeps the file mapped while it lives.
    static QImage image(const std::shared_ptr<const Mapping>& mapping, const Entry& e) {
        return QImage(
            static_cast<const uchar*>(mapping->address_) + e.offset, static_cast<int>(e.width),
            static_cast<int>(e.height), static_cast<qsizetype>(e.width) * 4,
            QImage::Format_ARGB32_Premultiplied,
            [](void* mapped) { delete static_cast<std::shared_ptr<const Mapping>*>(mapped); },
            new std::shared_ptr<const Mapping>(mapping));
    }

  private:
    Mapping(void* address, std::size_t size) : address_(address), size_(size) {}

    bool read_table() {
        Header header{};
        std::memcpy(&header, address_, sizeof header);
        if (header.magic != magic || header.version != version || header.entry_size != sizeof(Entry) ||
            header.count > max_entries)
            return false;
        const std::uint64_t table_end = sizeof(Header) + std::uint64_t{header.count} * sizeof(Entry);
        if (table_end > size_) return false;
        entries_.resize(header.count);
        std::memcpy(entries_.data(), static_cast<const char*>(address_) + sizeof(Header),
                    entries_.size() * sizeof(Entry));
        return std::ranges::all_of(entries_, [&](const Entry& e) {
            return e.width >= 1 && e.width <= max_side && e.height >= 1 && e.height <= max_side &&
                   e.offset % 16 == 0 && e.offset >= table_end && e.offset <= size_ &&
                   pixel_bytes(e.width, e.height) <= size_ - e.offset;
        });
    }

    void* address_;
    std::size_t size_;
    std::vector<Entry> entries_;
};

PictureCache::PictureCache(std::filesystem::path file)
    : file_(std::move(file)), mapping_(Mapping::open(file_)) {}

PictureCache::~PictureCache() {
    if (saving_.joinable()) saving_.join();
}

PictureLoad PictureCache::load(const std::filesystem::path& file, bool transparent, std::size_t memory_left) {
    const std::optional<Identity> identity = identity_of(file, transparent);
    if (!identity) return load_picture(file, transparent, memory_left);
    const Entry* held = mapping_ ? mapping_->find(*identity) : nullptr;
    if (held && pixel_bytes(held->width, held->height) <= memory_left) {
        PictureLoad load{std::make_shared<const lcd::PictureData>(Mapping::image(mapping_, *held)), {}};
        keep(*identity, load.picture);
        return load;
    }
    PictureLoad load = load_picture(file, transparent, memory_left);
    if (load && settled(*identity) && keep(*identity, load.picture)) decoded_now_ = true;
    return load;
}

bool PictureCache::keep(const Identity& identity, const lcd::Picture& picture) {
    if (std::ranges::any_of(kept_, [&](const Kept& k) { return k.identity == identity; })) return false;
    const QImage& image = picture->image();
    const std::uint64_t bytes =
        pixel_bytes(static_cast<std::uint64_t>(image.width()), static_cast<std::uint64_t>(image.height()));
    if (image.format() != QImage::Format_ARGB32_Premultiplied || kept_bytes_ + bytes > max_pixel_bytes ||
        kept_.size() == max_entries)
        return false;
    kept_bytes_ += bytes;
    kept_.push_back({identity, picture});
    return true;
}

void PictureCache::save() {
    if (!decoded_now_) return;
    decoded_now_ = false;
    // This run's pictures, then the older ones for as long as they fit.
    std::vector<Saved> pictures;
    for (const Kept& k : kept_)
        pictures.push_back({k.identity, k.picture->image(), 0});
    std::uint64_t bytes = kept_bytes_;
    if (mapping_) {
        for (const Entry& e : mapping_->entries()) {
            const Identity identity = Mapping::identity_of_entry(e);
            const std::uint64_t size = pixel_bytes(e.width, e.height);
            if (e.unused_saves >= max_unused_saves || bytes + size > max_pixel_bytes ||
                pictures.size() == max_entries ||
                std::ranges::any_of(pictures, [&](const Saved& s) { return s.identity == identity; }))
                continue;
            bytes += size;
            pictures.push_back({identity, Mapping::image(mapping_, e), e.unused_saves + 1});
        }
    }
    if (saving_.joinable()) saving_.join();
    saving_ = std::thread([file = file_, pictures = std::move(pictures)] { write_file(file, pictures); });
}

} // namespace skin
