// Config.ini: the skins the splash screen offers and the manual viewer's settings. Users edit this
// file, so it explains itself; paths use backslashes as on Windows.

#include "maker.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Lines end in \r\n, and the file is opened without text mode, so Config.ini gets CRLF endings
// byte for byte. Each doubled backslash becomes a single one, so every Path value ends in a
// backslash. Skins=2 matches the two [SkinN] sections that follow.
const char* const config_text =
    "; KORVEL Zendrathon (Pentavox) - configuration\r\n"
    "; Lines starting with ; are comments. Paths are relative to the program folder; a backslash\r\n"
    "; separates folders.\r\n"
    "\r\n"
    "; Skins: the number of skins declared below, as sections Skin1, Skin2, ...\r\n"
    "[Common]\r\n"
    "Skins=2\r\n"
    "\r\n"
    "; Each skin: its folder (Path), the name shown on the splash screen (Name), its description file\r\n"
    "; inside the folder (SkinFile) and the preview picture shown on the splash screen (SkinPreviewImg).\r\n"
    "[Skin1]\r\n"
    "Path=Graphics\\Skin1\\\r\n"
    "Name=Midnight (classic unit)\r\n"
    "SkinFile=Skin.ini\r\n"
    "SkinPreviewImg=SkinPreview.png\r\n"
    "\r\n"
    "[Skin2]\r\n"
    "Path=Graphics\\Skin2\\\r\n"
    "Name=Coral Deluxe (large screen)\r\n"
    "SkinFile=Skin.ini\r\n"
    "SkinPreviewImg=SkinPreview.png\r\n"
    "\r\n"
    "; The manual viewer: the folder of its 24 pages (1.bmp to 24.bmp) and its window size in pixels.\r\n"
    "[Manual]\r\n"
    "ManualDir=Graphics\\Manual\\\r\n"
    "ManualWidth=640\r\n"
    "ManualHeight=430\r\n";

// Truncate makes a shorter text replace an older, longer file entirely, and write stops at the
// string's terminating NUL. Any failure prints the path and exits with status 1, while the text
// and picture makers only report.
const RegisterMaker reg("config", [](const QDir& program_dir) {
    QFile file(program_dir.filePath("Config.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config_text) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
});

} // namespace
