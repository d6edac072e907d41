#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Radial360 };

template <> struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> names[] = {{ImageType::Simple, "Simple"},
                                                                  {ImageType::Filled, "Filled"}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> names[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                   {FillMethod::Radial360, "Radial360"}};
};

// A coloured box, a sprite (a texture under assets/ui/, by name) or a camera's render texture (by name),
// drawn whole or filled: horizontally from the left, or radially clockwise from the top, by `fillAmount`.
class Image final : public Graphic {
public:
    Image() = default;

    ImageType type = ImageType::Simple;
    std::string sprite;  // empty: a plain box of `color`
    std::string texture; // a render texture by name; takes the place of the sprite when set
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (a NaN reads as empty).
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
