#pragma once
// Helpers for painting the units' cases: lettering, figures printed in the LCD's own drawing, buttons in
// their recesses, the glass laid over a screen, and file names for the elements' pictures.

#include "lcd/element_id.h"
#include "skins/skin_print.h"

#include <QImage>
#include <QPainter>

#include <initializer_list>

namespace skin_art {

void fill_text(QPainter& p, const QString& text, const Lettering& style, QPointF centre, const QBrush& brush);

// Zendra juggling and Pim with his basket, printed on the case in the LCD's own drawing: the parts'
// designed drawing, scaled and centred on `at`, on a unit picture of `unit_size`.
void print_figures(QPainter& p, QSize unit_size, QPointF at, double scale,
                   std::initializer_list<lcd::ElementId> parts, QColor ink);

// A button in its recess, released (raised, with a highlight) or pressed (lower and darker).
void button_shape(QPainter& p, QRectF r, double radius, QColor base, bool pressed);

// A printed triangle pointing left (-1) or right (+1).
void arrow(QPainter& p, QPointF c, int direction, QColor colour);

// The glass over a screen of `size`: shadow under the bezel's edge and a faint sheen. `scale` is the
// screen's size against the designed one.
QImage glass_overlay(QSize size, double scale);

// The element's name without its kind prefix, for picture file names ("hero_1_1", "game_a_down").
QString file_stem(lcd::ElementId id);

} // namespace skin_art
