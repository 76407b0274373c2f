// What drawing the main window costs, on the shipped skins: composing a whole frame with every segment lit,
// composing again what one game tick changed, and rebuilding the shaped window's mask.
// Run from anywhere: build/bench/bench_frame (it finds the program folder beside the benchmarks).

#include "frame/game_menu_picture.h"
#include "frame/screen_frame.h"
#include "lcd/lcd.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using lcd::ElementId;

struct Skinned {
    lcd::Lcd window;
    skin::SkinLook look;
};

Skinned skinned(int skin_index, bool fullscreen) {
    Skinned s;
    frame::give_game_menu_picture(s.window);
    const auto list = skin::read_skin_list(".");
    s.look = *skin::Gfx_Init_Skin(s.window, ".", list->entry(skin_index), fullscreen, 1920, 1080).look;
    return s;
}

void BM_ComposeWholeFrameAllLit(benchmark::State& state) {
    Skinned s = skinned(static_cast<int>(state.range(0)), state.range(1) != 0);
    s.window.Vid_Show_All(true);
    frame::ScreenFrame frame;
    for (auto _ : state) {
        frame.set_look(s.look, s.window);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
}
BENCHMARK(BM_ComposeWholeFrameAllLit)->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// A tick of play: the hero steps, an item moves down a lane, the figure changes pose, the score changes.
void BM_RepaintOneGameTick(benchmark::State& state) {
    Skinned s = skinned(static_cast<int>(state.range(0)), false);
    lcd::Lcd& w = s.window;
    w.Vid_Show_All(false);
    w.show(ElementId::im_panel_game_a, true);
    frame::ScreenFrame frame;
    frame.set_look(s.look, w);
    int step = 0;
    for (auto _ : state) {
        const int lane = step % 3 + 1, item = step % 6 + 1;
        w.Vid_Show_All_Hero(false);
        w.Vid_Show_Hero(lane, 1);
        w.Vid_Show_All_Item(false);
        w.show(*w.item_elements[lane][item], true);
        w.Vid_Show_Item_Top(step % 10 + 1);
        w.Vid_Show_Panel_Score(step * 10 % 10000, true);
        benchmark::DoNotOptimize(frame.update(w));
        ++step;
    }
}
BENCHMARK(BM_RepaintOneGameTick)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A change of the see-through pixels: the whole frame composed again with its shape.
void BM_ComposeWithShape(benchmark::State& state) {
    Skinned s = skinned(static_cast<int>(state.range(0)), false);
    frame::ScreenFrame frame;
    for (auto _ : state) {
        frame.set_look(s.look, s.window);
        benchmark::DoNotOptimize(frame.shape().data());
    }
}
BENCHMARK(BM_ComposeWithShape)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::filesystem::current_path(std::filesystem::path(argv[0]).parent_path() / ".." / "program");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
