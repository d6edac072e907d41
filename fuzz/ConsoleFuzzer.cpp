// Console lines of any bytes, fed to a fresh engine in the kept scene: each line gets one answer, a JSON
// object on one line with "ok", and the game is still in a scene afterwards. An input steps at most
// kFrameBudget frames in all, so that a long `frames` is a slow input rather than a hang.
#include "support/FuzzWorld.h"

#include "engine/platform/Console.h"
#include "engine/platform/PlatformCommands.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kFrameBudget = 600;
constexpr int kMaxLines = 64;

[[noreturn]] void refuse(const char* why, std::string_view line, const std::string& answer) {
    std::fprintf(stderr, "fuzz: %s\n  line: %.*s\n  answer: %s\n", why, int(line.size()), line.data(),
                 answer.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::instance();
    world.rebuild();
    engine::Console console(world.engine(), 1.0f / 60.0f);
    engine::addPlatformCommands(console, world.engine());
    int frames = 0;
    console.onFrameStepped([&frames] {
        if (++frames > kFrameBudget) throw engine::CommandError("the fuzzing input's frames are spent");
    });
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int lines = 0; !text.empty() && lines < kMaxLines && !console.quitRequested(); ++lines) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string answer = console.execute(line);
        if (answer.empty()) continue;
        if (answer.find('\n') != std::string::npos) refuse("an answer spans lines", line, answer);
        const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
        if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean())
            refuse("an answer is not a JSON object with \"ok\"", line, answer);
    }
    world.checkStillPlaying();
    return 0;
}
