// What a skin whose 104 elements all name one 2000 by 2000 PNG (15 KB on disk, 15 MB decoded) costs to
// apply: decoding the file for every element that names it, as the loader once did, against applying the
// skin, which decodes it once and shares it. Time per application here; the whole process's peak memory for
// each with bench/skin_memory.sh.
// Run from anywhere: build/bench/bench_skin.

#include "lcd/lcd.h"
#include "skin/picture.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int side = 2000;
const skin::skin_entry shared_skin{"Skins\\Shared\\", "Shared", "Skin.ini", "nil"};

// The skin, in a folder of its own that is the current folder while the benchmarks run.
class SharedPictureSkin {
  public:
    SharedPictureSkin()
        : folder_(std::filesystem::temp_directory_path() /
                  ("zendrathon-bench-skin-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_ / "Skins/Shared");
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(QString::fromStdString((folder_ / "Skins/Shared/shared.png").string()));
        std::ofstream ini(folder_ / "Skins/Shared/Skin.ini");
        for (int n = 1; n <= lcd::skin_element_count; ++n)
            ini << "[Image" << n << "]\nFilename=shared.png\nWidth=10\nHeight=10\n";
        std::filesystem::current_path(folder_);
    }
    ~SharedPictureSkin() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SharedPictureSkin(const SharedPictureSkin&) = delete;
    SharedPictureSkin& operator=(const SharedPictureSkin&) = delete;

    std::filesystem::path picture() const { return folder_ / "Skins/Shared/shared.png"; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

SharedPictureSkin* fixture = nullptr;

void report_decoded(benchmark::State& state, std::size_t pictures) {
    state.counters["decoded_MB"] = static_cast<double>(pictures) * side * side * 4 / (1024.0 * 1024.0);
}

// Every element holds a picture of its own, as the window did.
void BM_DecodeForEachElement(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<lcd::Picture> pictures;
        for (int n = 0; n < lcd::skin_element_count; ++n)
            pictures.push_back(skin::load_picture(fixture->picture(), true).picture);
        benchmark::DoNotOptimize(pictures.data());
    }
    report_decoded(state, lcd::skin_element_count);
}
BENCHMARK(BM_DecodeForEachElement)->Unit(benchmark::kMillisecond);

void BM_ApplySkinSharingOnePicture(benchmark::State& state) {
    for (auto _ : state) {
        lcd::Lcd window;
        benchmark::DoNotOptimize(
            skin::Gfx_Init_Skin(window, fixture->folder(), shared_skin, false, 1920, 1080));
    }
    report_decoded(state, 1);
}
BENCHMARK(BM_ApplySkinSharingOnePicture)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SharedPictureSkin skin;
    fixture = &skin;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
