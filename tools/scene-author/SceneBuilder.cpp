/*
 * Grows a tree of objects in memory and writes it out as JSON text. The builder owns the roots and
 * each object owns its children, while all of them draw their ids from the builder's one counter.
 * Setters and added components only change the tree; the text is made when sceneText or prefabText
 * walks it depth first, so whatever is set before that call is included.
 */
#include "SceneBuilder.h"

#include <cmath>
#include <stdexcept>

namespace scene_author {

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Json num(double value) {
    // A sum such as 0.1 + 0.2 comes out as 0.3 here, whatever its last binary digits.
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // The bound keeps the cast within the integer's range; larger values stay floating point. The
    // cast also drops the sign of a negative zero: -0.0004 rounds to -0.0 and is written as 0.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<long long>(rounded);
    return rounded;
}

Json vec(Vec3 v) {
    return Json::array({num(v.x), num(v.y), num(v.z)});
}

// The texture is left out, so a caller that needs it must write it separately.
Json rgba(Color c) {
    return Json::array({num(c.r), num(c.g), num(c.b), num(c.a)});
}

Object::Object(SceneBuilder& scene, int id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)) {}

Object& Object::child(std::string name) {
    children_.push_back(std::make_unique<Object>(scene_, scene_.nextId(), std::move(name)));
    return *children_.back();
}

Object& Object::at(Vec3 position) {
    position_ = position;
    // The flag, not the value, decides whether the field is written: an object placed at {0, 0, 0}
    // has a position in the output, one never placed has none.
    hasPosition_ = true;
    return *this;
}

Object& Object::rotated(Vec3 eulerDegrees) {
    rotation_ = eulerDegrees;
    hasRotation_ = true;
    return *this;
}

Object& Object::scaled(Vec3 scale) {
    scale_ = scale;
    hasScale_ = true;
    return *this;
}

Object& Object::tagged(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

Object& Object::onLayer(std::string layer) {
    layer_ = std::move(layer);
    return *this;
}

Object& Object::inactive() {
    active_ = false;
    return *this;
}

// Components sit in a deque because its push_back leaves references to earlier elements valid,
// which a vector's would not. The type is set first and the ordered JSON keeps it first.
Json& Object::add(const std::string& type) {
    Json component = Json::object();
    component["type"] = type;
    components_.push_back(std::move(component));
    return components_.back();
}

// Finds the first component of the type, so a second one of the same type cannot be reached this
// way. A missing one throws instead of returning null.
Json& Object::component(const std::string& type) {
    for (Json& c : components_)
        if (c["type"] == type) return c;
    throw std::logic_error(name_ + " has no " + type);
}

// Optional fields appear only when they were set, and active only when false. The id and name are
// written unconditionally, so the header is never an empty object, which writeObject relies on.
Json Object::header() const {
    Json h = Json::object();
    h["id"] = id_;
    h["name"] = name_;
    if (!tag_.empty()) h["tag"] = tag_;
    if (!layer_.empty()) h["layer"] = layer_;
    if (!active_) h["active"] = false;
    if (hasPosition_) h["position"] = vec(position_);
    if (hasRotation_) h["rotation"] = vec(rotation_);
    if (hasScale_) h["scale"] = vec(scale_);
    return h;
}

Object& SceneBuilder::root(std::string name) {
    roots_.push_back(std::make_unique<Object>(*this, nextId(), std::move(name)));
    return *roots_.back();
}

namespace {

// Brackets and separators are written by hand because a plain dump() puts no spaces after them;
// only keys and single values go through dump(), which quotes and escapes them. An object holding
// a list comes out as {"a": [1, 2]}.
void writeCompact(const Json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ", ";
            first = false;
            out += Json(key).dump();
            out += ": ";
            writeCompact(item, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            writeCompact(value[i], out);
        }
        out += ']';
    } else {
        out += value.dump();
    }
}

// Reopens the header's object to append to it: {"id": 7, "name": "Key"} loses its brace, gains a
// comma, then takes components and children before the brace returns. No newline follows that
// brace, since the caller must first decide whether a comma belongs there.
void writeObject(const Object& object, const std::string& indent, std::string& out) {
    std::string header = compact(object.header());
    header.pop_back(); // the closing brace: components and children follow
    out += indent + header + ",\n";
    if (object.components().empty()) {
        out += indent + "  \"components\": [],\n";
    } else {
        out += indent + "  \"components\": [\n";
        for (std::size_t i = 0; i < object.components().size(); ++i)
            out += indent + "    " + compact(object.components()[i]) +
                   (i + 1 < object.components().size() ? ",\n" : "\n");
        out += indent + "  ],\n";
    }
    if (object.children().empty()) {
        out += indent + "  \"children\": []\n";
    } else {
        out += indent + "  \"children\": [\n";
        for (std::size_t i = 0; i < object.children().size(); ++i) {
            writeObject(*object.children()[i], indent + "    ", out);
            out += i + 1 < object.children().size() ? ",\n" : "\n";
        }
        out += indent + "  ]\n";
    }
    out += indent + "}";
}

std::size_t countObjects(const Object& object) {
    std::size_t count = 1;
    for (const auto& child : object.children())
        count += countObjects(*child);
    return count;
}

} // namespace

std::string compact(const Json& value) {
    std::string out;
    writeCompact(value, out);
    return out;
}

std::string SceneBuilder::sceneText() const {
    std::string out = "{\"objects\": [\n";
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        writeObject(*roots_[i], "  ", out);
        out += i + 1 < roots_.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

std::string SceneBuilder::prefabText() const {
    std::string out = "{\"object\":\n";
    // Throws std::out_of_range when no root was made; roots after the first are not written.
    writeObject(*roots_.at(0), "  ", out);
    out += "\n}\n";
    return out;
}

std::size_t SceneBuilder::objectCount() const {
    std::size_t count = 0;
    for (const auto& root : roots_)
        count += countObjects(*root);
    return count;
}

} // namespace scene_author
