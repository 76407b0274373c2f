// The floor the simulator is measured against: the least a Qt widgets program does to show one frameless
// window of the unit's size (or full screen) and repaint it at a given rate. It writes the same timing trace
// as the simulator, so both are measured the same way.
// Usage: bench_floor [--interval MS] [--size WIDTHxHEIGHT | --fullscreen]

#include "shell/trace.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class Floor : public QWidget {
  public:
    explicit Floor(int interval_ms) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setWindowTitle("Floor");
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this, interval_ms] {
            shell::trace::tick("floor", interval_ms, ++ticks_ * interval_ms);
            toggle();
        });
        timer_.start(interval_ms);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), lit_ ? Qt::black : Qt::white); }
    void keyPressEvent(QKeyEvent*) override { toggle(); }

  private:
    void toggle() {
        lit_ = !lit_;
        update();
    }

    QTimer timer_;
    long long ticks_ = 0;
    bool lit_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::trace::start();
    const QStringList args = QApplication::arguments();
    const auto value = [&](const QString& name, const QString& otherwise) {
        const qsizetype at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : otherwise;
    };
    Floor floor(value("--interval", "310").toInt());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (args.contains("--fullscreen")) {
        floor.setGeometry(screen);
    } else {
        const QStringList size = value("--size", "313x683").split('x');
        floor.setFixedSize(size.value(0).toInt(), size.value(1).toInt());
        floor.move((screen.width() - floor.width()) / 2, 0);
    }
    floor.show();
    return QApplication::exec();
}
