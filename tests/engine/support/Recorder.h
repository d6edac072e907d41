#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace testing_support {

// Writes every hook call to one shared journal as "<name>.<Hook>", so tests can pin the hook order.
class Recorder : public engine::Behaviour {
public:
    static inline std::vector<std::string> journal;
    static inline int classCounter = 0;

    std::string label = "r";
    int calls = 0;
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::Transform>> points;
    static inline engine::Handle<engine::GameObject> classTarget;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

    void Ping() {
        ++calls;
        note("Ping");
    }
    void Add(int amount) { calls += amount; }

    void note(const std::string& hook) { journal.push_back(label + "." + hook); }
};

// The same, one step earlier in the hook order.
class EarlyRecorder : public Recorder {};

} // namespace testing_support
