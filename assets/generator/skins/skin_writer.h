#pragma once
// Collects one skin (its elements' pictures and places, its window and full-screen settings) and writes
// the skin's folder: the pictures, the commented skin description file and the preview picture.

#include "lcd/element_id.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <map>

namespace skin_art {

struct FullscreenSettings {
    QString backdrop_file = "nil";
    int backdrop_stretch = 0;
    QColor bg_color{0x46, 0x78, 0xbe};
    QString game_offset_x = "Center";
    QString game_offset_y = "Center";
    QString logo_file = "nil";
    int logo_position = 1;
};

// What the screen shows: the lit segments and the glyph (0..19, or -1 for none) on each digit
// position. The unit's picture, the released buttons and the glass always show.
struct Scene {
    std::array<bool, lcd::skin_element_count> lit{};
    std::array<int, 5> digits{-1, -1, -1, -1, -1};
};

// Every segment lit, as at start-up: 8 8 8 8 and a small 8.
Scene all_segments_scene();
// A game in play: Pim in the middle, star-eggs in the chutes, score 120, one miss, GAME A.
Scene sample_game_scene();

class SkinWriter {
  public:
    SkinWriter(QDir dir, QString title, QSize unit_size);

    // Writes the picture under `file` (its format from the extension) unless that file is already
    // written, and gives the element that picture and place. `shown` is how the program will draw it
    // (for a BMP on a transparent element: without its ground colour); it defaults to the picture.
    void place(lcd::ElementId id, QRect rect, const QString& file, const QImage& picture,
               const QImage& shown = QImage());
    // The element keeps whatever picture it has; used for the digit positions.
    void place_without_picture(lcd::ElementId id, QRect rect);

    // Writes a picture that no element shows (backdrop, logo).
    void write_picture(const QString& file, const QImage& picture);

    FullscreenSettings fullscreen;
    QColor transp_color{0xff, 0x00, 0xff};

    // Writes Skin.ini and SkinPreview.png; call after every element is placed.
    void finish() const;

    // The unit as the program shows it in that scene, on a transparent ground.
    QImage compose(const struct Scene& scene) const;

  private:
    struct Placed {
        QRect rect;
        QString file; // empty: no picture named
        QImage shown;
    };

    QDir dir_;
    QString title_;
    QSize unit_size_;
    std::array<Placed, lcd::skin_element_count> placed_{};
    std::map<QString, bool> written_;
};

// Flattens a picture onto an opaque ground for a BMP: the program drops the ground colour again on
// transparent elements because it is the colour of the bottom-left pixel.
QImage on_ground(const QImage& picture, QColor ground);

// How the program shows a BMP on a transparent element: without its bottom-left pixel's colour.
QImage without_ground(const QImage& flat);

// "$00bbggrr", the way skin files write colours.
QString colour_text(QColor c);

} // namespace skin_art
