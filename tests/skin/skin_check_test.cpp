// The skin check on a small program folder with one skin, spoiled one way per case, and on the shipped
// program folder, through the library and through `zendrathon --check-skin`.

#include "skin/skin_check.h"

#include "temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using skin::Problem;

// Works like the shipped skins test's lookup: when the variable is unset the path is empty, and
// TheShippedSkinsAreClean stops on that.
std::filesystem::path shipped_program_dir() {
    const char* dir = std::getenv("ZENDRATHON_PROGRAM_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// A clean skin: a 100 by 80 unit whose first element is a picture of the whole unit, and every other
// element a 10 by 10 square in its top-left corner without a picture. Each case changes one part.
struct Fixture {
    // Written as [Common] Skins in Config.ini. Only [Skin1] is ever written, so a count of 2
    // declares a skin that has no section.
    int skins = 1;
    std::string config_skin =
        "Path=Skins\\Test\\\nName=Test\nSkinFile=Skin.ini\nSkinPreviewImg=preview.png\n";
    std::string common = "GameWidth=100\nGameHeight=80\n";
    std::string fullscreen = "BgColor=$00102030\n";
    // Kept apart from the section's body so a case can misspell the header alone.
    std::string shaped_header = "[Shaped]";
    std::string shaped = "TranspColor=$00ff00ff\n";
    std::string image1 = "Filename=unit.png\nLeft=0\nTop=0\nWidth=100\nHeight=80\n";
    int image_n = 34; // the section `image_n_text` replaces: by default a digit picture's
    // This default text equals the other elements' squares, so leaving image_n at 34 changes
    // nothing. An empty text drops that section from the file altogether.
    std::string image_n_text = "Filename=nil\nLeft=0\nTop=0\nWidth=10\nHeight=10\n";
    std::string extra;
    // big1.png to big3.png, 5000 by 5000: 95 MB each decoded, so the third is too much for one skin.
    bool big_pictures = false;
    bool only_common = false; // the skin file has its [Common] section and nothing else

    void write(const TempFolder& folder) const {
        folder.write("Config.ini", "[Common]\nSkins=" + std::to_string(skins) + "\n[Skin1]\n" + config_skin);
        std::string ini =
            "[Common]\n" + common + "[Fullscreen]\n" + fullscreen + shaped_header + "\n" + shaped;
        ini += "[Image1]\n" + image1;
        // only_common ends the loop at once, and the text built here is then not written at all.
        for (int n = 2; n <= 104 && !only_common; ++n) {
            if (n == image_n)
                ini += image_n_text.empty() ? "" : "[Image" + std::to_string(n) + "]\n" + image_n_text;
            else
                ini += "[Image" + std::to_string(n) + "]\nFilename=nil\nLeft=0\nTop=0\nWidth=10\nHeight=10\n";
        }
        // extra goes after [Image104], so a repeated or unknown section it adds comes after every
        // known one.
        folder.write("Skins/Test/Skin.ini", only_common ? "[Common]\n" + common : ini + extra);
        // Every small picture is a 4 by 4 red square. The clean case puts one on a 100 by 80
        // element and still expects no finding, so a picture's own size is not compared with its
        // element's.
        const auto picture = [&](const char* name) {
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(Qt::red);
            image.save(QString::fromStdString((folder.path() / "Skins/Test" / name).string()));
        };
        picture("unit.png");
        picture("preview.png");
        // A one-bit picture of a single colour keeps the files small on disk, while their decoded
        // size still follows from the 5000 by 5000 pixels.
        QImage big(5000, 5000, QImage::Format_Mono);
        big.fill(0);
        for (const char* name : {"big1.png", "big2.png", "big3.png"})
            if (big_pictures)
                big.save(QString::fromStdString((folder.path() / "Skins/Test" / name).string()));
        // broken.png is always written, so a case only has to name it to get a picture that fails
        // to decode.
        folder.write("Skins/Test/broken.png", "not a picture");
    }
};

using Expected = std::vector<std::pair<Problem, std::string>>;

Expected found(const skin::CheckReport& report) {
    Expected out;
    for (const auto& f : report.config)
        out.emplace_back(f.problem, f.where);
    for (const auto& s : report.skins)
        for (const auto& f : s.findings)
            out.emplace_back(f.problem, f.file.empty() ? f.where : f.file + " " + f.where);
    return out;
}

// A skin file with only its [Common] section: the program's defaults for the rest.
Expected only_common_lacks() {
    // Together with the loop's 104 element sections, these two sections give the 106 findings the
    // listing counts.
    Expected out{{Problem::missing_section, "[Fullscreen]"}, {Problem::missing_section, "[Shaped]"}};
    for (int n = 1; n <= 104; ++n)
        out.emplace_back(Problem::missing_section, "[Image" + std::to_string(n) + "]");
    return out;
}

TEST(SkinCheck, ListsEachThingTheProgramWouldFixOrFillIn) {
    // Each case starts from a clean Fixture, changes one part of it, and lists every finding it
    // expects along with a piece of the listing.
    struct Case {
        const char* what;
        void (*spoil)(Fixture&);
        Expected expected;     // in the order listed
        // An empty text is found in any listing, so a case that leaves it out checks only its
        // findings.
        const char* says = ""; // in the listing
    };
    // A case's expected findings must match the report exactly, in kind, place and order. Any
    // extra finding, for example from a side effect of the change, fails the case.
    const Case cases[] = {
        {"a clean skin", [](Fixture&) {}, {}},
        {"a missing picture",
         [](Fixture& f) { f.image1 = "Filename=gone.png\nWidth=100\nHeight=80\n"; },
         {{Problem::missing_picture, "[Image1] Filename"}},
         "line 9 [Image1] Filename: 'gone.png' names Skins/Test/gone.png, which does not exist"},
        // The decoder's own message belongs to the file it was reading.
        {"a picture that does not decode",
         [](Fixture& f) { f.image1 = "Filename=broken.png\nWidth=100\nHeight=80\n"; },
         {{Problem::undecodable_picture, "[Image1] Filename"}},
         "'broken.png' names Skins/Test/broken.png, which the program cannot use (it does not decode: "
         "Unable to read image data; libpng error: Not a PNG file); the program shows a red placeholder "
         "square\n"},
        {"a picture found only by ignoring case",
         [](Fixture& f) { f.image1 = "Filename=UNIT.png\nWidth=100\nHeight=80\n"; },
         {{Problem::case_only_match, "[Image1] Filename"}},
         "'UNIT.png' names Skins/Test/unit.png only when letter case is ignored"},
        {"a missing logo",
         [](Fixture& f) { f.fullscreen += "LogoFile=logo.png\n"; },
         {{Problem::missing_picture, "[Fullscreen] LogoFile"}}},
        {"a missing backdrop",
         [](Fixture& f) { f.fullscreen += "BackdropFile=Backdrop.jpg\n"; },
         {{Problem::missing_picture, "[Fullscreen] BackdropFile"}}},
        {"an invalid background colour",
         [](Fixture& f) { f.fullscreen = "BgColor=blue\n"; },
         {{Problem::invalid_colour, "[Fullscreen] BgColor"}}},
        {"an empty see-through colour",
         [](Fixture& f) { f.shaped = "TranspColor=\n"; },
         {{Problem::invalid_colour, "[Shaped] TranspColor"}}},
        {"a width that is no integer",
         [](Fixture& f) { f.common = "GameWidth=1oo\nGameHeight=80\n"; },
         {{Problem::invalid_number, "[Common] GameWidth"}}},
        {"a negative width",
         [](Fixture& f) { f.image1 = "Filename=unit.png\nWidth=-120\nHeight=80\n"; },
         {{Problem::invalid_number, "[Image1] Width"}},
         "line 10 [Image1] Width: a width of -120 shows nothing of im_background\n"},
        {"a zero height",
         [](Fixture& f) {
             // Image3 is btn_game_a_down, a button rather than a digit picture, so its zero height
             // is a finding. Section 34 falls back to the default square.
             f.image_n_text = "Filename=nil\nLeft=0\nTop=0\nWidth=10\nHeight=0\n";
             f.image_n = 3;
         },
         {{Problem::invalid_number, "[Image3] Height"}},
         "[Image3] Height: a height of 0 shows nothing of btn_game_a_down\n"},
        {"a width left out",
         [](Fixture& f) { f.image1 = "Filename=unit.png\nHeight=80\n"; },
         {{Problem::invalid_number, "[Image1] Width"}},
         "line 8 [Image1] Width: not written, so a width of 0 shows nothing of im_background\n"},
        {"a digit picture without a size, which is never shown at its own place",
         [](Fixture& f) { f.image_n_text = "Filename=nil\n"; },
         {}},
        {"a width beyond the largest unit",
         [](Fixture& f) { f.common = "GameWidth=99999\nGameHeight=80\n"; },
         {{Problem::invalid_number, "[Common] GameWidth"}}},
        {"a unit whose frame takes more memory than a skin may",
         [](Fixture& f) { f.common = "GameWidth=16384\nGameHeight=16384\n"; },
         {{Problem::over_budget, "[Common] GameWidth, GameHeight"}},
         "line 2 [Common] GameWidth, GameHeight: a 16384 x 16384 unit needs a 1024 MB frame, more than the "
         "256 MB a skin may take; the unit is made 8192 x 8192\n"},
        // The backdrop is taken after the unit's pictures.
        {"pictures taking more memory than a skin may",
         [](Fixture& f) {
             // The unit's pictures are taken first. big2 and big3, about 95 MB each, use roughly
             // 191 of the 256 MB and leave about 65. The backdrop is taken after them, so big1 is
             // the one refused, even though it is the same size as the others.
             f.big_pictures = true;
             f.fullscreen += "BackdropFile=big1.png\n";
             f.image1 = "Filename=big2.png\nWidth=100\nHeight=80\n";
             // Image34 is the default image_n, so big3 becomes a digit picture's file.
             f.image_n_text = "Filename=big3.png\nWidth=10\nHeight=10\n";
         },
         {{Problem::over_budget, "[Fullscreen] BackdropFile"}},
         "line 6 [Fullscreen] BackdropFile: 'big1.png' names Skins/Test/big1.png, which the program cannot "
         "use (its 5000 x 5000 pixels take 96 MB decoded, more than the 65 MB left of the 256 MB a skin's "
         "pictures may take); full screen shows no backdrop\n"},
        {"an element past the right edge",
         [](Fixture& f) { f.image1 = "Filename=unit.png\nLeft=1\nWidth=100\nHeight=80\n"; },
         {{Problem::outside_unit, "[Image1]"}}},
        {"an element above the top",
         [](Fixture& f) { f.image1 = "Filename=unit.png\nTop=-1\nWidth=1\nHeight=1\n"; },
         {{Problem::outside_unit, "[Image1]"}}},
        {"a left at the end of int: taken as the farthest place, still outside",
         [](Fixture& f) { f.image1 = "Left=2147483647\nWidth=10\nHeight=10\n"; },
         {{Problem::outside_unit, "[Image1]"}, {Problem::invalid_number, "[Image1] Left"}},
         "line 9 [Image1] Left: 2147483647 is outside -1048576..1048576; 1048576 is used\n"},
        {"offsets past any screen",
         [](Fixture& f) { f.fullscreen += "GameOffsetX=0x7fffffff\nGameOffsetY=-2147483648\n"; },
         {{Problem::invalid_number, "[Fullscreen] GameOffsetX"},
          {Problem::invalid_number, "[Fullscreen] GameOffsetY"}},
         "line 7 [Fullscreen] GameOffsetY: -2147483648 is outside -1048576..1048576; -1048576 is used\n"},
        {"a digit picture far outside, which is never shown there",
         [](Fixture& f) { f.image_n_text = "Filename=nil\nLeft=500\nTop=500\nWidth=10\nHeight=10\n"; },
         {}},
        {"a missing element section",
         [](Fixture& f) {
             // With its text cleared, the fixture writes no [Image50] at all. That element is
             // im_panel_number_small_6, a digit picture, yet its missing section is still
             // reported.
             f.image_n = 50;
             f.image_n_text.clear();
         },
         {{Problem::missing_section, "[Image50]"}},
         "  [Image50]: no section, so this skin gives im_panel_number_small_6 no picture, place or size\n"},
        {"a skin file with only [Common]: the same finding for every element takes one line",
         [](Fixture& f) { f.only_common = true; }, only_common_lacks(),
         "Skin 1 'Test' (Skins\\Test\\Skin.ini): 106 to fix\n"
         "  [Fullscreen]: no such section, so the defaults apply: full screen has the background colour "
         "$00be7846, no backdrop or logo, and the unit at the top, centred\n"
         "  [Shaped]: no such section, so the defaults apply: the shaped window's see-through colour is "
         "$00ff00ff\n"
         "  [Image1] to [Image104]: no section, so this skin gives im_background to im_item_top_3_5 no "
         "picture, place or size\n"
         "106 to fix.\n"},
        {"the same missing picture in neighbouring elements",
         [](Fixture& f) {
             f.image1 = "Filename=gone.png\nWidth=100\nHeight=80\n";
             f.image_n = 2;
             f.image_n_text = "Filename=gone.png\nLeft=0\nTop=0\nWidth=10\nHeight=10\n";
         },
         {{Problem::missing_picture, "[Image1] Filename"}, {Problem::missing_picture, "[Image2] Filename"}},
         "  lines 9 to 13 [Image1] to [Image2] Filename: 'gone.png' names Skins/Test/gone.png, which does "
         "not "
         "exist; the program shows a red placeholder square\n"},
        {"pictures named after their elements are not taken for the elements",
         [](Fixture& f) {
             // These files are named after their elements but do not exist, so each counts as a
             // missing picture: pictures are not looked up by element name.
             f.image1 = "Filename=im_background.png\nWidth=100\nHeight=80\n";
             f.image_n = 2;
             f.image_n_text = "Filename=im_background_screen_top.png\nLeft=0\nTop=0\nWidth=10\nHeight=10\n";
         },
         {{Problem::missing_picture, "[Image1] Filename"}, {Problem::missing_picture, "[Image2] Filename"}},
         "  line 9 [Image1] Filename: 'im_background.png' names"},
        {"a misspelt key",
         [](Fixture& f) { f.image1 += "Filenme=unit.png\n"; },
         {{Problem::unknown_name, "[Image1] Filenme"}}},
        {"a key written twice: the first wins",
         [](Fixture& f) { f.image1 += "Width=5\n"; },
         {{Problem::repeated_name, "[Image1] Width"}},
         "line 14 [Image1] Width: written already on line 12"},
        {"a section written twice: the first wins whole",
         [](Fixture& f) { f.extra = "[image1]\nFilename=gone.png\n"; },
         {{Problem::repeated_name, "[image1]"}},
         "[image1]: written already on line 8; the program reads the first and ignores this one whole"},
        {"a misspelt section: its defaults apply",
         [](Fixture& f) { f.shaped_header = "[Shapd]"; },
         {{Problem::unknown_name, "[Shapd]"}, {Problem::missing_section, "[Shaped]"}},
         "[Shaped]: no such section, so the defaults apply: the shaped window's see-through colour is "
         "$00ff00ff"},
        {"several, in the order of the file's lines",
         [](Fixture& f) {
             // The parts are spoilt out of file order, so the expected list shows findings sorted
             // by where they sit. [Common] comes before [Fullscreen], which comes before [Image1],
             // and within [Image1] Filenme comes before Filename.
             f.image1 = "Filenme=unit.png\nFilename=gone.png\nWidth=100\nHeight=80\n";
             f.fullscreen = "BgColor=blue\n";
             f.common = "GameWidth=1oo\nGameHeight=80\n";
         },
         {{Problem::invalid_number, "[Common] GameWidth"},
          {Problem::invalid_colour, "[Fullscreen] BgColor"},
          {Problem::unknown_name, "[Image1] Filenme"},
          {Problem::missing_picture, "[Image1] Filename"}}},
        {"known names in another case", [](Fixture& f) { f.common = "gamewidth=100\nGAMEHEIGHT=80\n"; }, {}},
        {"sections the reader never asks for",
         [](Fixture& f) { f.extra = "[Image105]\n[Image01]\nA=1\n[Notes]\n"; },
         {{Problem::unknown_name, "[Image105]"},
          {Problem::unknown_name, "[Image01]"},
          {Problem::unknown_name, "[Notes]"}}},
        {"a skin folder found only by ignoring case",
         [](Fixture& f) {
             // The folder on disk is Skins/Test, so only a match that ignores letter case finds
             // this path.
             f.config_skin = "Path=skins\\TEST\\\nSkinFile=Skin.ini\nSkinPreviewImg=preview.png\n";
         },
         {{Problem::case_only_match, "Config.ini [Skin1] Path"}},
         "Config.ini line 4 [Skin1] Path: 'skins\\TEST\\' names Skins/Test only when letter case is ignored"},
        {"a missing preview",
         [](Fixture& f) {
             f.config_skin = "Path=Skins\\Test\\\nSkinFile=Skin.ini\nSkinPreviewImg=none.png\n";
         },
         {{Problem::missing_picture, "Config.ini [Skin1] SkinPreviewImg"}},
         "Config.ini line 6 [Skin1] SkinPreviewImg: 'none.png' names Skins/Test/none.png, which does not "
         "exist"},
        {"a preview left out: the default, at its section's line",
         [](Fixture& f) { f.config_skin = "Path=Skins\\Test\\\nSkinFile=Skin.ini\n"; },
         {{Problem::missing_picture, "Config.ini [Skin1] SkinPreviewImg"}},
         "Config.ini line 3 [Skin1] SkinPreviewImg: 'SkinPreview.png' names"},
        {"more skins declared than have a section: the count is named as the cause",
         [](Fixture& f) { f.skins = 2; },
         {{Problem::missing_section, "Config.ini [Common] Skins"},
          {Problem::missing_picture, "Config.ini [Skin2] SkinPreviewImg"},
          {Problem::missing_file, "Config.ini [Skin2] SkinFile"}},
         "Config.ini line 2 [Common] Skins: '2' declares a skin 2, but Config.ini has no section [Skin2]: "
         "the skin is 'Nameless Skin' in 'Graphics\\Skin2\\' with 'Skin.ini' and 'SkinPreview.png', the "
         "defaults\n"},
        {"a missing skin file",
         [](Fixture& f) {
             // Nope.ini is never written, so the skin file cannot be read and no skin finding can
             // follow from its contents.
             f.config_skin = "Path=Skins\\Test\\\nSkinFile=Nope.ini\nSkinPreviewImg=preview.png\n";
         },
         {{Problem::missing_file, "Config.ini [Skin1] SkinFile"}},
         "'Skins\\Test\\Nope.ini' names Skins/Test/Nope.ini, which cannot be read"},
        {"a skin file too large to be one",
         [](Fixture& f) { f.extra = std::string(4 * 1024 * 1024, ';'); },
         {{Problem::missing_file, "Config.ini [Skin1] SkinFile"}},
         "which cannot be read (the file is too large (over 4 MB)); the program says: Skin configuration "
         "file "
         "(Skins\\Test\\Skin.ini) is too large (over 4 MB). Please reinstall the skin.\n"},
    };
    // A new folder and Fixture per case keep one case's files and changes out of the next.
    for (const Case& c : cases) {
        TempFolder folder;
        Fixture fixture;
        c.spoil(fixture);
        fixture.write(folder);
        const auto report = skin::check_skins(folder.path());
        EXPECT_EQ(found(report), c.expected) << c.what << "\n" << skin::describe(report);
        // clean() must agree with the findings: a report is clean exactly when the case expects
        // none.
        EXPECT_EQ(report.clean(), c.expected.empty()) << c.what;
        // The case's text may appear anywhere in the listing. On failure the whole listing is
        // printed after the case's name.
        EXPECT_NE(skin::describe(report).find(c.says), std::string::npos) << c.what << "\n"
                                                                          << skin::describe(report);
    }
}

TEST(SkinCheck, WithoutConfigIniThereIsNothingElseToCheck) {
    TempFolder folder;
    // An empty folder has no Config.ini. That absence is the single finding, since without it
    // there is no skin to look at.
    const auto report = skin::check_skins(folder.path());
    EXPECT_EQ(found(report), (Expected{{Problem::missing_file, "Config.ini"}}));
    EXPECT_NE(skin::describe(report).find("Please reinstall the game"), std::string::npos);
}

TEST(SkinCheck, TheShippedSkinsAreClean) {
    ASSERT_FALSE(shipped_program_dir().empty()) << "ZENDRATHON_PROGRAM_DIR is not set";
    const auto report = skin::check_skins(shipped_program_dir());
    // Both shipped skins must have been checked, not just the report left empty.
    EXPECT_EQ(report.skins.size(), 2u);
    EXPECT_TRUE(report.clean()) << skin::describe(report);
}

// The command as an author runs it: the program checks its own folder, before and without any window.
struct CommandRun {
    // The program's exit code when it exited normally, otherwise -1.
    int status;
    std::string output;
};

// Runs the program through the shell with DISPLAY and WAYLAND_DISPLAY removed, so there is no
// display to open a window on. Standard error is joined to standard output, so decoder messages
// land in the captured text.
CommandRun run(const std::filesystem::path& program, const std::string& arguments) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY '" + program.string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives status -1 and a message naming the command.
    if (pipe == nullptr) return {-1, "cannot start " + command};
    std::string output;
    char buffer[4096];
    // fgets reads at most 4095 characters at a time, so a long line arrives in pieces and the
    // appending joins them again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    // pclose waits for the program and returns its wait status. Only a normal exit yields an exit
    // code; a signal gives -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SkinCheckCommand, ExitStatusSaysWhetherAnythingIsToFix) {
    const auto shipped = shipped_program_dir() / "zendrathon";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    // The shipped folder is clean, so the run must give status 0 and the closing line "Nothing to
    // fix."
    const CommandRun clean = run(shipped, "--check-skin");
    EXPECT_EQ(clean.status, 0) << clean.output;
    EXPECT_NE(clean.output.find("Nothing to fix."), std::string::npos) << clean.output;

    // The program checks the folder it is in, so a copy of it goes beside the spoilt skin.
    TempFolder folder;
    Fixture fixture;
    // Two spoilt parts, a bad colour and an undecodable picture, give findings that only status 1
    // can report.
    fixture.fullscreen = "BgColor=blue\n";
    fixture.image1 = "Filename=broken.png\nWidth=100\nHeight=80\n";
    fixture.write(folder);
    // copy_file with default options fails when the target exists. The fresh TempFolder has none.
    std::filesystem::copy_file(shipped, folder.path() / "zendrathon");
    const CommandRun spoilt = run(folder.path() / "zendrathon", "--check-skin");
    EXPECT_EQ(spoilt.status, 1) << spoilt.output;
    EXPECT_NE(spoilt.output.find("[Fullscreen] BgColor: 'blue' is not a colour"), std::string::npos)
        << spoilt.output;
    // What the PNG decoder says is part of the finding about the file, not a line of its own.
    EXPECT_NE(spoilt.output.find("; libpng error: Not a PNG file); "), std::string::npos) << spoilt.output;
    // A decoder message printed on its own line would start the output or follow a newline;
    // neither may happen.
    EXPECT_EQ(spoilt.output.find("\nlibpng"), std::string::npos) << spoilt.output;
    EXPECT_FALSE(spoilt.output.starts_with("libpng")) << spoilt.output;

    // An extra argument is a misuse, reported with status 2 and a usage line.
    const CommandRun wrong = run(shipped, "--check-skin extra");
    EXPECT_EQ(wrong.status, 2) << wrong.output;
    EXPECT_NE(wrong.output.find("usage:"), std::string::npos) << wrong.output;
}

} // namespace
