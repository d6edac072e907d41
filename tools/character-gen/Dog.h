#pragma once

#include "Rig.h"

// The yard dog: a lean hound about 0.6 m at the shoulder and 1 m long, facing +Z with its paws at y 0,
// with the clips "Idle", "walk", "run" and "attack 2".
Rig makeDog();
