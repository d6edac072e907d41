#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/world/SceneManager.h"

namespace testing_support {

// A resolver for reading field values that hold no references: any reference is an error. Layer names are
// those of `folder`, when one is given.
class NoRefs final : public engine::RefResolver {
public:
    NoRefs() = default;
    explicit NoRefs(const engine::SceneFolder& folder) : folder_(&folder) {}

    engine::GameObject* object(const engine::Json&, std::string& error) override {
        error = "no references here";
        return nullptr;
    }
    std::shared_ptr<const engine::Prefab> prefab(const std::string&, std::string& error) override {
        error = "no prefabs here";
        return nullptr;
    }
    int layer(std::string_view name) const override { return folder_ ? folder_->layerIndex(name) : -1; }

private:
    const engine::SceneFolder* folder_ = nullptr;
};

} // namespace testing_support
