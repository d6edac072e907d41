/*
 * Registers the fields of an image, including those shared by graphics, and keeps its fill amount
 * between 0 and 1.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

static const ClassTable<Image> imageTable("Image", [](auto& t) {
    describeGraphicFields(t);
    t.field("imageType", &Image::type);
    t.field("sprite", &Image::sprite);
    t.field("texture", &Image::texture);
    t.field("fillMethod", &Image::fillMethod);
    t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
});

void Image::setFillAmount(float amount) {
    // NaN becomes 0 here because std::clamp would return it unchanged.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine
