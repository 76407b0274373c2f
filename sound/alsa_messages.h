#pragma once

namespace sound {

// Keeps the ALSA library's own diagnostics off standard error (about eight lines on a machine without a
// sound card); a device that fails to open is still reported through SDL. Harmless without ALSA.
void quiet_alsa_messages();

} // namespace sound
