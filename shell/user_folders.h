#pragma once
// The user's folders for the program's files, by the XDG rules.

#include <QString>

namespace shell {

// $XDG_CONFIG_HOME, else ~/.config: where the settings file lives.
QString configuration_folder();

} // namespace shell
