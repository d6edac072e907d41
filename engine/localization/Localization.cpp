/*
 * Looks up translated texts and holds the choice of language. The choice is kept in Prefs as an
 * index into languages(); textView turns it into a code, searches that code's table, then the
 * fallback table, and at last returns the key itself. Tables are read from the strings folder
 * under the root on first use and cached until clearTables. setLanguage stores a new choice and
 * refreshes the LocalizedText components registered through add.
 */
#include "engine/localization/Localization.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizedText.h"
#include "engine/localization/StringTable.h"
#include "engine/core/LiveList.h"
#include "engine/store/Prefs.h"

#include <map>
#include <system_error>

namespace engine {

namespace {

struct LocalizationState {
    std::filesystem::path root;
    // std::less<> lets find take a string_view without building a string. Map nodes do not move,
    // so references from table() survive later insertions.
    std::map<std::string, StringTable, std::less<>> tables;
    LiveList<LocalizedText> liveTexts;
};

LocalizationState& state() {
    static LocalizationState localization;
    return localization;
}


// A table that cannot be read is logged once and stays empty, so its texts fall back to English.
const StringTable& table(std::string_view code) {
    auto& tables = state().tables;
    if (auto known = tables.find(code); known != tables.end()) return known->second;
    StringTable loaded;
    std::string error;
    if (!StringTable::read(Localization::tableFile(code), loaded, error)) Log::error("strings: " + error);
    return tables.emplace(std::string(code), std::move(loaded)).first->second;
}

} // namespace

// Prefs stores a position in this list, so reordering it would change the language of existing
// saves. New entries belong at the end.
const std::vector<Language>& Localization::languages() {
    static const std::vector<Language> list = {
        {"en", "English"},   {"es", "Español"}, {"fr", "Français"},         {"de", "Deutsch"},
        {"pt", "Português"}, {"ru", "Русский"}, {"id", "Bahasa Indonesia"},
    };
    return list;
}

int Localization::indexOf(std::string_view code) {
    const auto& list = languages();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return static_cast<int>(i);
    return -1;
}

const Language& Localization::current(const Prefs& prefs) {
    const int index = prefs.getInt(kStoredKey);
    const auto& list = languages();
    // Index 7 with these seven languages, or a negative one, falls back to the first entry,
    // English.
    if (index < 0 || index >= static_cast<int>(list.size())) return list.front();
    return list[static_cast<std::size_t>(index)];
}

bool Localization::setLanguage(Prefs& prefs, std::string_view code) {
    const int index = indexOf(code);
    if (index < 0) return false;
    // Must precede the walk, because refresh reads the language back from prefs.
    prefs.setInt(kStoredKey, index);
    // A refresh touches only the Text of its own object, so the list does not change under the walk.
    for (LocalizedText* text : state().liveTexts.items())
        text->refresh();
    return true;
}

std::string Localization::text(const Prefs& prefs, std::string_view key) {
    return text(current(prefs).code, key);
}

std::string Localization::text(std::string_view code, std::string_view key) {
    return std::string(textView(code, key));
}

std::string_view Localization::textView(const Prefs& prefs, std::string_view key) {
    return textView(current(prefs).code, key);
}

// The view points into a cached table, or at the caller's key when both lookups miss, so it must
// not outlive clearTables or that key. text() returns a copy instead.
std::string_view Localization::textView(std::string_view code, std::string_view key) {
    if (auto found = table(code).find(key)) return *found;
    if (auto english = table(kFallbackCode).find(key)) return *english;
    return key;
}

bool Localization::hasText(std::string_view code, std::string_view key) {
    return table(code).contains(key);
}

void Localization::setRoot(std::filesystem::path assetsRoot) {
    state().root = std::move(assetsRoot);
    // The cached tables were read under the old root.
    clearTables();
}

std::filesystem::path Localization::root() {
    // An empty root means not chosen yet, so setting an empty path brings the default back.
    if (state().root.empty()) state().root = defaultAssetsRoot();
    return state().root;
}

std::filesystem::path Localization::tableFile(std::string_view code) {
    return root() / "strings" / (std::string(code) + ".json");
}

void Localization::clearTables() {
    state().tables.clear();
}

void Localization::add(LocalizedText& text) {
    state().liveTexts.insert(text);
}

void Localization::remove(LocalizedText& text) {
    state().liveTexts.erase(text);
}

std::size_t Localization::liveTextCount() {
    return state().liveTexts.items().size();
}

} // namespace engine
