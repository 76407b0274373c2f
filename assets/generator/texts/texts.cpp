// The two plain-text documents that the menu opens.
//
// Files written into the program folder:
//   Readme.txt
//   Whatsnew.txt

#include "maker.h"

#include <QFile>

#include <cstdio>

namespace {

// The raw string with delimiter TXT lets quotes, backslashes and paths such as ~/.config stand
// unescaped. Its content starts right after the opening parenthesis and ends with the newline
// before )TXT. Lines end in a plain \n, unlike the CRLF lines of Config.ini. The text repeats
// names that other makers write: Config.ini, the five Sound/ file names and the splash screen's
// version line. A change to any of those needs the same change here.
const char* const readme = R"TXT(Korvel: Zendrathon (Pentavox) Simulator
Version 5.00 * Multi-skin System, Final *
=======================================================================

WHAT IT IS

The simulator brings the KORVEL Zendrathon, model Q50 "Pentavox" by
Velmora, to your desktop: a one-screen LCD pocket game that is also a
watch.

High above the hills, Zendra the mischievous sky juggler sits on her
little cloud and tosses star-eggs down three chutes. You are Pim, the
basket keeper at the bottom: run between the left, middle and right
places and catch every star-egg in your basket. A caught star-egg
sparkles and scores 10 points; a missed one cracks on the ground. Three
cracked eggs end the game. Every 1000 points Pim dances a victory jig.

Game A is the gentle game, game B the fast one. Each keeps its own high
score. Outside a game the unit shows the time of day (TIME 1 and
TIME 2), the alarm, the date and the chronograph.

The five voices of the Pentavox sound: the start jingle, the catch
chirp, the miss buzz, the move tick and the game-over tune.


STARTING THE SIMULATOR

From the source folder:    bash scripts/run.sh
  (builds the simulator when needed, then starts it)
From the program folder:   ./zendrathon
Installed as a package:    zendrathon (or Games in the desktop's menu)

The splash screen asks for a skin and a sound output, then Play starts
the unit (Enter or the 1 key do the same; Esc quits):

  Microsoft DirectSound   your desktop's sound server
                          (PipeWire, PulseAudio or ALSA)
  Windows MultiMedia      ALSA directly
  (no sound)              silent

Clear "Display this splash screen at startup" to start straight with
your last choices next time; the menu item "Display splash screen at
startup" brings the splash screen back.

After Play every segment of the screen lights for 30 seconds (the
start-up test); then the time of day shows.


KEYS, MOUSE AND GAMEPAD

            Key           Gamepad
  GAME A    1             A (the lowest of the four buttons)
  GAME B    2             B (the right one)
  TIME      3             Y or X (the top or the left one), or Back
  LEFT      left arrow    D-pad left, or the left stick
  RIGHT     right arrow   D-pad right, or the left stick

The digit keys are those of the main keyboard, not the numeric keypad.
Change the keys with "Key settings" in the menu: 44 keys to choose
from, and no key may serve two buttons.

Any gamepad that SDL knows works, plugged in before or while the
simulator runs; two at once act as one. Its buttons count by their
place, as on an Xbox pad, whatever their labels say, and the stick
counts once pushed past half-way. A pad that SDL does not know can be
given a mapping in the SDL_GAMECONTROLLERCONFIG environment variable.
Keys and gamepad work while the unit's window is active.

You can also click the pictured buttons with the left mouse button.
A right click opens the menu. Its shortcut keys work at any time:

  F1    About...
  F2    View 'Readme.txt' (this file)
  F3    View 'Whatsnew.txt' (greyed in this version; open the file
        from the program folder)
  F4    View manual
  F12   Display in fullscreen mode (on/off)
  Esc   Exit

In full-screen mode the three bars at the top-left corner of the screen
open the game menu, with the same commands. In a window, drag the unit
with the left mouse button to move it.


PLAYING IN SHORT

  - Hold GAME A (or GAME B): the high score shows. Release to play.
  - LEFT and RIGHT move Pim. Catch each star-egg at the bottom of its
    chute.
  - Hold GAME A or GAME B and press LEFT before releasing: the sound
    sign goes out, the game starts at once and plays silently.
  - "Reset Hiscores" in the menu sets both high scores to 0.

The manual (F4) explains every display, both games and how to make
your own skin.


FILES OF THE PROGRAM FOLDER

  zendrathon            the program
  Config.ini            the list of skins and the manual viewer's
                        settings ("Edit configuration file" in the menu)
  Readme.txt            this file
  Whatsnew.txt          the version history
  Graphics/Skin1/ ...   one folder per skin: the pictures, the skin
                        file Skin.ini and the preview SkinPreview.png
  Graphics/Manual/      the manual, pages 1.bmp to 24.bmp
  Graphics/Splash/      the pictures of the splash screen
  Graphics/About/       the picture of the About box
  Graphics/Icon/        the program's icon in eight sizes
  Sound/                Start.wav, Got.wav, Miss.wav, Move.wav and
                        Gameover.wav

The program works in its own folder, wherever it is started from: it
reads the pictures, sounds and manual pages there.


YOUR SETTINGS

Key bindings, high scores, the chosen skin and sound output, full-screen
mode and the splash screen choice are kept per user in

  ~/.config/Velmora/KorvelQ50.conf

To start afresh, close the simulator and delete that file.


TROUBLESHOOTING

  "Configuration file (Config.ini) not found. Please reinstall the game."
      Config.ini must lie beside the zendrathon program.
  "Skin configuration file (...) not found. Please reinstall the skin."
      Check Path and SkinFile of that skin in Config.ini.
  "Sound folder unproperly installed. Please reinstall the game."
      Sound/Gameover.wav is missing. The next start shows the splash
      screen again: restore the Sound folder or choose "(no sound)".
  A small red square with a black border
      A picture named by the skin, or a manual page, is missing.

More help is on the last pages of the manual.


CREDITS

  KORVEL Zendrathon unit, games and artwork ... Velmora
  Simulator, skins, sounds and manual ......... Velmora
  Built with Qt 6 and SDL2_mixer; the manual is typeset in the DejaVu
  fonts.

  Website:         https://www.velmora.example/
  Simulator page:  https://www.velmora.example/sim/
  E-mail:          zendrathon@velmora.example

Thank you for playing!
)TXT";

// Uses the same raw-string form as readme, with the history listed newest first. Its first version
// heading repeats the version line of the readme and the splash screen.
const char* const whatsnew = R"TXT(Korvel: Zendrathon (Pentavox) Simulator - what's new
=======================================================================

Version 5.00 * Multi-skin System, Final *
  - Multi-skin system: any number of skins, listed in Config.ini,
    each in its own folder with its own skin file and preview picture.
  - The splash screen shows a preview of the chosen skin.
  - Full-screen layout per skin: backdrop picture (stretched or
    centred), background colour, corner logo and the unit's position.
  - Skins may use BMP, PNG (with transparency) and JPEG pictures.
  - A missing picture shows as a small red square instead of stopping
    the program.
  - Runs on Linux desktops: the sound outputs use the desktop's sound
    server or ALSA, settings are kept in ~/.config/Velmora/.
  - The manual is now 24 pages, with a chapter on making skins.
  - Gamepads: plug one in at any time and play with its buttons, its
    D-pad or its stick.
  - Final release of the simulator: thank you to everyone who sent
    scores, skins and bug reports.

Version 4.20
  - Manual viewer: turn pages with the arrow keys, close with Esc,
    drag the page to move the viewer. It reopens at the last page read.
  - "Edit configuration file" in the menu.

Version 4.10
  - Key settings dialog: each button can use one of 44 keys. Keys
    chosen twice are marked red and cannot be accepted.
  - The hints of the pictured buttons name their keys.

Version 4.00
  - Full-screen mode (F12), with the in-window game menu at the
    top-left corner of the screen.
  - The unit's window can be dragged by its case.

Version 3.20
  - Silent play: hold GAME A or GAME B and press LEFT before releasing;
    the game starts at once, without sound.
  - Holding a key no longer repeats button presses.

Version 3.00
  - Pentavox sound: start jingle, catch chirp, miss buzz, move tick and
    game-over tune, mixed over each other as on the real unit.
  - Choice of sound output on the new splash screen.

Version 2.10
  - High scores of game A and game B are kept between runs.
  - "Reset Hiscores" in the menu.

Version 2.00
  - Game B, the fast game.
  - Pim's victory jig every 1000 points.
  - All watch displays: TIME 1, TIME 2, alarm, date and chronograph.

Version 1.00
  - First release: game A and the time of day.
)TXT";

// Opens with Truncate and without text mode, so the bytes go out unchanged and an older file is
// replaced whole. write with a const char* writes up to the terminating NUL. A failure prints only
// the bare file name, not the full path, and does not stop the program.
void write_text(const QDir& dir, const char* name, const char* text) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0)
        std::fprintf(stderr, "texts: cannot write %s\n", name);
}

// The two writes are independent: if Readme.txt fails, Whatsnew.txt is still attempted. Both go
// straight into program_dir, which must already exist, because QFile does not create missing
// folders.
void make_texts(const QDir& program_dir) {
    write_text(program_dir, "Readme.txt", readme);
    write_text(program_dir, "Whatsnew.txt", whatsnew);
}

// Like the other makers' registrations, this is constructed before main runs and passes make_texts
// to RegisterMaker under the name "texts".
const RegisterMaker reg("texts", make_texts);

} // namespace
