#pragma once

#include "engine/ads/TestAdSettings.h"

#include <CLI/CLI.hpp>

// Registers the test ad networks' options on the command line; parsing fills `settings`, which must outlive
// the parse. Bad values end the parse with a message naming the option and the text.
void addAdOptions(CLI::App& app, engine::ads::TestAdSettings& settings);
