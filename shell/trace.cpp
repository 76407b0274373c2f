#include "shell/trace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

#include <unistd.h>

namespace shell::trace {
namespace {

std::FILE* file = nullptr;
// When the program's own code began, taken before anything else runs.
const std::int64_t main_began_ns = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}();

std::int64_t monotonic_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// Sees every event before its receiver does. A paint is recorded once the event that caused it has been
// handled completely, since the window's picture goes to the display after its widgets have painted.
class Watcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) key(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::Paint && receiver->isWidgetType())
            painted(static_cast<QWidget*>(receiver)->window());
        return false;
    }

  private:
    void key(const QKeyEvent* event) {
        // A press travels from the window to the focused widget and up its parents: one line per press.
        if (event->timestamp() == last_key_time_) return;
        last_key_time_ = event->timestamp();
        std::fprintf(file, "%lld %s %llu %d\n", static_cast<long long>(monotonic_ns()),
                     event->isAutoRepeat() ? "repeat" : "key",
                     static_cast<unsigned long long>(event->timestamp()), event->key());
    }

    void painted(QWidget* window) {
        for (const QPointer<QWidget>& w : pending_)
            if (w == window) return;
        pending_.emplace_back(window);
        QMetaObject::invokeMethod(
            this,
            [this, w = QPointer<QWidget>(window)] {
                std::erase(pending_, w);
                if (!w) return;
                std::fprintf(file, "%lld paint %s\n", static_cast<long long>(monotonic_ns()),
                             qUtf8Printable(w->windowTitle()));
            },
            Qt::QueuedConnection);
    }

    quint64 last_key_time_ = 0;
    std::vector<QPointer<QWidget>> pending_;
};

// The audio thread's lines go to the file in one write(2) each, past stdio's lock: the main thread may hold
// that lock while it waits for the processor, and the audio thread would wait with it. Each write lands
// whole, after everything written before it.
class OutputLines final : public sound::OutputTrace {
  public:
    void output(int rate, int frames) override {
        write_line("%lld output %d %d\n", static_cast<long long>(monotonic_ns()), rate, frames);
    }
    void asked(core::Sample sample, long play, std::int64_t ns) override {
        std::fprintf(file, "%lld sample %s %ld\n", static_cast<long long>(ns), name(sample), play);
    }
    void sounded(long play, std::int64_t ns) override {
        write_line("%lld sound %ld\n", static_cast<long long>(ns), play);
    }

  private:
    static const char* name(core::Sample sample) {
        switch (sample) {
        case core::Sample::gameover:
            return "gameover";
        case core::Sample::got:
            return "got";
        case core::Sample::miss:
            return "miss";
        case core::Sample::move:
            return "move";
        case core::Sample::start:
            break;
        }
        return "start";
    }

    template <typename... Values> static void write_line(const char* format, Values... values) {
        char line[80];
        const int length = std::snprintf(line, sizeof line, format, values...);
        if (length <= 0 || length >= static_cast<int>(sizeof line)) return;
        // A line the file does not take is lost, as with stdio.
        [[maybe_unused]] const ssize_t written =
            ::write(fileno(file), line, static_cast<std::size_t>(length));
    }
};

} // namespace

void start() {
    const QByteArray name = qgetenv("ZENDRATHON_TRACE");
    if (name.isEmpty() || file) return;
    file = std::fopen(name.constData(), "w");
    if (!file) return;
    // Whole lines, so a reader polling the file while the program runs never sees half of one.
    std::setvbuf(file, nullptr, _IOLBF, 1024);
    std::fprintf(file, "%lld step main\n", static_cast<long long>(main_began_ns));
    step("application");
    qApp->installEventFilter(new Watcher(qApp));
}

bool on() {
    return file != nullptr;
}

void tick(std::string_view timer, int interval_ms, std::int64_t due_ms) {
    if (!file) return;
    std::fprintf(file, "%lld tick %.*s %d %lld\n", static_cast<long long>(monotonic_ns()),
                 static_cast<int>(timer.size()), timer.data(), interval_ms, static_cast<long long>(due_ms));
}

void step(std::string_view name) {
    if (!file) return;
    std::fprintf(file, "%lld step %.*s\n", static_cast<long long>(monotonic_ns()),
                 static_cast<int>(name.size()), name.data());
}

sound::OutputTrace* output_trace() {
    static OutputLines lines;
    return file ? &lines : nullptr;
}

void button(int button, std::string_view what, int mode, int hero_pos) {
    if (!file) return;
    std::fprintf(file, "%lld button %d %.*s %d %d\n", static_cast<long long>(monotonic_ns()), button,
                 static_cast<int>(what.size()), what.data(), mode, hero_pos);
}

} // namespace shell::trace
