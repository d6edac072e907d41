#pragma once

#include <glm/glm.hpp>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

class Bot;

// A newcomer with no route: from the menu it plays a chapter only by what the game shows. At every step it
// reads the objective panel, buys a hint with a video, walks to what the hint's marker glows on and taps
// whatever prompt comes up while it looks there. Where the hints leave it with nothing to do, it names the
// step they do not cover instead of reaching for knowledge of the chapter.
class GuidedPlayer {
public:
    GuidedPlayer(Bot& bot, std::ostream& out);

    // True when the chapter was cleared and the menu shows what clearing it opens. Prints a line per hint
    // and the chapter's summary.
    bool play(int chapter);

private:
    enum class Moment { HintOffered, NoHintOffered, Caught, ChapterOver };

    // Closes what stands between the player and play (a cleared-objective card, a clear screen) and waits
    // through cut scenes until the hint button is offered, or play goes on without one.
    Moment settle();
    // Opens the disc and reads the objective panel it shows.
    void readObjective();
    std::string shownObjective() const;
    // Tap the hint button, watch the video, wait for the grant. False when no hint came.
    bool buyHint();
    // The step after a granted hint: the marker, what it glows on, the walk there and the prompt.
    bool followHint();
    // The habits of a player the hints leave alone for a moment. False when none of them helps.
    bool withoutHint();
    bool useKeyInHand();
    // Every door the player can walk up to, the nearest by the floor's ways first.
    std::vector<std::string> doorsByWalk() const;
    static std::string openingOf(const std::string& leaf);
    std::vector<std::string> doorsNearest(glm::vec3 to) const;
    bool openTheWayTo(const std::string& thing);
    bool lookAroundLastMarker();
    bool lookAroundMe();
    std::string walkToward(const std::string& thing);
    bool stepThroughDoorway();
    bool tapButtonNear(glm::vec3 at, std::string& tapped);
    bool tapPromptAt(const std::string& thing, std::string& tapped, const std::vector<std::string>& prompts);
    void finish();
    void stop(std::string notCovered);
    std::string seconds() const;
    std::string line() const;
    glm::vec3 newestMarker(const std::vector<glm::vec3>& markers);
    // "chapter N hint K: <what> (<time>)".
    void tellHint(const std::string& what) const;
    std::string metresTo(const std::string& thing) const;
    const std::string& caughtScreen() const;

    Bot& bot_;
    std::ostream& out_;
    int chapter_ = 0;
    float start_ = 0.0f;
    int hints_ = 0;
    int capturesBefore_ = 0;
    std::optional<glm::vec3> lastMarker_;
    std::vector<glm::vec3> markersSeen_;
    std::string lastThing_;
    std::string lastPrompt_;
    std::string taken_; // what the last hand prompt picked up, while the player may still carry it
    std::vector<std::string> triedWithKey_; // the doors that key went to
    bool cleared_ = false;
    std::string clearShows_; // what showed the chapter cleared
    std::string objective_ = "no objective shown";
    std::string notCovered_;
    std::string notBought_;
    std::string problem_;
};

} // namespace autoplay
