#include "chapters/Chapter3Handler.h"

namespace game {

void Chapter3Handler::SetUpendulum() {}
void Chapter3Handler::PenduFall() {}
void Chapter3Handler::PenduHit() {}
void Chapter3Handler::WoaSound() {}
void Chapter3Handler::EstablishBrokenGlasses() {}
void Chapter3Handler::BarrelParentTrue() {}
void Chapter3Handler::OnclickBarrel_KICK() {}
void Chapter3Handler::Disable_BarrelParent() {}
void Chapter3Handler::Onclick_Fires() {}

} // namespace game
