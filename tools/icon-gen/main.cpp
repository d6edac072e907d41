// Writes the HUD's icons, or checks that the shipped ones are what the shapes draw.
#include "Icon.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

int write(const std::filesystem::path& dir, const std::set<std::string>& only) {
    std::filesystem::create_directories(dir);
    int failures = 0;
    for (const icon_gen::Icon& icon : icon_gen::allIcons()) {
        if (!only.empty() && !only.contains(icon.file) &&
            !only.contains(std::filesystem::path(icon.file).stem()))
            continue;
        std::string error;
        if (!icon.render().savePng((dir / icon.file).string(), error)) {
            std::cerr << "icon-gen: " << error << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int check(const std::filesystem::path& dir) {
    int failures = 0;
    for (const icon_gen::Icon& icon : icon_gen::allIcons()) {
        std::string error;
        if (!icon.render().matchesFile((dir / icon.file).string(), error)) {
            std::cerr << "icon-gen: " << error << " (regenerate with: icon-gen " << dir.string() << ")\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: icon-gen DIR [NAME...] | icon-gen --check DIR\n";
        return 2;
    }
    return write(argv[1], std::set<std::string>(argv + 2, argv + argc));
}
