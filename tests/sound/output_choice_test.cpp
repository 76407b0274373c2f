/*
 * Checks that each text in output_names maps back to its own index through output_from_name, and
 * that drivers_to_try gives the SDL drivers each output tries, in order.
 */
#include "sound/output_choice.h"

#include <gtest/gtest.h>

namespace sound {
namespace {

TEST(OutputChoice, ListTextsMapToTheStoredIndices) {
    for (std::size_t i = 0; i < output_names.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(output_from_name(output_names[i])), i) << output_names[i];
    // Matching is exact: another case, a trailing space or an unlisted name gives none.
    for (std::string_view other : {"", "microsoft directsound", "Microsoft DirectSound ", "ALSA"})
        EXPECT_EQ(output_from_name(other), SoundOutput::none) << '"' << other << '"';
}

TEST(OutputChoice, DriversTriedInOrder) {
    struct Case {
        SoundOutput output;
        const char* env;
        std::vector<std::string> drivers;
    };
    const std::vector<std::string> sound_server = {"pipewire", "pulseaudio", "alsa"};
    // An unset, empty or comma-only SDL_AUDIODRIVER keeps the output's own list; otherwise its
    // non-empty names are taken, so "pulseaudio,,dummy" gives two drivers, and none tries nothing
    // even with "disk" set.
    const Case cases[] = {
        {SoundOutput::direct_sound, nullptr, sound_server},
        {SoundOutput::multimedia, nullptr, {"alsa"}},
        {SoundOutput::direct_sound, "", sound_server},
        {SoundOutput::direct_sound, ",", sound_server},
        {SoundOutput::direct_sound, "disk", {"disk"}},
        {SoundOutput::multimedia, "pulseaudio,,dummy", {"pulseaudio", "dummy"}},
        {SoundOutput::none, nullptr, {}},
        {SoundOutput::none, "disk", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drivers_to_try(c.output, c.env), c.drivers)
            << "output " << static_cast<int>(c.output) << ", SDL_AUDIODRIVER " << (c.env ? c.env : "unset");
}

} // namespace
} // namespace sound
