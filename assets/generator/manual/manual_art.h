#pragma once
// Our own vector drawings of the Zendrathon unit and its characters, shared by the manual, the splash
// screen art and the icon: Zendra on her cloud, Pim with the basket, star-eggs, cracked eggs, the LCD and
// the case of the unit. Every drawing fits itself into the box it is given.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <array>

namespace art {

// Colours of a character. On the LCD every part takes the segment colour and details take the glass colour.
struct Palette {
    QColor body;    // dress, shirt
    QColor skin;    // face and hands
    QColor hair;    // hair, hat
    QColor basket;  // basket, cloud
    QColor detail;  // eyes, weave, star on an egg
    QColor egg;     // star-egg shell
    QColor star;    // star on the shell
    QColor cloud;   // Zendra's cloud
    QColor outline; // thin gap between parts on the LCD; invalid for none
};

Palette lcd_palette(const QColor& segment, const QColor& glass);
Palette colour_palette();

enum class PimPose { normal, catching, jig_left, jig_right };

void draw_star(QPainter& p, const QPointF& centre, double outer, double inner_ratio, const QColor& c,
               double rotation_deg = -90);
void draw_star_egg(QPainter& p, const QRectF& box, const Palette& pal);
void draw_cracked_egg(QPainter& p, const QRectF& box, const Palette& pal);
void draw_sparkle(QPainter& p, const QRectF& box, const QColor& c);
void draw_pim(QPainter& p, const QRectF& box, PimPose pose, const Palette& pal);
// pose 1..10 follows the poses of the figure at the top of the screen; 0 is a plain juggling stance.
void draw_zendra(QPainter& p, const QRectF& box, int pose, const Palette& pal, bool with_cloud = true);
void draw_cloud(QPainter& p, const QRectF& box, const QColor& c);
void draw_seven_segment(QPainter& p, const QRectF& box, int digit, const QColor& c);
void draw_speaker(QPainter& p, const QRectF& box, const QColor& c);
void draw_bell(QPainter& p, const QRectF& box, const QColor& c);

// What the LCD shows. Coordinates of the screen are 120 by 160 units.
enum Indicator : unsigned {
    ind_game_a = 1u << 0,
    ind_game_b = 1u << 1,
    ind_time_1 = 1u << 2,
    ind_time_2 = 1u << 3,
    ind_alarm = 1u << 4,
    ind_date = 1u << 5,
    ind_chrono = 1u << 6,
    ind_am = 1u << 7,
    ind_pm = 1u << 8,
    ind_colon = 1u << 9,
    ind_sound = 1u << 10,
    ind_bell = 1u << 11,
};

struct LcdState {
    bool all = false;
    unsigned indicators = 0;
    QString digits = QStringLiteral("    "); // positions 1 to 4, a space is blank
    int small_digit = -1;                    // position 5, -1 blank
    int misses = 0;
    int pim = 0; // 0 absent, 1 to 3 the position
    PimPose pim_pose = PimPose::normal;
    int zendra = 0; // 0 to 10
    std::array<std::array<bool, 6>, 3> items{};
    std::array<bool, 3> got{};
    std::array<bool, 3> missed{};
    bool ghosts = true;
};

inline constexpr double lcd_width = 120;
inline constexpr double lcd_height = 160;

// Draws the part `source` (in screen units) of the LCD into target.
void draw_lcd(QPainter& p, const QRectF& target, const LcdState& s,
              const QRectF& source = QRectF(0, 0, lcd_width, lcd_height));

// Positions of the parts of the screen, in screen units, for callouts.
QRectF lcd_item_box(int lane, int step);
QRectF lcd_pim_box(int position);
QRectF lcd_digit_box(int position);
QRectF lcd_zendra_box(int group);
QRectF lcd_miss_mark_box(int n);
QRectF lcd_got_box(int lane);
QRectF lcd_missed_box(int lane);

// The whole unit, 314 by 683 units, drawn into target with the screen showing s.
inline constexpr double unit_width = 314;
inline constexpr double unit_height = 683;
void draw_unit(QPainter& p, const QRectF& target, const LcdState& s);
// Button rectangles of the unit, in unit coordinates: "SET", "GAME A", "GAME B", "TIME", "LEFT", "RIGHT".
QRectF unit_button(const QString& name);
QRectF unit_screen();

// A key cap with a label, as printed in the manual's key tables.
void draw_keycap(QPainter& p, const QRectF& box, const QString& label);

} // namespace art
