#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct SoundRecipe {
    std::string name; // the file name under assets/sounds/, without ".wav"
    Buffer (*make)(Random& random);
};

// Every sound of the game, each made from its own seed.
const std::vector<SoundRecipe>& allSounds();

} // namespace soundgen
