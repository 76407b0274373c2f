#pragma once
// Each part of the program folder (skins, manual, sounds, texts) is made by one maker, which registers
// itself by name from its own source file. The generator runs them all, or the ones named on its command
// line.

#include <QDir>

#include <functional>
#include <string>
#include <vector>

struct Maker {
    std::string name;
    std::function<void(const QDir& program_dir)> make;
};

std::vector<Maker>& makers();

struct RegisterMaker {
    RegisterMaker(std::string name, std::function<void(const QDir&)> make) {
        makers().push_back({std::move(name), std::move(make)});
    }
};
