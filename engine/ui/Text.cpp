/*
 * Registers the fields of a text element under their data names, together with those shared by
 * graphics.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/ClassRegistry.h"

namespace engine {

static const ClassTable<Text> textTable("Text", [](auto& t) {
    describeGraphicFields(t);
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("fontStyle", &Text::fontStyle);
});

} // namespace engine
