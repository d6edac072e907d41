#pragma once

#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace app_testing {

// The game binary headless on the shipped scenes, from the fresh data directory `data`, with `options`
// (the autoplay ones) after the common ones; it must end within four minutes.
ProcessResult playHeadless(const TempDir& data, const std::vector<std::string>& options);

// `output` holds every one of `lines`, each after the one before.
::testing::AssertionResult holdsInOrder(const std::string& output, const std::vector<std::string>& lines);

} // namespace app_testing
