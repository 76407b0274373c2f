/*
 * Answers the few command-line options before any window exists. run_command_line checks the first
 * argument against the known options and refuses anything else, as well as any second argument.
 * Otherwise it prints the usage or the version, or runs the skin check. A refusal goes to standard
 * error with the usage and exit status 2.
 */
#include "shell/command_line.h"

#include "app/application_title.h"
#include "skin/skin_check.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <string>

namespace shell {
namespace {

std::string program_name(const char* argv0) {
    // Falls back to a fixed name when argv[0] is null, and keeps only the file name, so the usage
    // shows no path.
    return std::filesystem::path(argv0 ? argv0 : "zendrathon").filename().string();
}

std::string usage(const char* argv0) {
    return "usage: " + program_name(argv0) + " [--check-skin | --help | --version]\n" +
           app::application_title +
           ": the one-screen LCD handheld game that is also a watch, on the desktop.\n"
           "\n"
           "  (no option)   start the game in its window\n"
           "  --check-skin  check Config.ini and the skins in the program's folder and list what is to fix\n"
           "  -h, --help    show this help\n"
           "  --version     show the name and version\n";
}

int check_skins(int argc, char** argv) {
    // The application gives the program folder and lets the picture decoders load; it needs no display.
    QCoreApplication app(argc, argv);
    const auto report = skin::check_skins(QCoreApplication::applicationDirPath().toStdString());
    std::fputs(skin::describe(report).c_str(), stdout);
    return report.clean() ? 0 : 1;
}

int refuse(const char* argv0, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n%s", program_name(argv0).c_str(), why.c_str(), usage(argv0).c_str());
    return 2;
}

} // namespace

std::optional<int> run_command_line(int argc, char** argv) {
    // With no argument, nullopt tells the caller to start the game.
    if (argc < 2) return std::nullopt;
    const std::string option = argv[1];
    const bool help = option == "--help" || option == "-h";
    // For example, "-x" gives "unknown option '-x'" and "foo" gives "unexpected argument 'foo'";
    // both end with status 2.
    if (!help && option != "--version" && option != "--check-skin")
        return refuse(argv[0], (option.starts_with('-') ? "unknown option '" : "unexpected argument '") +
                                   option + "'");
    // Checked only after the option is known, so "--help extra" is refused with status 2 instead
    // of printing the help.
    if (argc > 2) return refuse(argv[0], "unexpected argument '" + std::string(argv[2]) + "'");
    if (option == "--check-skin") return check_skins(argc, argv);
    if (help)
        std::fputs(usage(argv[0]).c_str(), stdout);
    else
        std::printf("%s %s\n", app::application_title, app::application_version);
    return 0;
}

} // namespace shell
