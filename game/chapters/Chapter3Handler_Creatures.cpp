#include "chapters/Chapter3Handler.h"

namespace game {

void Chapter3Handler::DisableEnemy() {}
void Chapter3Handler::EnableEnemy() {}
void Chapter3Handler::DisableMonster() {}
void Chapter3Handler::EnableMonster() {}
void Chapter3Handler::EnabelAttack() {}
void Chapter3Handler::BeingNormal() {}

} // namespace game
