#include "interaction/Captions.h"

#include "ProgressKeys.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "engine/world/SceneManager.h"

#include <algorithm>

namespace game {

void Captions::show(engine::SceneManager& scenes, std::string_view key) {
    if (Captions* captions = scenes.find<Captions>()) captions->showKey(key);
}

// Absent is on: a player who never opened the settings gets the captions.
bool Captions::switchedOn(const engine::Prefs& prefs) {
    return !prefs.contains(keys::kCaptions) || prefs.getInt(keys::kCaptions) != 0;
}

void Captions::setSwitchedOn(engine::Prefs& prefs, bool on) {
    prefs.setInt(keys::kCaptions, on ? 1 : 0);
}

void Captions::Awake() {
    switchedOn_ = switchedOn(prefs());
    refreshLines();
}

void Captions::Update() {
    if (captions_.empty()) return;
    for (Caption& caption : captions_)
        caption.secondsLeft -= time().unscaledDeltaTime();
    if (std::erase_if(captions_, [](const Caption& caption) { return caption.secondsLeft <= 0.0f; }) > 0)
        refreshLines();
}

void Captions::Show(const std::string& key) {
    showKey(key);
}

// A sound heard every frame asks every frame: the key is copied only when its caption goes up.
void Captions::showKey(std::string_view key) {
    if (!switchedOn_ || isShowing(key)) return;
    captions_.insert(captions_.begin(), Caption{std::string(key), showSeconds});
    if (captions_.size() > kLineCount) captions_.resize(kLineCount);
    refreshLines();
}

std::vector<std::string> Captions::showing() const {
    std::vector<std::string> keys;
    for (const Caption& caption : captions_)
        keys.push_back(caption.key);
    return keys;
}

bool Captions::isShowing(std::string_view key) const {
    return std::ranges::any_of(captions_, [key](const Caption& caption) { return caption.key == key; });
}

void Captions::refreshLines() {
    for (std::size_t line = 0; line < lineBoxes.size(); ++line) {
        const bool used = line < captions_.size();
        if (used && line < lineTexts.size() && lineTexts[line])
            lineTexts[line]->text = engine::Localization::text(prefs(), captions_[line].key);
        if (lineBoxes[line]) lineBoxes[line]->setActive(used);
    }
}

static const engine::ClassTable<Captions> captionsTable("Captions", [](auto& t) {
    t.field("lineBoxes", &Captions::lineBoxes).needs(Captions::kLineCount);
    t.field("lineTexts", &Captions::lineTexts).needs(Captions::kLineCount);
    t.field("showSeconds", &Captions::showSeconds);
    t.method("Show", &Captions::Show);
});

} // namespace game
