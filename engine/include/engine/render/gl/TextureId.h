#pragma once

#include <cstdint>

namespace engine::render {

// A texture the renderer owns: a loaded image or a camera's render target. Zero means none.
struct TextureId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

} // namespace engine::render
