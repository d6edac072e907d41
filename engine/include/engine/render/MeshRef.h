#pragma once

#include "engine/reflect/FieldCodec.h"

#include <string>
#include <utility>

namespace engine {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Quad, File };

template <> struct EnumNames<MeshShape> {
    static constexpr std::pair<MeshShape, const char*> names[] = {
        {MeshShape::Box, "box"},           {MeshShape::Sphere, "sphere"}, {MeshShape::Capsule, "capsule"},
        {MeshShape::Cylinder, "cylinder"}, {MeshShape::Plane, "plane"},   {MeshShape::Quad, "quad"},
        {MeshShape::File, "file"}};
};

// What a renderer draws: one of the built-in unit shapes, or a mesh file from the project's assets.
// Built-in shapes are centred on the origin and one unit across (the plane is 10 x 10 units on XZ facing +Y,
// the quad 1 x 1 on XY facing -Z, the capsule and cylinder 2 units tall), as scene data is laid out.
// In scene data a string: a shape's name ("box"), or any other name is a mesh file ("models/chair.obj"),
// relative to the assets folder and never leaving it.
struct MeshRef {
    MeshShape shape = MeshShape::Box;
    std::string file; // only for MeshShape::File

    static MeshRef builtin(MeshShape shape) { return {shape, {}}; }
    static MeshRef fromFile(std::string file) { return {MeshShape::File, std::move(file)}; }
    friend bool operator==(const MeshRef&, const MeshRef&) = default;
};

template <> struct FieldCodec<MeshRef> {
    static constexpr const char* kind = "mesh";
    static bool read(MeshRef& out, const Json& v, RefResolver& resolver, std::string& error);
    static Json write(const MeshRef& v);
};

} // namespace engine
