/*
 * Reads a mesh from a JSON string holding either a built-in shape's name or a file path, and
 * writes it back in the same form. Shape names are tried first, so a file called just "box" would
 * be read as the shape.
 */
#include "engine/render/MeshRef.h"

#include <filesystem>

namespace engine {

namespace {

// Judges the path by its parts without touching the disk, so "a/../b" is refused although it would
// end up inside.
bool staysInAssets(const std::string& file) {
    const std::filesystem::path path(file);
    if (path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

} // namespace

bool FieldCodec<MeshRef>::read(MeshRef& out, const Json& v, RefResolver&, std::string& error) {
    if (!v.is_string() || v.get<std::string>().empty()) {
        error = "expected a mesh: \"box\", \"sphere\", \"capsule\", \"cylinder\", \"plane\", \"quad\" or a "
                "mesh file name";
        return false;
    }
    const std::string name = v.get<std::string>();
    for (const auto& [shape, shapeName] : EnumNames<MeshShape>::names) {
        if (shape != MeshShape::File && name == shapeName) {
            out = MeshRef::builtin(shape);
            return true;
        }
    }
    if (!staysInAssets(name)) {
        error = "mesh file \"" + name + "\" must be a relative path inside the assets folder";
        return false;
    }
    out = MeshRef::fromFile(name);
    return true;
}

Json FieldCodec<MeshRef>::write(const MeshRef& v) {
    return v.shape == MeshShape::File ? Json(v.file) : FieldCodec<MeshShape>::write(v.shape);
}

} // namespace engine
