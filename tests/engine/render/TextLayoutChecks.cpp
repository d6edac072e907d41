// Text layout and UTF-8 decoding, on the CPU side of the font atlas.
#include "render/gl/FontAtlas.h"
#include "render/gl/Utf8.h"

#include <gtest/gtest.h>

using namespace engine::render;

namespace {

// The fixture loads this absolute path, so the TextLayout tests need the font installed there on
// the machine that runs them.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One atlas is loaded before the first test and shared by the suite, so a test that altered it
// would be felt by the ones after it.
class TextLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font_ = FontAtlas::load(kFont, 40.0f, error);
        ASSERT_TRUE(font_) << error;
    }
    static void TearDownTestSuite() { font_.reset(); }

    static UiText label(std::string text, glm::vec2 min, glm::vec2 max, TextAlign horizontal, TextAlign vertical) {
        return {std::move(text), min, max, 20.0f, glm::vec4(1.0f), horizontal, vertical};
    }
    // Starts from an inside-out box so that the first quad replaces both corners. An empty list
    // therefore returns min 1e9 and max -1e9, not a box at the origin.
    static std::pair<glm::vec2, glm::vec2> bounds(const std::vector<GlyphQuad>& quads) {
        glm::vec2 min(1e9f);
        glm::vec2 max(-1e9f);
        for (const GlyphQuad& q : quads) {
            min = glm::min(min, q.min);
            max = glm::max(max, q.max);
        }
        return {min, max};
    }

    static inline std::unique_ptr<FontAtlas> font_;
};

} // namespace

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string input;
        std::u32string expected;
    };
    // Worked case: D0 96 carries the bits 10000 and 010110, which join to 0x416, the letter Ж. In
    // E2 28 A1 the lead byte promises two continuation bytes, but 28 is not one, so E2 gives one
    // replacement, 28 is read as "(", and the stray A1 gives a second replacement.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xD0\x96\xCE\xA9", U"ЖΩ"},
        {"\xE2\x80\xA6", U"…"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFFz", U"a\uFFFDz"},        // a byte that never starts a sequence
        {"\xD0", U"\uFFFD"},            // cut short at the end
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"}, // a broken continuation byte is read again on its own
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.input), c.expected) << c.input;
}

TEST(FontAtlas, MissingFontFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(FontAtlas::load("/nonexistent/font.ttf", 32.0f, error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(TextLayout, CoversTheScriptsOfTheMenuLanguages) {
    // Ranging over a string literal also visits its terminating zero, which the c == 0 test lets
    // through.
    for (char32_t c : U"AzéñßçÖğışŁŽЖжЁΩλάΣ…—") EXPECT_TRUE(c == 0 || font_->hasGlyph(c)) << static_cast<int>(c);
}

TEST_F(TextLayout, GlyphsTheFontLacksAreLeftOut) {
    // The literal is split before B because a hex escape takes in every hex digit that follows,
    // and B is one. Equal sizes mean that a missing glyph adds no advance either.
    EXPECT_EQ(font_->measure("A\xE6\xBC\xA2" "B\xF0\x9F\x98\x80", 20.0f, 0.0f), font_->measure("AB", 20.0f, 0.0f));
    EXPECT_EQ(font_->layout(label("\xE6\xBC\xA2\xFF", {0, 0}, {100, 30}, TextAlign::Start, TextAlign::Start)).size(),
              0u);
}

TEST_F(TextLayout, WrapsAtWordsWithinTheWidth) {
    // A width of 0 turns wrapping off. Three quarters of the full width is too narrow for all
    // three words but wide enough to need only two lines.
    const glm::vec2 oneLine = font_->measure("open the door", 20.0f, 0.0f);
    const glm::vec2 wrapped = font_->measure("open the door", 20.0f, oneLine.x * 0.75f);
    EXPECT_FLOAT_EQ(wrapped.y, oneLine.y * 2.0f);
    EXPECT_LE(wrapped.x, oneLine.x * 0.75f);
    EXPECT_FLOAT_EQ(font_->measure("open\nthe\ndoor", 20.0f, 0.0f).y, oneLine.y * 3.0f);
    // A word wider than the box keeps its own line rather than being cut.
    EXPECT_FLOAT_EQ(font_->measure("unbreakable", 20.0f, 5.0f).y, oneLine.y);
}

TEST_F(TextLayout, ScalesWithTheSize) {
    const glm::vec2 small = font_->measure("Hushed", 10.0f, 0.0f);
    const glm::vec2 large = font_->measure("Hushed", 40.0f, 0.0f);
    EXPECT_NEAR(large.x, small.x * 4.0f, 0.01f);
    EXPECT_NEAR(large.y, small.y * 4.0f, 0.01f);
    EXPECT_EQ(font_->measure("Hushed", 0.0f, 0.0f), glm::vec2(0.0f));
}

TEST_F(TextLayout, AlignsInsideItsRectangle) {
    const glm::vec2 min(100, 50);
    const glm::vec2 max(500, 150);
    const auto start = bounds(font_->layout(label("Key", min, max, TextAlign::Start, TextAlign::Start)));
    const auto centre = bounds(font_->layout(label("Key", min, max, TextAlign::Center, TextAlign::Center)));
    const auto end = bounds(font_->layout(label("Key", min, max, TextAlign::End, TextAlign::End)));

    EXPECT_NEAR(start.first.x, min.x, 3.0f);
    EXPECT_GE(start.first.y, min.y);
    EXPECT_NEAR(end.second.x, max.x, 3.0f);
    EXPECT_LE(end.second.y, max.y);
    // The rectangle's middle is (100 + 500) / 2 = 300 across and (50 + 150) / 2 = 100 down. The
    // bounds cover glyph quads, not advances or line height, so the checks need some slack, more
    // of it vertically.
    EXPECT_NEAR((centre.first.x + centre.second.x) * 0.5f, 300.0f, 3.0f);
    EXPECT_NEAR((centre.first.y + centre.second.y) * 0.5f, 100.0f, 6.0f);
}
