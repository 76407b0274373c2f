#pragma once
// A user of its own for every program a test or benchmark starts: its home, configuration, cache and runtime
// folders inside one temporary folder, so that no run reads or writes the real user's files or another
// run's.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace test_support {

// The environment of this process with HOME and the XDG configuration, cache and runtime folders inside
// `home` (made as needed; the runtime folder private, as the XDG rules ask), and `settings`
// ("NAME=value" sets a variable, "NAME" alone removes it) applied last.
QProcessEnvironment sandboxed_environment(const QString& home, const QStringList& settings = {});

// The program's settings file for the user whose home is `home`.
QString settings_file(const QString& home);
// Writes that file with one "Name=value" line each; false when it cannot be written.
bool write_settings(const QString& home, const QStringList& values);

} // namespace test_support
