/*
 * Prepares an isolated home folder and environment for starting the program, and writes its
 * settings file there. sandboxed_environment creates config, cache and run folders and points HOME
 * and the XDG variables at them. write_settings writes the [General] group to the path from
 * settings_file.
 */
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace test_support {

QProcessEnvironment sandboxed_environment(const QString& home, const QStringList& settings) {
    const QDir dir(home);
    for (const char* folder : {"config", "cache", "run"})
        dir.mkpath(folder);
    // The run folder is limited to its owner.
    QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    for (const QString& setting : settings) {
        // A setting with '=' sets the part before the first '=' to the rest, so a value may
        // contain '='. A setting without '=' removes that variable.
        if (setting.contains('='))
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        else
            env.remove(setting);
    }
    return env;
}

QString settings_file(const QString& home) {
    return QDir(home).filePath("config/Velmora/KorvelQ50.conf");
}

bool write_settings(const QString& home, const QStringList& values) {
    const QString name = settings_file(home);
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    return file.open(QIODevice::WriteOnly) &&
           file.write(("[General]\n" + values.join('\n') + '\n').toUtf8()) >= 0;
}

} // namespace test_support
