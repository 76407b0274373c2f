/*
 * Builds mono 16-bit PCM WAV files in memory, reads such files back, and supplies the throwaway
 * install folder, environment overrides and disk-output capture that the sound tests share.
 * constant_wav and delayed_wav write a fixed 44-byte header followed by little-endian samples, and
 * read_wav parses files at those same fixed offsets. TempFolder owns a fresh directory under the
 * system temp path and removes it on destruction; put_sample writes into its Sound subfolder.
 * DiskCapture sets SDL_AUDIODRIVER and SDL_DISKAUDIOFILE through its two ScopedEnv members for its
 * own lifetime, so it is created before the sound output starts. Its output and wait_written then
 * read the raw file that SDL fills.
 */
#include "sound_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>

#include <sys/stat.h>

namespace sound_test {

namespace {

// Writes the low byte first, the little-endian order WAV fields use: 44100 (0xAC44) comes out as
// 0x44 then 0xAC.
void put_u16(std::string& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xff));
    bytes.push_back(static_cast<char>(value >> 8));
}

// Writes the low half first, so all four bytes come out little-endian.
void put_u32(std::string& bytes, std::uint32_t value) {
    put_u16(bytes, static_cast<std::uint16_t>(value & 0xffff));
    put_u16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// A file that cannot be opened yields an empty string rather than an error.
std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The recorded output may be empty, and memcpy must not be given the null data of an empty vector.
std::vector<std::int16_t> samples_from(std::string_view bytes) {
    // Dividing by two drops an odd trailing byte.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Builds the value from the highest byte down, so each shift leaves the next lower byte at the
// bottom: bytes 44 AC 00 00 give 0x0000AC44 = 44100. at() throws when fewer than four bytes
// remain.
std::uint32_t get_u32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

std::uint16_t get_u16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                      static_cast<unsigned char>(bytes.at(at + 1)) << 8);
}

} // namespace

std::string constant_wav(std::int16_t level, int frames) {
    return delayed_wav(0, level, frames);
}

// Size fields count bytes at 2 bytes per mono 16-bit frame. For 100 frames the data size is 200
// and the RIFF size is 236: the 36 header bytes after that field plus the data.
std::string delayed_wav(int silent_frames, std::int16_t level, int frames) {
    const int all_frames = silent_frames + frames;
    std::string bytes = "RIFF";
    put_u32(bytes, 36 + all_frames * 2);
    bytes += "WAVEfmt ";
    put_u32(bytes, 16);
    // PCM format 1 and one channel, then a byte rate of 22050 frames times 2 bytes, a block align
    // of 2 and 16 bits.
    put_u16(bytes, 1);
    put_u16(bytes, 1);
    put_u32(bytes, 22050);
    put_u32(bytes, 44100);
    put_u16(bytes, 2);
    put_u16(bytes, 16);
    bytes += "data";
    put_u32(bytes, all_frames * 2);
    // Casting the signed level to uint16_t keeps its two's-complement bits, so a negative level is
    // written as the same 16-bit value.
    for (int i = 0; i < all_frames; ++i)
        put_u16(bytes, static_cast<std::uint16_t>(i < silent_frames ? 0 : level));
    return bytes;
}

Wav read_wav(const std::filesystem::path& file) {
    const std::string bytes = read_all(file);
    Wav wav{};
    // Accepts only the fixed layout the generator writes: RIFF, WAVEfmt at 8, data at 36 and
    // format 1 at 20. Anything else marks the test failed and returns a zeroed Wav.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0 || get_u16(bytes, 20) != 1) {
        ADD_FAILURE() << file << " is not a plain PCM WAV";
        return wav;
    }
    wav.channels = static_cast<std::int16_t>(get_u16(bytes, 22));
    wav.rate = static_cast<std::int32_t>(get_u32(bytes, 24));
    wav.bits = static_cast<std::int16_t>(get_u16(bytes, 34));
    // A data size larger than the bytes present is clamped to what the file holds, so a truncated
    // file yields the frames it has.
    const std::size_t data_bytes = std::min<std::size_t>(get_u32(bytes, 40), bytes.size() - 44);
    wav.frames = samples_from(std::string_view(bytes).substr(44, data_bytes));
    return wav;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is kept in a
    // writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zendrathon-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::put_sample(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(path_ / "Sound");
    std::ofstream(path_ / "Sound" / name, std::ios::binary) << bytes;
}

void TempFolder::put_all_samples(int frames) const {
    for (core::Sample sample : all_samples)
        put_sample(sample_file(sample), constant_wav(sample_level(sample), frames));
}

// Each sample gets its own level, 1000 apart. start leaves the switch and takes the 5000 below.
std::int16_t sample_level(core::Sample sample) {
    switch (sample) {
    case core::Sample::gameover:
        return 1000;
    case core::Sample::got:
        return 2000;
    case core::Sample::miss:
        return 3000;
    case core::Sample::move:
        return 4000;
    case core::Sample::start:
        break;
    }
    return 5000;
}

const char* sample_file(core::Sample sample) {
    // The names are literals, so each view ends in a NUL.
    return core::sample_files[static_cast<std::size_t>(sample)].data();
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // A later setenv may invalidate the pointer getenv returns, so the old value is copied before
    // it is overwritten.
    const char* old = std::getenv(name);
    had_value_ = old != nullptr;
    if (had_value_) old_value_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    // A variable that was unset before is removed again rather than left set to an empty value.
    if (had_value_)
        setenv(name_.c_str(), old_value_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

// file_ is declared before target_, so it is initialised first and target_ can use it.
DiskCapture::DiskCapture(const TempFolder& folder)
    : file_(folder.path() / "output.raw"), driver_("SDL_AUDIODRIVER", "disk"),
      target_("SDL_DISKAUDIOFILE", file_.string()) {}

std::vector<std::int16_t> DiskCapture::output() const {
    return samples_from(read_all(file_));
}

bool DiskCapture::wait_written(std::chrono::milliseconds span) const {
    // The sound output mixes 512 stereo frames of 16 bits at a time at 22050 Hz, and SDL writes them through
    // a stdio buffer, of the file's block size. A sample started now begins at the latest with the buffer
    // after the one being mixed, and the file's size may lag what was written by a stdio buffer: past both,
    // `span` more is needed.
    constexpr std::uintmax_t bytes_per_second = 22050 * 2 * 2;
    constexpr std::uintmax_t mix_buffer = 512 * 2 * 2;
    struct stat info {};
    // Takes the stdio buffer size from the file's block size, and falls back to BUFSIZ while the
    // file does not exist yet.
    const std::uintmax_t file_buffer = ::stat(file_.c_str(), &info) == 0 && info.st_blksize > 0
                                           ? static_cast<std::uintmax_t>(info.st_blksize)
                                           : BUFSIZ;
    // A missing file counts as zero bytes, so the wait can start before SDL has created the file.
    const auto size = [this] {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file_, error);
        return error ? 0 : bytes;
    };
    // The goal is measured from the size at the call. 100 ms is 88200 * 100 / 1000 = 8820 bytes,
    // plus 2048 for one mix buffer and one file block.
    const std::uintmax_t wanted = size() + file_buffer + mix_buffer +
                                  bytes_per_second * static_cast<std::uintmax_t>(span.count()) / 1000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 5 ms and gives up after 10 s, so a stalled output fails the test instead of
    // hanging it.
    while (size() < wanted) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int peak(const std::vector<std::int16_t>& output) {
    int highest = 0;
    // Widening to int before abs keeps -32768 from overflowing, and abs lets negative levels count
    // as well.
    for (std::int16_t value : output)
        highest = std::max(highest, std::abs(static_cast<int>(value)));
    return highest;
}

} // namespace sound_test
