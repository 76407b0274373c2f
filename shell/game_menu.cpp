/*
 * Keeps the in-window game menu's state and draws it. open() builds one Entry per menu item, with
 * a font sized so every caption fits, and the menu counts as open for as long as those entries
 * exist. hover(), press() and release() follow the pointer between open() and close(), using the
 * enabled entries under it. paint() draws the title and rows on the main window's frame. Row i
 * lies at y = 32 × (i + 1), just under the 32-pixel title bar.
 */
#include "shell/game_menu.h"

#include "shell/dialog_widgets.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace shell {
namespace {

constexpr int designed_font_size = 16;
constexpr int smallest_font_size = 9;
// The title, right of the menu symbol in the title bar.
constexpr QRect title_area(36, 9, game_menu_width - 36, 12);

QFont title_font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

// Each caption is indented by three spaces and gets " [V]" when ticked. fitting_font measures
// every caption with the tick, so ticking an item never makes its row too wide.
QString entry_text(const MenuItem& item, bool checked) {
    return QStringLiteral("   ") + item.caption + (checked ? QStringLiteral(" [V]") : QString());
}

// At 16 pixels the longest caption with its tick is wider than its row, with Arial as with the faces that
// stand in for it. The font is set smaller until every caption fits, ticked or not, so its size does not
// change with the ticks.
QFont fitting_font(const MenuItems& items) {
    QFont font = dialog_font(designed_font_size);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return std::ranges::all_of(items, [&](const MenuItem& item) {
            return metrics.horizontalAdvance(entry_text(item, true)) <= game_menu_width;
        });
    };
    // Shrinks one pixel at a time but never below 9 pixels. At 9 the loop stops even if some
    // caption is still wider than 256.
    while (!fits() && font.pixelSize() > smallest_font_size)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

// close() comes first, so an earlier highlight or press cannot point at the new rows. The loop
// reads menu_item_count items, so items must hold at least that many.
void GameMenu::open(const MenuItems& items) {
    close();
    font_ = fitting_font(items);
    title_font_ = title_font();
    for (int i = 0; i < menu_item_count; ++i) {
        const MenuItem& item = items[static_cast<std::size_t>(i)];
        Entry entry;
        entry.item = i;
        // A separator keeps empty text and enabled = false. entry_at therefore never returns it,
        // and paint leaves its row blank.
        if (!item.separator()) {
            entry.text = entry_text(item, item.checked);
            entry.enabled = item.enabled;
        }
        entries_.push_back(entry);
    }
}

void GameMenu::close() {
    entries_.clear();
    hovered_.reset();
    pressed_.reset();
}

// Only enabled entries count. For example, a point at y = 70 falls in row 1, which covers y 64 to
// 95.
std::optional<int> GameMenu::entry_at(QPoint point) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].enabled && row(static_cast<int>(i)).contains(point)) return static_cast<int>(i);
    return std::nullopt;
}

// Returns the union of the old and new highlighted rows, or an empty rectangle when the highlight
// stays on the same entry. The caller then repaints nothing.
QRect GameMenu::hover(QPoint point) {
    const auto now = entry_at(point);
    if (now == hovered_) return {};
    QRect changed;
    if (hovered_) changed |= row(*hovered_);
    if (now) changed |= row(*now);
    hovered_ = now;
    return changed;
}

// The press is cleared in every case. If the press was not on an enabled entry, the result is the
// default: no close and no item. Otherwise the menu closes, and it runs the entry's item only if
// the release lands on that same entry.
GameMenu::Release GameMenu::release(QPoint point) {
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (!pressed) return {};
    Release released{.close = true, .item = std::nullopt};
    if (entry_at(point) == pressed) released.item = entries_[static_cast<std::size_t>(*pressed)].item;
    return released;
}

void GameMenu::paint(QPainter& p) const {
    if (!is_open()) return;
    p.setFont(title_font_);
    p.setPen(Qt::white);
    p.drawText(title_area, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Game menu"));
    p.setFont(font_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const QRect r = row(static_cast<int>(i));
        // The highlight is filled before the text so that the caption stays visible over it.
        if (hovered_ && *hovered_ == static_cast<int>(i)) p.fillRect(r, Qt::black);
        if (e.text.isEmpty()) continue;
        p.setPen(e.enabled ? QColor(Qt::white) : QColor(128, 128, 128));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, e.text);
    }
}

} // namespace shell
