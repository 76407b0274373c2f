#pragma once
// Pictures of the splash screen, the About box and the program icon. The manual shows a small copy of the
// splash screen, so the drawing functions are shared with it.

#include <QPainter>
#include <QRectF>

namespace splash {

inline constexpr int width = 800;
inline constexpr int height = 450;

// Background of the splash screen, drawn in 800 by 450 units into target.
void draw_background(QPainter& p, const QRectF& target);
// The box art shown above the controls, 460 by 160 units.
void draw_title(QPainter& p, const QRectF& target);
// The whole splash screen as the user sees it, with its controls, for the manual.
void draw_screen(QPainter& p, const QRectF& target);

} // namespace splash
