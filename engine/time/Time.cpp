#include "engine/time/Time.h"

#include "engine/platform/Engine.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::unscaledTime() { return Engine::current().time().unscaledTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return Engine::current().time().frameCount; }
bool Time::inFixedStep() { return Engine::current().time().inFixedStep; }

} // namespace engine
