#pragma once

#include "SceneBuilder.h"

namespace scene_author {

// The furniture and clutter that make each room of the house and its grounds recognisable, and the lamps
// that flicker in a few of them. Large pieces stand against walls and carry colliders, so the player bumps
// into them; small clutter is drawn only and stays out of the navigation bake and the look ray. Nothing
// stands on a navigation path, in front of a door, or over a key, switch or prompt the chapters use.
void furnishHouse(Object& house);
void furnishGrounds(Object& grounds);
// What leads a player from chapter 1's start to the first key by the shed: a lantern on the shed wall that
// shows through the fog, and a stone path with garden lights bending right from the start to it. Chapter 1
// only, so chapter 2's way through the front garden is not drawn to the shed.
void lightTheWayToTheFirstKey(Object& parent);
// The rooms that have a sound of their own, each a box that plays it while the player is inside; they
// stand beside the indexed music sources and leave those to the game.
void buildRoomAmbience(SceneBuilder& scene, const Object& player);

} // namespace scene_author
