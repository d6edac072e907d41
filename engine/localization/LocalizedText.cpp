/*
 * Keeps the Text of its own object filled with the string for its key in the current language.
 * While enabled it is registered with Localization, whose setLanguage calls refresh again. A key
 * set while inactive is only stored, and onEnabled shows it later.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/world/Engine.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const ClassTable<LocalizedText> localizedTextTable("LocalizedText", [](auto& t) {
    t.property("key", &LocalizedText::key, &LocalizedText::setKey);
    t.method("Refresh", &LocalizedText::refresh);
});

} // namespace

void LocalizedText::setKey(std::string key) {
    key_ = std::move(key);
    if (isActiveAndEnabled()) refresh();
}

void LocalizedText::refresh() {
    // A component made in code has no key until it is given one.
    if (key_.empty()) return;
    Text* text = gameObject().getComponent<Text>();
    if (!text) {
        Log::error("LocalizedText on " + gameObject().path() + ": the object has no Text");
        return;
    }
    // Only the fallback table is checked, so a missing translation alone gives no warning. The
    // text is set either way, at worst to the key itself.
    if (!Localization::hasText(Localization::kFallbackCode, key_))
        Log::warning("LocalizedText on " + gameObject().path() + ": no string \"" + key_ + "\"");
    text->text = Localization::text(world().prefs(), key_);
}

void LocalizedText::onEnabled() {
    Localization::add(*this);
    refresh();
}

void LocalizedText::onDisabled() {
    Localization::remove(*this);
}

} // namespace engine
