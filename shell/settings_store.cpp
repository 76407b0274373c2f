#include "shell/settings_store.h"

#include "app/settings.h"
#include "shell/settings_lock.h"
#include "shell/user_folders.h"

#include <QFile>
#include <QSettings>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace shell {
namespace {

// The file holds eleven short values. One far larger is no settings file, and QSettings would read all of
// it on every access.
constexpr std::uintmax_t max_file_size = 1024 * 1024;

// Why the file cannot be opened, or nothing (a missing file is fine: the first write makes it). Checked
// before QSettings opens the file, which would wait for ever on a named pipe and read a huge file whole.
std::optional<QString> unusable(const QString& file_path) {
    const std::filesystem::path file(QFile::encodeName(file_path).toStdString());
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return std::nullopt;
    if (type == std::filesystem::file_type::none) return QString();
    if (type != std::filesystem::file_type::regular) return QStringLiteral(": it is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return QString();
    if (size > max_file_size) return QStringLiteral(": it is too large (over 1 MB)");
    return std::nullopt;
}

QString key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<int> parse_decimal(const QString& text) {
    return app::settings::parse_decimal(text.toStdString());
}

// QSettings reports the first problem it meets, and lines of the file that are no values (a hand edit) are
// one: such a format error says nothing about the write, which rewrites the file without those lines. So
// then the file itself tells whether it holds the value now.
bool saved(QSettings::Status status, const QString& file_path, const QString& name, const QString& text) {
    if (status != QSettings::FormatError) return status == QSettings::NoError;
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = (name + u'=' + text).toUtf8();
    bool in_general = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray trimmed = raw.trimmed();
        if (trimmed.startsWith('['))
            in_general = trimmed.compare("[General]", Qt::CaseInsensitive) == 0;
        else if (in_general && trimmed == line)
            return true;
    }
    return false;
}

// QSettings keeps what it read of a file and takes the file as unchanged while its size and modification
// time (in milliseconds) are. The kernel stamps files from a coarse clock (a tick of a few milliseconds),
// so a write by another program within the same tick that keeps the size (a high score of 12 becoming 13)
// would go unseen, and that program's next write would put the old value back. So every write, all of
// which run under the write lock, first waits until that clock has passed the file's time: each content
// the file ever holds has a time of its own. (Setting the time by hand after the write instead could be
// cut short by a kill, leaving a time that an older content already had.)
long long milliseconds(timespec t) {
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void wait_for_a_new_file_time(const QString& file) {
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0) return;
    // Bounded, for a clock that was set back: a write is never held up by more than a few ticks.
    for (int tries = 0; tries < 40; ++tries) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (milliseconds(now) > milliseconds(info.st_mtim)) return;
        ::usleep(500);
    }
}

} // namespace

SettingsStore::SettingsStore(Messages& messages) : SettingsStore(default_file_path(), messages) {}

SettingsStore::SettingsStore(QString file_path, Messages& messages)
    : file_path_(std::move(file_path)), messages_(messages) {
    if (!check_readable()) return;
    // A file with lines QSettings cannot parse (FormatError) is still read for the values it has; only a
    // file that cannot be read at all is left alone.
    const QSettings settings(file_path_, QSettings::NativeFormat);
    if (settings.status() == QSettings::AccessError) refuse_file({});
}

bool SettingsStore::check_readable() {
    if (!file_readable_) return false;
    if (const auto why = unusable(file_path_)) refuse_file(*why);
    return file_readable_;
}

void SettingsStore::refuse_file(const QString& why) {
    file_readable_ = false;
    tell_once(QStringLiteral("The settings file %1 could not be read%2. The game runs with its default "
                             "settings, and changes made now are not saved.")
                  .arg(file_path_, why));
}

QString SettingsStore::default_file_path() {
    return configuration_folder() + QStringLiteral("/Velmora/KorvelQ50.conf");
}

int SettingsStore::read_integer(std::string_view name, int default_value) const {
    const QString k = key(name);
    if (const auto it = written_.find(k); it != written_.end())
        return parse_decimal(it->second).value_or(default_value);
    return file_integer(k).value_or(default_value);
}

std::optional<int> SettingsStore::file_integer(const QString& key) const {
    if (!file_readable_ || unusable(file_path_)) return std::nullopt;
    const QSettings settings(file_path_, QSettings::NativeFormat);
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return parse_decimal(value.toString());
}

bool SettingsStore::read_boolean(std::string_view name, bool default_value) const {
    return read_integer(name, default_value ? 1 : 0) != 0;
}

void SettingsStore::write_integer(std::string_view name, int value) {
    const std::pair<std::string_view, int> one{name, value};
    write_integers({&one, 1});
}

void SettingsStore::write_integers(std::span<const std::pair<std::string_view, int>> values) {
    std::vector<std::pair<QString, QString>> changed;
    for (const auto& [name, value] : values) {
        const QString k = key(name);
        const QString text = QString::number(value);
        written_[k] = text;
        changed.emplace_back(k, text);
    }
    if (!file_readable_) return;
    // Values just read are written back (the key bindings at every start); rewriting a file that already
    // says so would cost a lock, a rewrite and a rename each time.
    if (check_readable()) {
        const QSettings settings(file_path_, QSettings::NativeFormat);
        if (settings.status() == QSettings::NoError)
            std::erase_if(changed,
                          [&](const auto& value) { return settings.value(value.first) == value.second; });
    }
    if (changed.empty()) return;
    const SettingsWriteLock lock(file_path_);
    write_file(changed);
}

void SettingsStore::write_file(const std::vector<std::pair<QString, QString>>& values) {
    if (!check_readable()) return;
    wait_for_a_new_file_time(file_path_);
    QSettings settings(file_path_, QSettings::NativeFormat);
    for (const auto& [key, text] : values)
        settings.setValue(key, text);
    settings.sync();
    const bool all_saved = std::ranges::all_of(values, [&](const auto& value) {
        return saved(settings.status(), file_path_, value.first, value.second);
    });
    if (!all_saved) {
        tell_once(QStringLiteral("The settings could not be saved to %1. The game goes on, but changes made "
                                 "now may be lost when it ends.")
                      .arg(file_path_));
    }
}

int SettingsStore::raise_integer(std::string_view name, int value, int default_value) {
    // Under the lock no other copy of the program writes between this read and the write below.
    std::optional<SettingsWriteLock> lock;
    if (file_readable_) lock.emplace(file_path_);
    // The file first, which another copy may have written since; then what this copy holds in memory
    // because the file could not take it.
    const QString k = key(name);
    const int stored = file_integer(k).value_or(read_integer(name, default_value));
    if (!app::settings::raises_high_score(stored, value)) return stored;
    const QString text = QString::number(value);
    written_[k] = text;
    write_file({{k, text}});
    return value;
}

void SettingsStore::write_boolean(std::string_view name, bool value) {
    write_integer(name, value ? 1 : 0);
}

void SettingsStore::tell_once(const QString& text) {
    if (told_) return;
    told_ = true;
    messages_.error(text);
}

} // namespace shell
