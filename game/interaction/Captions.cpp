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
    if (showingCount_ == 0) return;
    for (std::size_t i = 0; i < showingCount_; ++i)
        captions_[i].secondsLeft -= time().unscaledDeltaTime();
    dropExpired();
}

// Keeps the order of those left; swapping rather than assigning keeps every slot's string buffer.
void Captions::dropExpired() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < showingCount_; ++i)
        if (captions_[i].secondsLeft > 0.0f) std::swap(captions_[kept++], captions_[i]);
    if (kept == showingCount_) return;
    showingCount_ = kept;
    refreshLines();
}

void Captions::Show(const std::string& key) {
    showKey(key);
}

// A sound heard every frame asks every frame: the key is copied only when its caption goes up.
void Captions::showKey(std::string_view key) {
    if (!switchedOn_ || isShowing(key)) return;
    // The oldest (or a free slot) moves to the front and takes the new caption.
    showingCount_ = std::min(showingCount_ + 1, kLineCount);
    std::rotate(captions_.begin(), captions_.begin() + std::ptrdiff_t(showingCount_ - 1),
                captions_.begin() + std::ptrdiff_t(showingCount_));
    captions_.front().key.assign(key);
    captions_.front().secondsLeft = showSeconds;
    refreshLines();
}

std::vector<std::string> Captions::showing() const {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < showingCount_; ++i)
        keys.push_back(captions_[i].key);
    return keys;
}

bool Captions::isShowing(std::string_view key) const {
    return std::any_of(captions_.begin(), captions_.begin() + std::ptrdiff_t(showingCount_),
                       [key](const Caption& caption) { return caption.key == key; });
}

void Captions::refreshLines() {
    for (std::size_t line = 0; line < lineBoxes.size(); ++line) {
        const bool used = line < showingCount_;
        if (used && line < lineTexts.size() && lineTexts[line])
            lineTexts[line]->text.assign(engine::Localization::textView(prefs(), captions_[line].key));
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
