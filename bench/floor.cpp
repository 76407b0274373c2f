// The floor the simulator is measured against: the least a Qt widgets program does to show one frameless
// window of the unit's size (or full screen) and repaint it at a given rate. It writes the same timing trace
// as the simulator, so both are measured the same way.
//
// Bare, it only fills its window. The start-up floors add the work that no simulator of a skin the user may
// replace can skip, all of it before the window shows:
// - --skin FILE: decodes, with QImage, every picture file the skin description FILE names, each once, and
//   paints the first of them (the lit unit);
// - --splash FOLDER: decodes every picture file in FOLDER and each --picture FILE (the splash screen's), and
//   paints the first with one line of text over it in the application's default font.
// Usage: bench_floor [--interval MS] [--size WIDTHxHEIGHT | --fullscreen] [--skin FILE]
//                    [--splash FOLDER [--picture FILE]...]

#include "shell/trace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

// The picture files a skin description names: the values of its Filename, BackdropFile and LogoFile keys,
// relative to its folder, "nil" meaning none.
QStringList skin_pictures(const QString& skin_file) {
    QFile file(skin_file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QDir folder = QFileInfo(skin_file).dir();
    QStringList names;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed().replace('\\', '/');
        if ((key == "filename" || key == "backdropfile" || key == "logofile") &&
            value.compare("nil", Qt::CaseInsensitive) != 0) {
            const QString name = folder.filePath(value);
            if (!names.contains(name)) names.append(name);
        }
    }
    return names;
}

std::vector<QImage> decode(const QStringList& files) {
    std::vector<QImage> pictures;
    for (const QString& name : files)
        pictures.emplace_back(name);
    return pictures;
}

class Floor : public QWidget {
  public:
    Floor(int interval_ms, QImage picture, QString text)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(std::move(picture)),
          text_(std::move(text)) {
        setWindowTitle("Floor");
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this, interval_ms] {
            shell::trace::tick("floor", interval_ms, ++ticks_ * interval_ms);
            toggle();
        });
        timer_.start(interval_ms);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), lit_ ? Qt::black : Qt::white);
        painter.drawImage(0, 0, picture_);
        if (!text_.isEmpty()) painter.drawText(rect(), Qt::AlignCenter, text_);
    }
    void keyPressEvent(QKeyEvent*) override { toggle(); }

  private:
    void toggle() {
        lit_ = !lit_;
        update();
    }

    QImage picture_;
    QString text_;
    QTimer timer_;
    long long ticks_ = 0;
    bool lit_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::trace::start();
    const QStringList args = QApplication::arguments();
    const auto value = [&](const QString& name, const QString& otherwise = {}) {
        const qsizetype at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args[at + 1] : otherwise;
    };

    QStringList files;
    if (args.contains("--skin")) files = skin_pictures(value("--skin"));
    QString text;
    if (args.contains("--splash")) {
        const QDir folder(value("--splash"));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            files.append(folder.filePath(name));
        for (qsizetype i = 1; i + 1 < args.size(); ++i)
            if (args[i] == "--picture") files.append(args[i + 1]);
        text = "One line of text in the default font";
    }
    const std::vector<QImage> pictures = decode(files);

    Floor floor(value("--interval", "310").toInt(), pictures.empty() ? QImage() : pictures.front(), text);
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
