#pragma once
// The name the program goes by: the application's title, the splash screen's heading and the title of its
// message boxes.

namespace shell {

inline constexpr char application_title[] = "Korvel: Zendrathon (Pentavox) Simulator";

} // namespace shell
