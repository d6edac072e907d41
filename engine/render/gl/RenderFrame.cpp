/*
 * Finds the eye's world position in the translation column of the inverted view matrix.
 */
#include "engine/render/gl/RenderFrame.h"

namespace engine::render {

glm::vec3 CameraView::position() const { return glm::vec3(glm::inverse(view)[3]); }

} // namespace engine::render
