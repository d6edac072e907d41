#pragma once

#include "interaction/support/InteractionObjectsFixture.h"

namespace chapters_testing {

// The miniature chapter scene of the interaction cases with the closing panels, the disc, the car's
// completion point, two visitors for its volume (one tagged "Player") and a lock that drives a row of three
// (tests/game/chapters/scenes/completion_objects.json), all far from the look ray.
class ChapterObjectsFixture : public interaction_testing::InteractionObjectsFixture {
protected:
    ChapterObjectsFixture();
};

} // namespace chapters_testing
