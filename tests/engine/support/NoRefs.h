#pragma once

#include "engine/reflect/FieldCodec.h"

namespace testing_support {

// A resolver for reading field values that hold no references: any reference is an error.
class NoRefs final : public engine::RefResolver {
public:
    engine::GameObject* object(const engine::Json&, std::string& error) override {
        error = "no references here";
        return nullptr;
    }
    std::shared_ptr<const engine::Prefab> prefab(const std::string&, std::string& error) override {
        error = "no prefabs here";
        return nullptr;
    }
};

} // namespace testing_support
