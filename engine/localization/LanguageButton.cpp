/*
 * Switches the game to the language code held in its field when choose is called, both registered
 * by name in the class table; an unknown code changes nothing and is logged with the object's
 * path.
 */
#include "engine/localization/LanguageButton.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

const ClassTable<LanguageButton> languageButtonTable("LanguageButton", [](auto& t) {
    t.field("language", &LanguageButton::language);
    t.method("Choose", &LanguageButton::choose);
});

} // namespace

void LanguageButton::choose() {
    if (!Localization::setLanguage(world().prefs(), language))
        Log::error("LanguageButton on " + gameObject().path() + ": field language: unknown language \"" +
                   language + "\"");
}

} // namespace engine
