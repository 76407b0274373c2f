#pragma once
// Printed lettering on the units' cases: shapes of text in the DejaVu faces, placed by their centre,
// unhinted so every machine draws the same pixels.

#include <QPainterPath>
#include <QString>

namespace skin_art {

enum class Face { sans, sans_bold, serif_bold };

struct Lettering {
    Face face = Face::sans_bold;
    double size = 10;   // pixel height of the em
    double spacing = 0; // extra pixels between letters
    double slant = 0;   // leans the letters like italics (0.2 is a usual amount)
};

// The text's outline centred on `centre`.
QPainterPath text_path(const QString& text, const Lettering& style, QPointF centre);

} // namespace skin_art
