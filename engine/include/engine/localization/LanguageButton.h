#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

// One entry of a language list: a button binding to "LanguageButton.Choose" switches the game to
// `language` (a code of Localization::languages()).
class LanguageButton final : public Component {
public:
    LanguageButton() = default;

    std::string language;

    // Switches the language; logs, naming the object, when `language` is not a known code.
    void choose();
};

} // namespace engine
