#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace scene_author {

using Json = nlohmann::ordered_json;

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Vec3 operator+(Vec3 a, Vec3 b);

// A surface's colour and, where it has one, the texture under assets/textures the colour tints (a light or
// a UI colour leaves it empty).
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;
    std::string_view texture{};
};

// A number as scene data writes it: whole numbers without a fraction, the rest rounded to a thousandth, so
// the output does not depend on how a sum of floats happened to round.
Json num(double value);
Json vec(Vec3 v);
Json rgba(Color c);

class SceneBuilder;

// One scene object as it will be written: header, components in order, children. Objects are never moved
// once made, so references to them stay valid while the scene grows.
class Object {
public:
    Object(SceneBuilder& scene, int id, std::string name);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    Vec3 position() const { return position_; }

    Object& child(std::string name);
    Object& at(Vec3 position);
    Object& rotated(Vec3 eulerDegrees);
    Object& scaled(Vec3 scale);
    Object& tagged(std::string tag);
    Object& onLayer(std::string layer);
    Object& inactive();

    // A component of `type`; the returned object stays valid and takes fields in the order they are set.
    Json& add(const std::string& type);
    Json& component(const std::string& type);

    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Json header() const;
    const std::deque<Json>& components() const { return components_; }

private:
    SceneBuilder& scene_;
    int id_;
    std::string name_;
    std::string tag_;
    std::string layer_;
    bool active_ = true;
    bool hasPosition_ = false;
    bool hasRotation_ = false;
    bool hasScale_ = false;
    Vec3 position_;
    Vec3 rotation_;
    Vec3 scale_{1.0, 1.0, 1.0};
    std::deque<Json> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

// The ids of objects, as a field that lists them.
template <class Range> Json ids(const Range& objects) {
    Json out = Json::array();
    for (const Object* o : objects)
        out.push_back(o->id());
    return out;
}

// A scene or a prefab under construction. Ids are handed out in creation order, so the same build writes
// the same ids every time.
class SceneBuilder {
public:
    explicit SceneBuilder(int firstId = 1) : nextId_(firstId) {}

    Object& root(std::string name);
    int nextId() { return nextId_++; }

    // The scene file: {"objects": [...]} with one object header per line and one component per line.
    std::string sceneText() const;
    // A prefab file: {"object": ...} of the first root.
    std::string prefabText() const;
    std::size_t objectCount() const;

private:
    int nextId_;
    std::vector<std::unique_ptr<Object>> roots_;
};

// JSON on one line with a space after every ':' and ',', as the scene files are written.
std::string compact(const Json& value);

} // namespace scene_author
