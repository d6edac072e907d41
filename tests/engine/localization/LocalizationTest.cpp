/*
 * Runs Localization against string tables the fixture writes to a temp folder, and checks table
 * reading, the fallback to English, and the switching of texts on screen. A lookup tries the
 * chosen language, then English, then returns the key itself. The chosen language is kept in the
 * engine's prefs as an index into the language list; setLanguage stores it and refreshes the live
 * LocalizedText components, which write into the Text beside them. The root folder, the tables and
 * the log are shared by the whole process, so the fixture resets them around each test.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/localization/LanguageButton.h"
#include "engine/localization/LocalizedText.h"
#include "engine/localization/StringTable.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace {

using engine::Localization;

// An assets folder of the test's own with small string tables.
class LocalizationTest : public testing_support::EngineFixture {
protected:
    // The folder has to exist before the tables are written. Clearing the log last lets a test
    // count its own messages from zero.
    LocalizationTest() {
        // The process id separates test programs running at once, and the counter separates the
        // fixtures within one program.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("hh-strings-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "strings");
        // "only.english" is left out of the other two tables on purpose: it is the key that must
        // fall back to English.
        writeTable("en", R"({"play": "PLAY", "back": "BACK", "only.english": "ONLY"})");
        writeTable("ru", R"({"play": "ИГРАТЬ", "back": "НАЗАД"})");
        writeTable("de", R"({"play": "SPIELEN", "back": "ZURÜCK"})");
        Localization::setRoot(root_);
        engine::Log::clear();
    }
    ~LocalizationTest() override {
        // The root outlives the fixture, so it is reset before the folder it points to is deleted.
        Localization::setRoot({});
        std::error_code ignored;
        // The overload with an error code does not throw for a file system error, which would end
        // the program if it escaped a destructor.
        std::filesystem::remove_all(root_, ignored);
    }

    void writeTable(const std::string& code, const std::string& json) {
        std::ofstream(root_ / "strings" / (code + ".json")) << json;
        // Tables already read are kept in memory; without this a test that rewrites a file would
        // still see the old strings.
        Localization::clearTables();
    }

    // The Text is added before the LocalizedText, which looks for it on the same object. The
    // returned reference lets a test read what is shown after a switch.
    engine::Text& localized(const char* name, const char* key, engine::Transform* parent = nullptr) {
        engine::GameObject& object = make(name, parent);
        engine::Text& text = object.addComponent<engine::Text>();
        object.addComponent<engine::LocalizedText>().setKey(key);
        return text;
    }

    std::filesystem::path root_;
};

TEST_F(LocalizationTest, TheListStartsWithEnglishAndHoldsSevenLanguages) {
    const auto& list = Localization::languages();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list.front().code, "en");
    // The position matters because the index is what gets stored: moving a language in the list
    // would change the meaning of saved choices.
    EXPECT_EQ(Localization::indexOf("ru"), 5);
    EXPECT_EQ(Localization::indexOf("xx"), -1);
}

TEST_F(LocalizationTest, ABrokenTableNamesItsFileAndLeavesTheOutputAlone) {
    struct Case {
        const char* content; // null: no file at all
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {"{\"play\": ", "not valid JSON"},
        {"[\"PLAY\"]", "expected an object"},
        {"{\"play\": 3}", "entry \"play\" is not a string"},
    };
    for (const Case& c : cases) {
        const auto file = root_ / "strings" / "broken.json";
        // Clears the file of the case before, so that the null case really has none.
        std::filesystem::remove(file);
        if (c.content) std::ofstream(file) << c.content;
        engine::StringTable table;
        std::string error;
        EXPECT_FALSE(engine::StringTable::read(file, table, error)) << c.message;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A failed read must add nothing to the caller's table, even when the file is valid JSON
        // and only one entry is wrong.
        EXPECT_TRUE(table.entries().empty());
    }
}

TEST_F(LocalizationTest, AMissingStringFallsBackToEnglishThenToTheKey) {
    EXPECT_EQ(Localization::text("ru", "play"), "ИГРАТЬ");
    EXPECT_EQ(Localization::text("ru", "only.english"), "ONLY");
    EXPECT_EQ(Localization::text("ru", "nowhere"), "nowhere");
    // hasText looks at the language's own table, so a string that text() finds through English
    // counts as missing here.
    EXPECT_FALSE(Localization::hasText("ru", "only.english"));
}

TEST_F(LocalizationTest, ADamagedTableIsLoggedOnceAndItsTextsComeInEnglish) {
    writeTable("de", "{not json");
    EXPECT_EQ(Localization::text("de", "play"), "PLAY");
    EXPECT_EQ(Localization::text("de", "back"), "BACK");
    // Two lookups but one message: the damaged table is not reported again for the second key.
    EXPECT_EQ(engine::Log::countOf("de.json: is not valid JSON"), 1u);
}

TEST_F(LocalizationTest, ChoosingALanguageSwitchesEveryLiveTextAtOnceAndIsStored) {
    engine::Text& play = localized("Play", "play");
    engine::Text& back = localized("Back", "back");
    EXPECT_EQ(play.text, "PLAY");

    ASSERT_TRUE(Localization::setLanguage(engine_->prefs(), "ru"));
    EXPECT_EQ(play.text, "ИГРАТЬ");
    EXPECT_EQ(back.text, "НАЗАД");
    // What is stored is the index of "ru" in the list, 5, and not its code.
    EXPECT_EQ(engine_->prefs().getInt(Localization::kStoredKey), 5);
    EXPECT_EQ(Localization::current(engine_->prefs()).code, "ru");
}

TEST_F(LocalizationTest, ATextHiddenDuringTheSwitchShowsTheNewLanguageWhenShown) {
    engine::GameObject& panel = make("Panel");
    engine::Text& play = localized("Play", "play", &panel.transform());
    // Hidden before the switch, the text is out of reach of setLanguage and has to pick up the
    // stored language when it is shown again.
    panel.setActive(false);
    Localization::setLanguage(engine_->prefs(), "de");
    panel.setActive(true);
    EXPECT_EQ(play.text, "SPIELEN");
}

TEST_F(LocalizationTest, AnUnknownCodeChangesNothing) {
    engine::Text& play = localized("Play", "play");
    Localization::setLanguage(engine_->prefs(), "ru");
    EXPECT_FALSE(Localization::setLanguage(engine_->prefs(), "klingon"));
    EXPECT_EQ(play.text, "ИГРАТЬ");
    EXPECT_EQ(engine_->prefs().getInt(Localization::kStoredKey), 5);
}

TEST_F(LocalizationTest, AStoredIndexOutOfRangeReadsAsEnglish) {
    // With seven languages the valid indices are 0 to 6, so -1 and 7 are the nearest values
    // outside on either side.
    for (int stored : {-1, 7, 1000}) {
        engine_->prefs().setInt(Localization::kStoredKey, stored);
        EXPECT_EQ(Localization::current(engine_->prefs()).code, "en") << stored;
    }
}

TEST_F(LocalizationTest, TheStoredChoiceIsReadWhenTheTextsAppear) {
    // Writes the index straight to the prefs, past setLanguage, so the German text can only come
    // from reading the stored choice when the component gets its key.
    engine_->prefs().setInt(Localization::kStoredKey, Localization::indexOf("de"));
    EXPECT_EQ(localized("Play", "play").text, "SPIELEN");
}

TEST_F(LocalizationTest, ALanguageButtonChoosesItsLanguageThroughAButtonBinding) {
    engine::Text& play = localized("Play", "play");
    engine::GameObject& entry = make("Entry");
    entry.addComponent<engine::LanguageButton>().language = "ru";
    auto& button = entry.addComponent<engine::Button>();
    button.onClick.push_back({&entry, "LanguageButton.Choose", nullptr});
    ASSERT_TRUE(button.click());
    EXPECT_EQ(play.text, "ИГРАТЬ");

    // An unknown code on the button must leave the language alone and log the component, the
    // object's path, the field and the bad value.
    entry.getComponent<engine::LanguageButton>()->language = "xx";
    button.click();
    EXPECT_TRUE(engine::Log::contains("LanguageButton on /Entry: field language: unknown language \"xx\""));
    EXPECT_EQ(play.text, "ИГРАТЬ");
}

TEST_F(LocalizationTest, ProblemsOfALocalizedTextNameItsObject) {
    // The problems are logged while the key is being set; no frame has to run first.
    make("Bare").addComponent<engine::LocalizedText>().setKey("play");
    EXPECT_TRUE(engine::Log::contains("LocalizedText on /Bare: the object has no Text"));
    engine::Text& missing = localized("Missing", "no.such.key");
    EXPECT_TRUE(engine::Log::contains("LocalizedText on /Missing: no string \"no.such.key\""));
    EXPECT_EQ(missing.text, "no.such.key");
}

// Deactivating the object is what takes its text off the list. The count is compared with the one
// read just before, and the switch afterwards must still work with the hidden text around.
TEST_F(LocalizationTest, ADestroyedTextLeavesTheSwitchList) {
    engine::GameObject& object = make("Gone");
    object.addComponent<engine::Text>();
    object.addComponent<engine::LocalizedText>().setKey("play");
    const std::size_t live = Localization::liveTextCount();
    object.setActive(false);
    EXPECT_EQ(Localization::liveTextCount(), live - 1);
    EXPECT_TRUE(Localization::setLanguage(engine_->prefs(), "ru"));
}

} // namespace
