#pragma once
// The 24 pages of the manual, one drawing function each, and the table of contents they share.

#include "manual/manual_art.h"
#include "manual/manual_style.h"

#include <QPainter>
#include <QPointF>
#include <QString>

namespace manual {

struct PageInfo {
    const char* section;
    const char* title;
};

// Index 0 is page 1. The cover and the back cover have no frame.
inline constexpr PageInfo pages[page_count] = {
    {"", ""},
    {"Contents", "Contents"},
    {"The unit", "The unit at a glance"},
    {"The unit", "The screen"},
    {"The unit", "The watch"},
    {"Playing", "Starting a game"},
    {"Playing", "Game A and Game B"},
    {"Playing", "Scoring and the victory jig"},
    {"Playing", "Misses and the end of a game"},
    {"Playing", "High scores and silent play"},
    {"The simulator", "Starting the simulator"},
    {"The simulator", "Keys, mouse and gamepad"},
    {"The simulator", "Key settings"},
    {"The simulator", "The menu"},
    {"The simulator", "Full-screen mode and the game menu"},
    {"The simulator", "Window, manual and About box"},
    {"Making a skin", "Making a skin: Config.ini"},
    {"Making a skin", "The skin file"},
    {"Making a skin", "Elements and pictures"},
    {"Making a skin", "Element numbers (1 of 3)"},
    {"Making a skin", "Element numbers (2 of 3)"},
    {"Making a skin", "Element numbers (3 of 3)"},
    {"Help", "Troubleshooting"},
    {"", ""},
};

// Draws the frame of inner page n (1-based) from the table above.
void frame(QPainter& p, int n);

// A numbered marker for callouts on drawings.
void marker(QPainter& p, const QPointF& centre, int n);
// A thin leader line from a marker to the part it names.
void leader(QPainter& p, const QPointF& from, const QPointF& to);
// A small caption under a figure.
void caption(QPainter& p, const QRectF& box, const QString& text);

void page_cover(QPainter& p);
void page_contents(QPainter& p);
void page_unit(QPainter& p);
void page_screen(QPainter& p);
void page_watch(QPainter& p);
void page_start_game(QPainter& p);
void page_games(QPainter& p);
void page_scoring(QPainter& p);
void page_misses(QPainter& p);
void page_high_scores(QPainter& p);
void page_simulator(QPainter& p);
void page_keyboard(QPainter& p);
void page_key_settings(QPainter& p);
void page_menu(QPainter& p);
void page_fullscreen(QPainter& p);
void page_window(QPainter& p);
void page_config_ini(QPainter& p);
void page_skin_file(QPainter& p);
void page_elements(QPainter& p);
void page_element_table_1(QPainter& p);
void page_element_table_2(QPainter& p);
void page_element_table_3(QPainter& p);
void page_troubleshooting(QPainter& p);
void page_back_cover(QPainter& p);

} // namespace manual
