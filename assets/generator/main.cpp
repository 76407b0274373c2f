// asset_generator <program folder> [maker ...]
// Writes every file the program ships into the program folder. Deterministic: the same sources
// always give the same files.

#include "maker.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

std::vector<Maker>& makers() {
    static std::vector<Maker> all;
    return all;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder> [maker ...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> wanted(argv + 2, argv + argc);
    auto& all = makers();
    std::sort(all.begin(), all.end(), [](const Maker& a, const Maker& b) { return a.name < b.name; });
    for (const Maker& m : all) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), m.name) == wanted.end()) continue;
        m.make(out);
    }
    return 0;
}
