#pragma once

#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Prefab;
using Json = nlohmann::json;

// Turns the references in data into objects: a scene file names objects by id, the console by path.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // The object a reference names, or null with `error` set. A JSON null is a valid empty reference and
    // is handled by the codecs before they get here.
    virtual GameObject* object(const Json& ref, std::string& error) = 0;
    // A template by its name in the scene folder's prefabs.
    virtual std::shared_ptr<const Prefab> prefab(const std::string& name, std::string& error) = 0;
    // A layer by its name in the scene folder's build list; -1 when unknown or when there is no folder.
    virtual int layer(std::string_view /*name*/) const { return -1; }
};

// How a field type reads from and writes to data. Specialise for new field types (an asset reference, a
// clip table); `read` returns false with `error` saying what was wrong and what was expected.
template <class T, class = void> struct FieldCodec;

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kind = "integer";
    // A whole number within the type's range; 5.0 reads as 5.
    static bool read(T& out, const Json& v, RefResolver&, std::string& error) {
        if (!v.is_number()) {
            error = "expected an integer";
            return false;
        }
        return toNumber(v, out, error);
    }
    static Json write(const T& v) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kind = "number";
    static bool read(T& out, const Json& v, RefResolver&, std::string& error) {
        if (!v.is_number()) {
            error = "expected a number";
            return false;
        }
        return toNumber(v, out, error);
    }
    static Json write(const T& v) { return v; }
};

template <> struct FieldCodec<bool> {
    static constexpr const char* kind = "boolean";
    static bool read(bool& out, const Json& v, RefResolver&, std::string& error) {
        if (v.is_boolean()) out = v.get<bool>();
        else if (v.is_number_integer() && (v == 0 || v == 1))
            out = v == 1;
        else {
            error = "expected true or false";
            return false;
        }
        return true;
    }
    static Json write(const bool& v) { return v; }
};

template <> struct FieldCodec<std::string> {
    static constexpr const char* kind = "string";
    static bool read(std::string& out, const Json& v, RefResolver&, std::string& error) {
        if (!v.is_string()) {
            error = "expected a string";
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    static Json write(const std::string& v) { return v; }
};

template <int N> struct VectorCodec {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static bool read(Vec& out, const Json& v, std::string& error) {
        if (!v.is_array() || v.size() != std::size_t(N)) {
            error = "expected an array of " + std::to_string(N) + " numbers";
            return false;
        }
        Vec read;
        for (int i = 0; i < N; ++i) {
            if (!v[std::size_t(i)].is_number()) {
                error = "expected an array of " + std::to_string(N) + " numbers";
                return false;
            }
            if (!toNumber(v[std::size_t(i)], read[i], error)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = read;
        return true;
    }
    static Json write(const Vec& v) {
        Json out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
};

template <int N> struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static constexpr const char* kind = "vector";
    static bool read(glm::vec<N, float, glm::defaultp>& out, const Json& v, RefResolver&, std::string& error) {
        return VectorCodec<N>::read(out, v, error);
    }
    static Json write(const glm::vec<N, float, glm::defaultp>& v) { return VectorCodec<N>::write(v); }
};

// A reference to an object; a component-typed handle takes that component of the referred object.
template <class T> struct FieldCodec<Handle<T>> {
    static constexpr const char* kind = "reference";
    static bool read(Handle<T>& out, const Json& v, RefResolver& resolver, std::string& error) {
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        GameObject* object = resolver.object(v, error);
        if (!object) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            out = &object->transform();
        } else {
            T* component = object->getComponent<T>();
            if (!component) {
                error = "object \"" + object->name() + "\" has no component of the field's type";
                return false;
            }
            out = component;
        }
        return true;
    }
    static Json write(const Handle<T>& v) {
        T* target = v.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return target->path();
        else return target->gameObject().path();
    }
};

// A template, by its name in the scene folder's prefabs.
template <> struct FieldCodec<std::shared_ptr<const Prefab>> {
    static constexpr const char* kind = "prefab";
    static bool read(std::shared_ptr<const Prefab>& out, const Json& v, RefResolver& resolver, std::string& error) {
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        if (!v.is_string()) {
            error = "expected the name of a prefab";
            return false;
        }
        out = resolver.prefab(v.get<std::string>(), error);
        return out != nullptr;
    }
    static Json write(const std::shared_ptr<const Prefab>& v);
};

template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr const char* kind = "array";
    static bool read(std::vector<T>& out, const Json& v, RefResolver& resolver, std::string& error) {
        if (!v.is_array()) {
            error = "expected an array";
            return false;
        }
        std::vector<T> values(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!FieldCodec<T>::read(values[i], v[i], resolver, error)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& element : v) out.push_back(FieldCodec<T>::write(element));
        return out;
    }
};

// Enumerations are written by name in data. Specialise EnumNames<E> with a `names` table of {value, name}.
template <class E> struct EnumNames;

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "enumeration";
    static bool read(E& out, const Json& v, RefResolver&, std::string& error) {
        if (v.is_string()) {
            for (const auto& [value, name] : EnumNames<E>::names) {
                if (v.get<std::string>() == name) {
                    out = value;
                    return true;
                }
            }
        }
        error = "expected one of";
        for (const auto& entry : EnumNames<E>::names) error += std::string(" \"") + entry.second + "\"";
        return false;
    }
    static Json write(const E& v) {
        for (const auto& [value, name] : EnumNames<E>::names)
            if (value == v) return name;
        return int(v);
    }
};

} // namespace engine
