#pragma once
// Real-window checks: the built program runs on an X display (Xvfb, started by ctest) with a settings
// folder of its own, driven by real pointer and key events from xdotool and watched through screenshots.
// A plain window of one colour lies under it, so what passes through the unit's see-through pixels shows.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace desktop {

// A full-screen window of one colour that records where the left button went down on it.
class Underlay : public QWidget {
  public:
    explicit Underlay(QColor colour);
    std::vector<QPoint> presses;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class Desktop : public testing::Test {
  public:
    static QString program_dir();

  protected:
    Desktop();
    ~Desktop() override;

    // Writes the settings file the program will find, one "Name=value" per line.
    void store(const QStringList& values);
    QString stored() const;
    // Starts the program from its folder and waits until its window shows; the window's X id.
    QString start();
    QRect geometry(const QString& window) const;
    QImage screenshot() const;
    static QString xdotool(const QStringList& arguments);
    // Lets the test's own windows handle events until `done` holds or the time is up.
    static bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);

    const QColor underlay_colour{0, 160, 0};
    std::unique_ptr<Underlay> underlay;
    QTemporaryDir home;
    QProcess program;
};

} // namespace desktop
