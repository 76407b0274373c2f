#include "shell/skin_check_command.h"

#include "skin/skin_check.h"

#include <QCoreApplication>

#include <cstdio>
#include <string_view>

namespace shell {

std::optional<int> run_skin_check_command(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--check-skin") return std::nullopt;
    if (argc > 2) {
        std::fprintf(stderr,
                     "usage: %s --check-skin\n"
                     "Checks Config.ini and the skins in the program's own folder.\n",
                     argv[0]);
        return 2;
    }
    // The application gives the program folder and lets the picture decoders load; it needs no display.
    QCoreApplication app(argc, argv);
    const auto report = skin::check_skins(QCoreApplication::applicationDirPath().toStdString());
    std::fputs(skin::describe(report).c_str(), stdout);
    return report.clean() ? 0 : 1;
}

} // namespace shell
