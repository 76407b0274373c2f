// Writes the two shipped skins into the program folder.

#include "maker.h"
#include "skins/skin_units.h"

namespace {

const RegisterMaker reg("skins", [](const QDir& program_dir) {
    skin_art::make_midnight_skin(QDir(program_dir.filePath("Graphics/Skin1")));
    skin_art::make_coral_skin(QDir(program_dir.filePath("Graphics/Skin2")));
});

} // namespace
