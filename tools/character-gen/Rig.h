#pragma once

#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

enum class Shape { Box, Sphere, Capsule };

// The look of a part: its colour, and a glow for what should catch the torch light (eyes).
struct Paint {
    glm::vec3 color{1.0f};
    glm::vec3 emission{0.0f};
};

// One object of the character: a joint the clips turn (and, for the body's root joint, move), holding the
// visible parts fixed to it and the joints further out. Parts are leaves, so their scale never shears what
// hangs below.
struct Joint {
    std::string name;
    std::string path; // from the character's root, as the clips' tracks name it
    int parent = -1;  // -1: below the root
    glm::vec3 position{0.0f};
    glm::vec3 rest{0.0f}; // Euler degrees, the pose the character is built in
    bool slides = false;  // whether the clips key its position as well as its rotation
};

struct Part {
    int joint = -1; // -1: on the root itself
    std::string name;
    Shape shape = Shape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f}; // full extents in metres; a capsule's along its own axis (local Y)
    glm::vec3 rotation{0.0f};
    Paint paint;
};

// A character under construction: its joints, parts and clips, written out as a prefab whose root holds
// the animation player. Joints are named uniquely, so poses address them by name.
class Rig {
public:
    using Json = nlohmann::ordered_json;

    explicit Rig(std::string name) : name_(std::move(name)) {}

    int joint(int parent, std::string name, glm::vec3 position, glm::vec3 rest = glm::vec3(0.0f));
    int slidingJoint(int parent, std::string name, glm::vec3 position);
    void part(int joint, std::string name, Shape shape, glm::vec3 position, glm::vec3 size,
              const Paint& paint, glm::vec3 rotation = glm::vec3(0.0f));

    const std::string& name() const { return name_; }
    const std::vector<Joint>& joints() const { return joints_; }
    int find(const std::string& jointName) const; // throws std::out_of_range naming the joint
    void addClip(Json clip) { clips_.push_back(std::move(clip)); }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }

    // {"object": {...}}: the root at the origin with an Animation holding every clip, the joints below it.
    Json prefab() const;

private:
    Json jointObject(int index, int& nextId) const;
    Json partObject(const Part& part, int& nextId) const;

    std::string name_;
    std::vector<Joint> joints_;
    std::vector<Part> parts_;
    std::map<std::string, int> byName_;
    std::vector<Json> clips_;
    std::string defaultClip_;
};
