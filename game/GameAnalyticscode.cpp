/*
 * Registers the behaviour under its class name, exposing no fields or methods.
 */
#include "GameAnalyticscode.h"

#include "engine/reflect/ClassRegistry.h"

namespace game {

static const engine::ClassTable<GameAnalyticscode> analyticsTable("GameAnalyticscode", [](auto&) {});

} // namespace game
