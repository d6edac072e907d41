#pragma once

#include "engine/reflect/FieldCodec.h"

#include <utility>

namespace engine {

// How Rigidbody::addForce reads its vector: a force or an acceleration acts over the next physics step;
// an impulse or a velocity change is applied at the next step in one go. Acceleration and velocity
// change ignore the mass.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

template <> struct EnumNames<ForceMode> {
    static constexpr std::pair<ForceMode, const char*> names[] = {{ForceMode::Force, "Force"},
                                                                  {ForceMode::Impulse, "Impulse"},
                                                                  {ForceMode::VelocityChange, "VelocityChange"},
                                                                  {ForceMode::Acceleration, "Acceleration"}};
};

} // namespace engine
