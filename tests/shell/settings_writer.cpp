// A program that only writes settings, for the tests that kill it mid-write: usage
//   settings_writer <settings file> <name> <log file>
// writes <name> = 1, 2, 3, ... through the settings store for ever, and after each write has returned
// appends the value as one line to the log file. A value in the log was saved, so it may never be lost.
// Exits with 1 as soon as the store reports a problem.

#include "shell/settings_store.h"

#include <QCoreApplication>

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

class ExitOnMessage : public shell::Messages {
  public:
    void error(const QString&) override { _exit(1); }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    QCoreApplication app(argc, argv);
    const int log = ::open(argv[3], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0) return 2;
    ExitOnMessage messages;
    shell::SettingsStore store(QString::fromLocal8Bit(argv[1]), messages);
    for (int value = 1;; ++value) {
        store.write_integer(argv[2], value);
        // One write call per line: a kill leaves whole lines only.
        const std::string line = std::to_string(value) + '\n';
        if (::write(log, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
    }
}
