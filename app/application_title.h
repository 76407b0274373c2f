#pragma once
// The name the program goes by: the application's title, the splash screen's heading and the title of its
// message boxes; and its version, shown by the splash screen and by --version, the project's
// (CMakeLists.txt), which the package carries too.

namespace app {

inline constexpr char application_title[] = "Korvel: Zendrathon (Pentavox) Simulator";
inline constexpr char application_version[] = ZENDRATHON_VERSION;

} // namespace app
