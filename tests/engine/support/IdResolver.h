#pragma once

#include "engine/reflect/FieldCodec.h"

#include <map>
#include <memory>
#include <string>

namespace testing_support {

// Scene files name objects by id; here the ids are a small map. No prefabs.
class IdResolver final : public engine::RefResolver {
public:
    std::map<int, engine::GameObject*> ids;

    engine::GameObject* object(const engine::Json& ref, std::string& error) override {
        const auto found = ref.is_number_integer() ? ids.find(ref.get<int>()) : ids.end();
        if (found != ids.end()) return found->second;
        error = "no object with id " + ref.dump();
        return nullptr;
    }
    std::shared_ptr<const engine::Prefab> prefab(const std::string&, std::string& error) override {
        error = "no prefabs here";
        return nullptr;
    }
};

} // namespace testing_support
