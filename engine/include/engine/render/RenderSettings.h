#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class RenderModelSystem;

// The mood a scene asks for: the ambient light and the fog every lit surface fades into. A scene carries at
// most one; where several are live the one enabled last wins, and with none the renderer keeps its own look.
class RenderSettings final : public Component {
public:
    RenderSettings() = default;

    glm::vec4 ambientColor() const { return ambientColor_; }
    void setAmbientColor(glm::vec4 color) { ambientColor_ = color; }
    glm::vec4 fogColor() const { return fogColor_; }
    void setFogColor(glm::vec4 color) { fogColor_ = color; }
    float fogStart() const { return fogStart_; }
    void setFogStart(float metres) { fogStart_ = metres; }
    float fogEnd() const { return fogEnd_; }
    void setFogEnd(float metres) { fogEnd_ = metres; }

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class RenderModelSystem;

    glm::vec4 ambientColor_{0.02f, 0.02f, 0.02f, 1.0f};
    glm::vec4 fogColor_{0.0f, 0.0f, 0.0f, 1.0f};
    float fogStart_ = 4.0f;
    float fogEnd_ = 20.0f;
    std::uint64_t enableOrder_ = 0;
    RenderModelSystem* system_ = nullptr;
};

} // namespace engine
