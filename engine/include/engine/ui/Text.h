/*
 * Holds a text element's plain data on top of Graphic, and pairs every value of its two enums with
 * a string of the same spelling. Nothing here draws: UiDrawRecord has fields of the same types for
 * a renderer to read.
 */
#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

// Where the text sits in its rect: vertical first, then horizontal.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A new enumerator needs its own row here too; the compiler accepts a table that lacks one.
template <> struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> names[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"}};
};
template <> struct EnumNames<FontStyle> {
    static constexpr std::pair<FontStyle, const char*> names[] = {
        {FontStyle::Normal, "Normal"},
        {FontStyle::Bold, "Bold"},
        {FontStyle::Italic, "Italic"},
        {FontStyle::BoldAndItalic, "BoldAndItalic"}};
};

// A line or block of text; `fontSize` is in reference pixels.
class Text final : public Graphic {
public:
    Text() = default;

    std::string text;
    // At a canvas scale of 1.5 screen pixels per reference pixel, 24 comes out as 36 on screen.
    int fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
};

} // namespace engine
