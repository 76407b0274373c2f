#pragma once
// The per-user settings: a QSettings file (~/.config/Velmora/KorvelQ50.conf by default) holding eleven
// values by name at the top level, each a decimal integer as text, booleans as "1" and "0".
//
// Every write goes to the file at once; QSettings merges it into what is on disk under a lock and replaces
// the file atomically, so two programs writing different values keep both, and a program killed while
// writing leaves the old file or the new one. A lock left behind by such a program never delays a write
// (see settings_lock.h).
//
// When the file cannot be read or written, the program carries on with the values it holds: each value
// written in this run is kept here and read back from here. The user is told once. A file that could not
// be read (a named pipe or anything else that is no regular file, or a file over 1 MB, included) is never
// written, so whatever it holds is not lost.

#include "core/ports.h"
#include "input/binding_store.h"
#include "shell/messages.h"

#include <QString>

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

class SettingsStore final : public core::Store, public input::BindingStore {
  public:
    // The per-user file: Velmora/KorvelQ50.conf in $XDG_CONFIG_HOME when that is an absolute path, else in
    // the home folder's .config.
    explicit SettingsStore(Messages& messages);
    SettingsStore(QString file_path, Messages& messages);

    static QString default_file_path();
    const QString& file_path() const { return file_path_; }

    // The default when the value is absent or its text is no number (app::settings::parse_decimal).
    int read_integer(std::string_view name, int default_value) const override;
    // Read as an integer with the default 1 or 0; true when not 0.
    bool read_boolean(std::string_view name, bool default_value) const;

    void write_integer(std::string_view name, int value) override;
    // The values the file does not say already, in one locked rewrite.
    void write_integers(std::span<const std::pair<std::string_view, int>> values) override;
    void write_boolean(std::string_view name, bool value);
    // Reads the file again, under the write lock: what another copy of the program stored since counts.
    int raise_integer(std::string_view name, int value, int default_value) override;

  private:
    // The value in the file, when it holds one that is a decimal integer.
    std::optional<int> file_integer(const QString& key) const;
    // Under the write lock.
    void write_file(const std::vector<std::pair<QString, QString>>& values);
    // False once the file has proved unreadable: not a regular file, over 1 MB, or refused by QSettings.
    bool check_readable();
    void refuse_file(const QString& why);
    void tell_once(const QString& text);

    QString file_path_;
    Messages& messages_;
    bool file_readable_ = true;
    bool told_ = false;
    std::map<QString, QString> written_;
};

} // namespace shell
