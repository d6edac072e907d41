/*
 * Drives one notice frame by frame with the current save error and reads back the text it would
 * draw. A run of failures keeps it up for kShownSeconds and no longer, and a frame in which saving
 * works arms it again.
 */
#include "engine/platform/SaveProblemNotice.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using engine::platform::SaveProblemNotice;

// Reads the drawn frame, not the notice's own state, and takes the first text item it finds.
std::string shownText(const SaveProblemNotice& notice) {
    engine::render::RenderFrame frame;
    notice.draw({1280, 720}, {1280, 720}, frame);
    for (const auto& item : frame.ui.items)
        if (const auto* text = std::get_if<engine::render::UiText>(&item)) return text->text;
    return "";
}

TEST(SaveProblemNoticeTest, AFailingSaveShowsOnceUntilSavingWorksAgain) {
    SaveProblemNotice notice;
    constexpr float kFrame = 1.0f / 60.0f;
    notice.update("", kFrame);
    EXPECT_FALSE(notice.shown()) << "nothing to tell while saving works";

    notice.update("prefs.sqlite: database or disk is full", kFrame);
    EXPECT_NE(shownText(notice).find("database or disk is full"), std::string::npos);

    // The same run of failures keeps it up for its seconds, then it goes for good.
    for (float t = 0.0f; t < SaveProblemNotice::kShownSeconds - 0.1f; t += kFrame)
        notice.update("prefs.sqlite: database or disk is full", kFrame);
    EXPECT_TRUE(notice.shown());
    // The loop above ends about 0.1 s short of the limit; these twelve frames add 0.2 s, which
    // crosses it with room for float rounding.
    for (int i = 0; i < 12; ++i) notice.update("prefs.sqlite: database or disk is full", kFrame);
    EXPECT_FALSE(notice.shown());
    EXPECT_EQ(shownText(notice), "");

    // Saving worked in between: the next failure is news again.
    notice.update("", kFrame);
    notice.update("prefs.sqlite: is read-only", kFrame);
    EXPECT_NE(shownText(notice).find("read-only"), std::string::npos);
}

} // namespace
