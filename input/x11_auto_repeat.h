#pragma once
// Asks the X server, on the connection Qt uses, to send no key releases while a key repeats (XKB's
// "detectable auto-repeat"). False when the program does not run on X11 or the server does not grant it.

namespace input {

bool ask_for_detectable_auto_repeat();

} // namespace input
