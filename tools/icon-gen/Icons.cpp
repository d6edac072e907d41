// The icons, drawn from shapes in units of the icon's height (y down). They are white: the scene's image
// colour gives them theirs. Strokes are at least a tenth of the height, so an icon drawn 48 reference pixels
// tall keeps strokes of 5 pixels at 1280 x 720 and of 7 at 2400 x 1080.
#include "Icon.h"

namespace icon_gen {
namespace {

// An open hand, palm towards the player: the prompt to take or use what is looked at.
void hand(IconImage& image) {
    const float finger = 0.045f;
    image.paint(unite(
        {roundedBox({0.5f, 0.64f}, {0.2f, 0.17f}, 0.08f), capsule({0.34f, 0.55f}, {0.34f, 0.27f}, finger),
         capsule({0.45f, 0.52f}, {0.45f, 0.17f}, finger), capsule({0.56f, 0.52f}, {0.56f, 0.19f}, finger),
         capsule({0.67f, 0.56f}, {0.67f, 0.29f}, finger), capsule({0.35f, 0.7f}, {0.19f, 0.5f}, 0.055f)}));
}

void pause(IconImage& image) {
    image.paint(unite({roundedBox({0.37f, 0.5f}, {0.075f, 0.26f}, 0.03f),
                       roundedBox({0.63f, 0.5f}, {0.075f, 0.26f}, 0.03f)}));
}

// A torch lying on its side, its beam to the right; the beam is half clear so the body reads first.
void torch(IconImage& image) {
    image.paint(polygon({{0.74f, 0.37f}, {0.97f, 0.2f}, {0.97f, 0.8f}, {0.74f, 0.63f}}), 0.45f);
    image.paint(unite({roundedBox({0.36f, 0.5f}, {0.22f, 0.09f}, 0.035f),
                       polygon({{0.56f, 0.41f}, {0.72f, 0.32f}, {0.72f, 0.68f}, {0.56f, 0.59f}}),
                       roundedBox({0.32f, 0.4f}, {0.05f, 0.03f}, 0.012f)}));
}

// The battery's case, wide; the charge is battery_cell.png, filled from the left inside it.
void battery(IconImage& image) {
    image.paint(unite({outline(roundedBox({0.92f, 0.5f}, {0.78f, 0.34f}, 0.1f), 0.1f),
                       roundedBox({1.82f, 0.5f}, {0.08f, 0.16f}, 0.03f)}));
}

void batteryCell(IconImage& image) {
    const float aspect = float(image.width()) / float(image.height());
    image.paint(roundedBox({0.5f * aspect, 0.5f}, {0.5f * aspect - 0.04f, 0.46f}, 0.12f));
}

// The objective disc: a rim around a face marked with an exclamation sign cut out of it.
void disc(IconImage& image) {
    const Shape mark = unite({capsule({0.5f, 0.3f}, {0.5f, 0.52f}, 0.055f), circle({0.5f, 0.67f}, 0.06f)});
    image.paint(unite({outline(circle({0.5f, 0.5f}, 0.43f), 0.06f), cut(circle({0.5f, 0.5f}, 0.33f), mark)}));
}

void padlock(IconImage& image) {
    const Shape shackle =
        intersect(outline(circle({0.5f, 0.4f}, 0.16f), 0.09f), [](glm::vec2 p) { return p.y - 0.5f; });
    const Shape keyhole =
        unite({circle({0.5f, 0.62f}, 0.055f), roundedBox({0.5f, 0.7f}, {0.025f, 0.08f}, 0.01f)});
    image.paint(unite({shackle, cut(roundedBox({0.5f, 0.66f}, {0.25f, 0.2f}, 0.05f), keyhole)}));
}

// The on-screen stick's ring, with four notches pointing the ways it walks, and its knob.
void joystickRing(IconImage& image) {
    const Shape notches = unite({polygon({{0.5f, 0.06f}, {0.56f, 0.14f}, {0.44f, 0.14f}}),
                                 polygon({{0.5f, 0.94f}, {0.44f, 0.86f}, {0.56f, 0.86f}}),
                                 polygon({{0.06f, 0.5f}, {0.14f, 0.44f}, {0.14f, 0.56f}}),
                                 polygon({{0.94f, 0.5f}, {0.86f, 0.56f}, {0.86f, 0.44f}})});
    image.paint(circle({0.5f, 0.5f}, 0.42f), 0.18f);
    image.paint(unite({outline(circle({0.5f, 0.5f}, 0.42f), 0.05f), notches}));
}

void joystickKnob(IconImage& image) {
    image.paint(circle({0.5f, 0.5f}, 0.46f), 0.8f);
    image.paint(outline(circle({0.5f, 0.5f}, 0.46f), 0.06f));
}

} // namespace

IconImage Icon::render() const {
    IconImage image(size.x, size.y);
    draw(image);
    return image;
}

const std::vector<Icon>& allIcons() {
    static const std::vector<Icon> icons{
        {"hand.png", {128, 128}, hand},
        {"pause.png", {128, 128}, pause},
        {"torch.png", {128, 128}, torch},
        {"battery.png", {160, 80}, battery},
        {"battery_cell.png", {160, 56}, batteryCell},
        {"disc.png", {128, 128}, disc},
        {"padlock.png", {128, 128}, padlock},
        {"joystick_ring.png", {256, 256}, joystickRing},
        {"joystick_knob.png", {128, 128}, joystickKnob},
    };
    return icons;
}

} // namespace icon_gen
