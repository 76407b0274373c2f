#pragma once
// The few kinds of control the dialogs are built from, beyond Qt's own: a label that is clicked like a
// link, a button that is only a picture, and the dialogs' typeface and pictures.

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

#include <filesystem>
#include <functional>
#include <string_view>

namespace shell {

// Arial, as the dialogs were laid out for. Where it is missing, a face of about its width takes its place;
// the desktop's usual substitute is too wide for the designed label sizes.
QFont dialog_font(int pixel_size, bool bold = false, bool italic = false);

// A picture the generator put in the program folder; a missing or unreadable file gives an empty pixmap,
// so a damaged installation shows a plainer dialog rather than none.
QPixmap program_picture(const std::filesystem::path& program_dir, std::string_view relative_path);

// A left click (press and release over the label) calls on_click.
class ClickLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> on_click;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label styled as a link: bold, underlined, the given colour and the hand cursor. An address is never cut
// off: the label grows to its text up to the right margin of its dialog, and a text too wide even for that
// is set a size smaller until it fits.
ClickLabel* make_link(QWidget* parent, const QString& text, const QRect& designed, const QFont& font,
                      const QColor& colour);

// A button drawn as one picture, without a frame.
class PictureButton : public QAbstractButton {
  public:
    using QAbstractButton::QAbstractButton;
    void set_picture(const QPixmap& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

} // namespace shell
