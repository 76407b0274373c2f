#pragma once
// The program's files (skins, sounds, manual pages, documents) are named relative to the current folder, as
// in the Windows program this one follows, which Windows starts in its own folder. On Linux a program
// starts in whatever folder its user is in, so this one moves to its own folder first.

namespace shell {

// Makes the folder that holds the running executable the current folder. False, with a line on standard
// error, when that cannot be done: the program would then look for its files in the wrong place.
bool enter_program_folder();

} // namespace shell
