#pragma once
// The in-window game menu of full-screen mode: rows of 32 pixels under the menu button's title bar, one per
// context-menu item, taken from the items when the menu opens. The title and the rows are painted over the
// main window's frame, at the screen's own resolution, so they are sharp at any scale; the pointer
// highlights the enabled entry under it. A left press on an enabled entry
// and its release on the same entry run the entry's command; a press on an entry closes the menu when it
// comes up, wherever that is. A press that began anywhere else runs nothing. Closing only forgets the rows,
// so it is safe from anywhere, an entry's own command included.

#include "shell/menu_items.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace shell {

inline constexpr int game_menu_row_height = 32;
inline constexpr int game_menu_width = 256;
inline constexpr int game_menu_open_height = game_menu_row_height * (menu_item_count + 1);

class GameMenu {
  public:
    struct Entry {
        QString text; // empty for a gap
        bool enabled = false;
        int item = 0; // index into the menu items
    };

    bool is_open() const { return !entries_.empty(); }
    void open(const MenuItems& items);
    void close();
    const std::vector<Entry>& entries() const { return entries_; }
    std::optional<int> hovered() const { return hovered_; }
    // The entries' font: every caption fits its row.
    const QFont& font() const { return font_; }

    // The rows the menu covers while open.
    static QRect area() {
        return QRect(0, game_menu_row_height, game_menu_width, game_menu_row_height * menu_item_count);
    }
    // The enabled entry at a point of the window, if any.
    std::optional<int> entry_at(QPoint point) const;
    // Moves the highlight; returns the area to repaint.
    QRect hover(QPoint point);
    // A left press at a point of the window, on the menu or not.
    void press(QPoint point) { pressed_ = entry_at(point); }
    struct Release {
        bool close = false;
        std::optional<int> item; // the menu item to run, an index into the items
    };
    // The left release at a point that follows press().
    Release release(QPoint point);

    void paint(QPainter& painter) const;

  private:
    static QRect row(int index) {
        return QRect(0, game_menu_row_height * (index + 1), game_menu_width, game_menu_row_height);
    }

    std::vector<Entry> entries_;
    std::optional<int> hovered_;
    std::optional<int> pressed_;
    QFont font_;
    QFont title_font_;
};

} // namespace shell
