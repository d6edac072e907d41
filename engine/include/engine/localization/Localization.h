#pragma once

#include "engine/localization/Language.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs;

class LocalizedText;

// The game's languages and their texts. The chosen language lives in the stored settings under its own
// key, as the index into languages(), so it is kept across runs with the rest of the player's settings;
// a key that is absent or out of range reads as English. Texts come from assets/strings/<code>.json, each
// read once; a key that a table lacks falls back to English, and to the key itself when English lacks it.
// Main thread.
class Localization {
public:
    static constexpr std::string_view kStoredKey = "Language";
    static constexpr std::string_view kFallbackCode = "en";

    // English first, then the others in the order the language list shows them.
    static const std::vector<Language>& languages();
    // -1 for a code that is not in the list.
    static int indexOf(std::string_view code);
    // The language stored in `prefs` (English when none or an unknown one is stored).
    static const Language& current(const Prefs& prefs);

    // Stores the choice and gives every live localized text its string in that language at once. False
    // (and nothing changes) for a code that is not in the list.
    static bool setLanguage(Prefs& prefs, std::string_view code);

    // The text of `key` in the current language (or in `code`), with the fallbacks above.
    static std::string text(const Prefs& prefs, std::string_view key);
    static std::string text(std::string_view code, std::string_view key);
    // The same without a copy, for a text that changes while the game runs: it views the table's string
    // (or `key` itself), valid until the tables are cleared.
    static std::string_view textView(const Prefs& prefs, std::string_view key);
    static std::string_view textView(std::string_view code, std::string_view key);
    // Whether the table of `code` itself holds `key` (no fallback).
    static bool hasText(std::string_view code, std::string_view key);

    // The assets folder (source tree in a development build, else beside the executable).
    static void setRoot(std::filesystem::path assetsRoot);
    static std::filesystem::path root();
    static std::filesystem::path tableFile(std::string_view code);
    // Forgets the tables read so far (a changed root, an edited file).
    static void clearTables();

    // Localized texts report themselves while they are live, so a language switch reaches each of them.
    static void add(LocalizedText& text);
    static void remove(LocalizedText& text);
    static std::size_t liveTextCount();
};

} // namespace engine
