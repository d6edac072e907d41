/*
 * Picks and switches the panels held in Discriptions. Both disc handlers hide every panel before
 * showing at most one, so panels do not pile up, while OnclickDiscriptions shows the first
 * objective without hiding others.
 */
#include "interaction/Events_Scripts.h"
#include "interaction/RayCastingObjects.h"
#include "interaction/SceneElements.h"
#include "menu/Menu_S.h"

namespace game {

// Objective 0 gives panel 1, objectives 1 and 2 give 9, 3 gives 10 and 18 gives 25. Outside 0 to
// 18 the result is -1, which showPanel ignores.
int Events_Scripts::objectivePanel(int objective) {
    if (objective < 0 || objective > kLastObjective) return -1;
    if (objective == 0) return kFirstObjectivePanel;
    if (objective <= 2) return kCellPanel;
    return objective + kObjectivePanelOffset;
}

void Events_Scripts::showPanel(int index) {
    if (index >= 0) scene_elements::setActive(Discriptions, std::size_t(index), true);
}

void Events_Scripts::hideAllPanels() {
    for (const auto& panel : Discriptions)
        scene_elements::setActive(panel, false);
}

void Events_Scripts::OnClick_DiscPopOut() {
    hideAllPanels();
    discHandlerThis = RayCastingObjects::discHandler;
    if (RayCastingObjects::discSwicher == 1)
        showPanel(objectivePanel(RayCastingObjects::discHandler));
    else
        showPanel(kUseYourKeyPanel);
}

void Events_Scripts::OnClick_DiscPopIN() {
    hideAllPanels();
    if (Menu_S::level_Selectr == 2 && heIsCmngCntr == 1) showPanel(kHeIsComingPanel);
}

void Events_Scripts::Onclick_Close_All_Events() {
    hideAllPanels();
}

void Events_Scripts::OnclickDiscriptions() {
    showPanel(kFirstObjectivePanel);
}

} // namespace game
