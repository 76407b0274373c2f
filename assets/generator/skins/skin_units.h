#pragma once
// The two shipped skins, each written into its own folder.

#include <QDir>

namespace skin_art {

void make_midnight_skin(const QDir& dir); // Graphics/Skin1: the unit as designed
void make_coral_skin(const QDir& dir);    // Graphics/Skin2: the large-screen deluxe unit

} // namespace skin_art
