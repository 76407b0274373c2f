#pragma once
// The manual viewer: the unit's printed manual as 24 page pictures, one at a time, in a small borderless
// window that stays above the others, by the rules of app/manual.h: pages turn with the arrow buttons drawn
// on the page or the arrow keys; the close button or Esc hides the window. Dragging the page moves it.
// Everything, buttons included, is painted by the window itself from its element records.

#include "app/manual.h"
#include "lcd/element.h"
#include "skin/config_file.h"
#include "skin/manual_pages.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <optional>

namespace shell {

// From bottom to top, as painted; each button is a pressed picture under its released one. The frame
// sh_page_top lies between the page and the buttons and is drawn as the window's outline.
struct ManualElements {
    lcd::Element im_page_top;
    lcd::Element btn_left_down, btn_left_up;
    lcd::Element btn_right_down, btn_right_up;
    lcd::Element btn_close_down, btn_close_up;
};

class TManualForm : public QWidget {
  public:
    // Sizes and centres the window as Config.ini in `program_dir` says; it stays hidden until shown. The
    // pages are decoded at the first showing (relative page folders against the current folder): most runs
    // never open the manual, and its pages are the largest pictures the program has.
    explicit TManualForm(const std::filesystem::path& program_dir, QWidget* parent = nullptr);

    // The page shown and the buttons' pictures; kept while the window is hidden.
    app::Manual manual;
    // Where, in client coordinates, the left button last went down on the page.
    int manual_drag_x = 0;
    int manual_drag_y = 0;

    void Vid_Show_Page();

    const ManualElements& elements() const { return elements_; }
    const lcd::Picture& page_picture(int page) const { return manual_pages_.at(page - 1); }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Press { none, page, button };

    void FormCreate(const std::filesystem::path& program_dir);
    void FormShow();
    // Shows what the model says; hides the window when `closes`.
    void show_manual(bool closes = false);
    // The button whose released picture is under the point, if any.
    std::optional<app::ManualButton> button_at(QPoint point) const;
    Press press_at(QPoint point) const;

    skin::ManualSettings settings_;
    std::array<lcd::Picture, skin::manual_page_count> manual_pages_;
    ManualElements elements_;
    // What the left button went down on; its release goes there wherever the pointer is by then.
    Press pressed_ = Press::none;
    app::ManualButton pressed_button_ = app::ManualButton::close;
};

} // namespace shell
