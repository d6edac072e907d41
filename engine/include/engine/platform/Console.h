#pragma once

#include <nlohmann/json.hpp>

#include <csignal>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;
struct FieldInfo;
struct StaticFieldInfo;

// A refused command: its message becomes the error answer and the run goes on. The message is kept whole:
// what() stops at a NUL byte, and a typed word may hold one.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// The line protocol that tests, benchmarks and the autoplay bot drive the game with (docs/console.md).
// One command a line; each gets exactly one answer, a JSON object on one line: {"ok":true,...} or
// {"ok":false,"error":"..."}. Frames advance only through `frames` and `seconds`.
class Console {
public:
    using Arguments = std::vector<std::string>;
    // Fills the answer's fields (besides "ok"), or throws CommandError.
    using Answer = nlohmann::ordered_json;
    using Handler = std::function<void(const Arguments& args, Answer& answer)>;

    Console(Engine& engine, float frameSeconds);

    // Later modules add their commands (input, taps, paths) here.
    void addCommand(std::string name, std::string usage, Handler handler);
    // Runs after every frame the console steps (the windowed game draws the frame there).
    void onFrameStepped(std::function<void()> hook) { frameStepped_ = std::move(hook); }
    // Looked at before every frame `frames` and `seconds` step: once `flag` (set by a signal handler) is not
    // zero, they stop, answer with "stopped":true, and the console asks to quit.
    void stopWhen(const volatile std::sig_atomic_t& flag) { stop_ = &flag; }

    // The answer line, or an empty string for a blank line or a comment.
    std::string execute(std::string_view line);
    bool quitRequested() const { return quit_; }

    // Splits a line into words; double quotes group words, a backslash escapes a quote. False when a quote
    // is left open.
    static bool split(std::string_view line, Arguments& out);

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void addBuiltIns();
    GameObject& objectAt(const std::string& path);
    const StaticFieldInfo& classWideField(const std::string& member);
    std::pair<Component&, const FieldInfo&> instanceField(const std::string& path, const std::string& member);
    Component& componentAt(const std::string& path, const std::string& className);
    void stepFrames(long long frames, Answer& answer);

    Engine& engine_;
    float frameSeconds_;
    std::map<std::string, Command, std::less<>> commands_;
    std::function<void()> frameStepped_;
    const volatile std::sig_atomic_t* stop_ = nullptr;
    bool quit_ = false;
};

} // namespace engine
