#pragma once
// A program folder made by a test: Config.ini with one small skin in Skins/Tiny/, entered as the current
// folder for the test's lifetime (the program takes pictures against its current folder), and a settings
// file of its own.

#include <QImage>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

class ProgramFolder {
  public:
    // A 40 by 60 unit: a grey body with a see-through margin of 4 pixels, on a magenta key, and a dark
    // 6 by 6 GAME A indicator at (10, 10).
    explicit ProgramFolder(const std::string& extra_skin_lines = "")
        : previous_(std::filesystem::current_path()) {
        write("Config.ini", "[Common]\nSkins=1\n[Skin1]\nPath=Skins\\Tiny\\\nName=Tiny\nSkinFile=Skin.ini\n");
        write("Skins/Tiny/Skin.ini",
              "[Common]\nGameWidth=40\nGameHeight=60\n[Shaped]\nTranspColor=$00ff00ff\n"
              "[Image1]\nFilename=body.png\nLeft=4\nTop=4\nWidth=32\nHeight=52\n"
              "[Image14]\nFilename=game_a.png\nLeft=10\nTop=10\nWidth=6\nHeight=6\n" +
                  extra_skin_lines);
        picture("Skins/Tiny/body.png", 32, 52, QColor(128, 128, 128));
        picture("Skins/Tiny/game_a.png", 6, 6, QColor(20, 20, 20));
        std::filesystem::current_path(path());
    }
    ~ProgramFolder() { std::filesystem::current_path(previous_); }

    std::filesystem::path path() const { return dir_.path().toStdString(); }
    QString settings_file() const { return dir_.filePath("settings/KorvelQ50.conf"); }

    void write(const std::string& relative, const std::string& text) const {
        const auto file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void picture(const std::string& relative, int w, int h, QColor colour) const {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(QString::fromStdString((path() / relative).string()));
    }

  private:
    QTemporaryDir dir_;
    std::filesystem::path previous_;
};
