#include "chapters/Chapter3Handler.h"

namespace game {

void Chapter3Handler::Fade_INOUT() {}
void Chapter3Handler::Fade_OUT() {}

} // namespace game
