#pragma once

#include <string>

namespace engine {

// One entry of the language list: the code that names its string table (assets/strings/<code>.json) and
// the name the language gives itself, as the list shows it.
struct Language {
    std::string code;
    std::string name;
};

} // namespace engine
