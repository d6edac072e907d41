/*
 * Writes the distance from the camera to the current hint object into one of two text meters. Each
 * frame Update finds the Hints instance and passes it to both meter steps, which decide for
 * themselves whether they apply and which element of hintObjects to measure. Whatever cannot be
 * resolved, such as an index out of range or an empty element, ends the step before the text is
 * touched.
 */
#include "interaction/WayPointerController.h"

#include "BuildScenes.h"
#include "ProgressKeys.h"
#include "ads/Hints.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/world/SceneManager.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>

namespace game {
namespace {

// In chapter 3 the hint index 3 stands for the hunter: element 3, 4 or 5 for enemy selection 1, 2 or 3.
constexpr int kHunterHint = 3;
constexpr int kEnemySelections = 3;

} // namespace

void WayPointerController::Start() {
    // The flag is class-wide and outlives this object, so each start sets it again whatever value
    // was left in it.
    PointerControler = 1;
}

void WayPointerController::Update() {
    const Hints* hints = scenes().find<Hints>();
    if (!hints) return;
    updateMeter(*hints);
    updateChapter3Meter(*hints);
}

std::string WayPointerController::meterText(float distance) {
    // A distance too far for an integer is not one a scene holds; it shows as the farthest.
    const double whole = std::trunc(double(distance));
    // Converting a double beyond the integer's range is undefined, so the limit is tested first;
    // infinity and NaN fail the test and take the maximum as well. In range, 12.9 has become 12
    // and shows as "12m".
    const auto metres = whole < double(std::numeric_limits<std::int64_t>::max())
                            ? std::int64_t(whole)
                            : std::numeric_limits<std::int64_t>::max();
    return std::to_string(metres) + "m";
}

std::optional<glm::vec3> WayPointerController::hintPosition(const Hints& hints, int index) {
    if (index < 0 || std::size_t(index) >= hints.hintObjects.size()) return std::nullopt;
    const engine::GameObject* element = hints.hintObjects[std::size_t(index)].get();
    if (!element) return std::nullopt;
    return element->transform().position();
}

void WayPointerController::show(engine::Text* text, glm::vec3 targetPosition) const {
    if (text && mainCam) text->text = meterText(glm::distance(mainCam->position(), targetPosition));
}

void WayPointerController::updateMeter(const Hints& hints) {
    if (PointerControler != 1) return;
    if (auto position = hintPosition(hints, Hints::hintCounter + Hints::additer))
        show(meter.get(), *position);
}

void WayPointerController::updateChapter3Meter(const Hints& hints) {
    if (scenes().activeBuildIndex() != build_scenes::kChapter3.index) return;
    int index = Hints::hintConter3;
    // The unadjusted index must name a filled element, for the hunter hint too: element 3 is
    // checked even when the selection then leads to element 4 or 5.
    if (!hintPosition(hints, index)) return;
    if (index == kHunterHint) {
        const int selection = prefs().getInt(keys::kEnemySelection);
        // Without this test a selection of 0 would measure element 2, and a selection of 4 element
        // 6, neither of which stands for a hunter.
        if (selection < 1 || selection > kEnemySelections) return;
        index = kHunterHint + selection - 1;
    }
    if (auto position = hintPosition(hints, index)) show(meterChp3.get(), *position);
}

namespace {
const engine::ClassTable<WayPointerController> pointerTable("WayPointerController", [](auto& t) {
    t.field("target", &WayPointerController::target);
    t.field("mainCam", &WayPointerController::mainCam);
    t.field("meter", &WayPointerController::meter);
    t.field("meterChp3", &WayPointerController::meterChp3);
    t.classField("PointerControler", &WayPointerController::PointerControler);
});
} // namespace

} // namespace game
