#pragma once
// The application object of the desktop program, which makes the program's connection to the display end
// the way a desktop program should: when no display can be opened, or the one in use goes away, the
// program ends with one line on standard error and exit status 1.
//
// Left to Qt, a display that cannot be opened ends in an abort after several lines about platform plugins;
// and a lost connection ends in exit() from deep inside Qt or Xlib, after their own lines, which runs the
// program's static destructors while its windows and sound output are still alive.

#include <QApplication>

namespace shell {

class DesktopApplication : public QApplication {
  public:
    DesktopApplication(int& argc, char** argv);
    ~DesktopApplication() override;

    // Ends the process once the program's own objects are gone: its windows closed, its sound output shut
    // and its settings written. Qt's own teardown of the application is left out: it loads the whole font
    // configuration only to free it again (a second or more on a desktop with many fonts) when the program
    // drew no text, and frees nothing the end of the process would not.
    [[noreturn]] static void end_process(int status);
};

} // namespace shell
