/*
 * Runs text commands against an Engine and answers each with one line of JSON. execute() splits
 * the line into words, finds the first in commands_ and passes the rest to that command's handler,
 * which fills the answer; a CommandError thrown on the way replaces the answer with its message.
 * The built-in handlers share helpers that parse values, find objects by path and look up classes
 * and members. The frame commands go through stepFrames(), which stops early once quit_ is set, by
 * the quit command, the stop flag or the engine itself.
 */
#include "engine/platform/Console.h"

#include "engine/core/Log.h"
#include "engine/core/DataFile.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/store/Prefs.h"
#include "engine/world/Engine.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::json;
using Answer = Console::Answer;

// References typed on the console are object paths.
class PathResolver final : public RefResolver {
public:
    explicit PathResolver(SceneManager& scenes) : scenes_(scenes) {}
    // Returns null for a value that is not a string as well as for a path with nothing at it, and
    // fills `error` in both cases.
    GameObject* object(const Json& ref, std::string& error) override {
        if (!ref.is_string()) {
            error = "expected an object path such as /House/Door";
            return nullptr;
        }
        GameObject* found = scenes_.findByPath(ref.get<std::string>());
        if (!found) error = "no object at " + ref.get<std::string>();
        return found;
    }
    std::shared_ptr<const Prefab> prefab(const std::string& name, std::string& error) override {
        return scenes_.prefab(name, error);
    }
    int layer(std::string_view name) const override { return scenes_.folder().layerIndex(name); }

private:
    SceneManager& scenes_;
};

// A typed value: JSON when it parses (3, 2.5, true, [1,2,3], "text"), otherwise the word itself as a string.
// Parsed as data files are, under the same depth limit.
Json parseValue(const std::string& text) {
    Json value;
    std::string notJson;
    // Not being JSON is no error: Door comes back as the string "Door". split() has already taken
    // off the outer quotes, so "3" on the command line arrives here as 3 and becomes a number; the
    // string has to be typed as "\"3\"".
    if (!DataFile::parseJson(text, value, notJson)) return text;
    return value;
}

// The most frames one `frames` or `seconds` command steps: a script that asks for more (`seconds 1e9`) would
// run for days, so it is refused and the script steps in several commands instead.
constexpr long long kMaxFramesPerCommand = 1'000'000;
// The fastest game time `timescale` sets: far beyond what the game's timings are made for, and well short of
// the scales whose frame times overflow a float.
constexpr float kMaxTimeScale = 100.0f;

// The message names an upper limit only if the caller set one: `frames` says "from 0 to 1000000",
// `log` says "of zero or more".
long long parseCount(const std::string& text, const char* what,
                     long long most = std::numeric_limits<long long>::max()) {
    long long value = 0;
    std::string ignored;
    if (!parseNumber<long long>(text, value, ignored, {0, most})) {
        const std::string range = most == std::numeric_limits<long long>::max()
                                      ? "of zero or more"
                                      : "from 0 to " + std::to_string(most);
        throw CommandError(std::string(what) + " must be a whole number " + range + ", not \"" + text + "\"");
    }
    return value;
}

// Both bounds are allowed counts. Handlers call this before they index `args`, which has no check
// of its own.
void expectCount(const Console::Arguments& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw CommandError(std::string("usage: ") + usage);
}

// Throws instead of returning null, so callers can use the result at once.
const ClassInfo& classNamed(std::string_view name) {
    const ClassInfo* info = ClassRegistry::instance().find(name);
    if (!info) throw CommandError("unknown class " + std::string(name));
    return *info;
}

std::pair<std::string, std::string> splitMember(const std::string& text) {
    std::size_t dot = text.find('.');
    // The cut is at the first dot and neither side may be empty: ".speed" and "Door." are refused,
    // while "A.b.c" gives "A" and "b.c".
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw CommandError("expected Class.member, not \"" + text + "\"");
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// A wrong value for a method of one plain argument is told by its kind; for a reference, for a method of
// several arguments, or for a number out of the argument's range, by the registry's message, which says which
// argument and why.
std::string callError(const std::string& method, const MethodInfo& info, const Json& arguments,
                      const std::string& error) {
    const std::string_view reference = FieldCodec<Handle<GameObject>>::kind;
    // The arity is tested before argumentKinds[0] is read, since a method without arguments may
    // have no first kind. A lone number that was refused keeps the registry's message; a lone word
    // given to a method of one plain argument gets "takes ..." instead.
    const bool plain = info.arity() == 0 ||
                       (info.arity() == 1 && info.argumentKinds[0] != reference && !arguments.is_number());
    return plain ? method + " takes " + info.describeArguments() : error;
}

// Rounded to what a reader of the answer needs, and without negative zeros.
// Rounded in double: a float rounded to 4 places still prints as a long tail once widened.
double tidy(double x, double scale = 1e4) { return std::round(x * scale) / scale + 0.0; }

// Each part is rounded to four places: -0.00001 rounds to -0.0, and the 0.0 added in tidy() makes
// that a plain 0.
Json vec3(glm::vec3 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }

} // namespace

// The built-in handlers capture `this`, so they act on this very object; a copied or moved console
// would carry handlers that still point at the old one.
Console::Console(Engine& engine, float frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {
    addBuiltIns();
}

// Adding a name that is already there replaces its usage and handler, built-in ones included.
void Console::addCommand(std::string name, std::string usage, Handler handler) {
    commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

// Cuts the line at spaces, tabs and carriage returns, except inside a quoted word. Returns false
// only for a quote left open, in which case `out` holds just the words before it.
bool Console::split(std::string_view line, Arguments& out) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Only blanks followed the last word; without this check line[i] below would read past the
        // end.
        if (i == line.size()) break;
        std::string word;
        // A quote opens a quoted word only as its first character: ab"c d" gives the two words
        // ab"c and d".
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Two quotes with nothing between them give an empty word, and text right after a closing
        // quote starts a new word: "a"b gives a and b.
        out.push_back(std::move(word));
    }
    return true;
}

// Blank lines and lines whose first visible character is # give an empty string, not a JSON
// answer, so a caller has to allow for both.
std::string Console::execute(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    // Past this point the line has a visible character, so a successful split() yields at least
    // one word and words.front() is valid.
    if (first == std::string_view::npos || line[first] == '#') return {};
    Answer answer = Answer::object();
    Arguments words;
    try {
        if (!split(line, words)) throw CommandError("a double quote is left open");
        auto command = commands_.find(words.front());
        if (command == commands_.end())
            throw CommandError("unknown command \"" + words.front() + "\" (try help)");
        Arguments args(words.begin() + 1, words.end());
        // Set before the handler runs, so a handler only adds its own results and reports failure
        // by throwing.
        answer["ok"] = true;
        command->second.handler(args, answer);
    } catch (const CommandError& e) {
        // The whole answer is replaced, so nothing a handler wrote before it threw is left in it.
        // What the handler already did to the engine is not undone. Exceptions of other types pass
        // through to the caller.
        answer = {{"ok", false}, {"error", e.message()}};
    }
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8, from a typed
    // word for example, gets replacement characters, where the default handling would throw.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

// Steps up to `frames` frames and then reports the clock. Once quit_ is set no frame is stepped,
// but frame and time are still answered.
void Console::stepFrames(long long frames, Answer& answer) {
    bool stopped = false;
    for (long long i = 0; i < frames && !quit_; ++i) {
        // Read before each frame, so a long command ends after the step in progress at the latest.
        // quit_ is set as well, so that later commands do not step on.
        if (stop_ && *stop_) {
            stopped = quit_ = true;
            break;
        }
        engine_.step(frameSeconds_);
        if (frameStepped_) frameStepped_();
        // Asked after the step and its callback, so the frame in which the engine wants to quit is
        // still finished; the loop condition then prevents the next one.
        if (engine_.quitRequested()) quit_ = true;
    }
    answer["frame"] = engine_.time().frameCount();
    // Six decimals instead of the usual four, as frame times are short: 1/60 reads 0.016667 and
    // not 0.0167.
    answer["time"] = tidy(engine_.time().time(), 1e6);
    if (stopped) answer["stopped"] = true;
    // Frames are where the store saves, so their answer is where a failing save shows.
    if (const std::string& problem = engine_.prefs().saveProblem(); !problem.empty())
        answer["store"] = "save failed: " + problem;
}

void Console::addBuiltIns() {
    addCommand("help", "help", [this](const Arguments&, Answer& answer) {
        Json usages = Json::array();
        // The table is read when help runs, so commands added after the built-ins are listed too.
        for (const auto& [name, command] : commands_) usages.push_back(command.usage);
        answer["commands"] = usages;
    });
    addCommand("frames", "frames N", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 1, 1, "frames N");
        stepFrames(parseCount(args[0], "N", kMaxFramesPerCommand), answer);
    });
    addCommand("seconds", "seconds S", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 1, 1, "seconds S");
        // Whole milliseconds, so that the limit reads as it is checked.
        const double most = std::floor(double(kMaxFramesPerCommand) * frameSeconds_ * 1000.0) / 1000.0;
        double seconds = 0.0;
        std::string ignored;
        // The limit is rounded down, so that it never stands for more frames than one command may
        // step. At 0.25 seconds a frame it is 250000 seconds.
        if (!toNumber<double>(parseValue(args[0]), seconds, ignored, {0.0, most}))
            throw CommandError("S must be a number of seconds from 0 to " + numberText(most) + " (" +
                               std::to_string(kMaxFramesPerCommand) +
                               " frames at this run's frame time), not \"" + args[0] + "\"");
        // Rounded to the nearest whole frame: at 0.25 seconds a frame, 1.1 seconds is 4.4 frames
        // and steps 4, while 0.1 seconds is 0.4 and steps none.
        stepFrames(std::llround(seconds / frameSeconds_), answer);
    });
    addCommand("timescale", "timescale [S]", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 0, 1, "timescale [S]");
        if (args.size() == 1) {
            float scale = 0.0f;
            std::string ignored;
            if (!toNumber<float>(parseValue(args[0]), scale, ignored, {0.0f, kMaxTimeScale}))
                throw CommandError("S must be a time scale from 0 to " + numberText(kMaxTimeScale) +
                                   ", not \"" + args[0] + "\"");
            engine_.time().setTimeScale(scale);
        }
        // Read back from the clock, with or without an argument, so the answer is the scale in
        // force and not the word typed.
        answer["value"] = engine_.time().timeScale();
    });
    addCommand("load", "load NAME|INDEX", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 1, 1, "load NAME|INDEX");
        SceneManager& scenes = engine_.scenes();
        const Json index = parseValue(args[0]);
        int buildIndex = -1;
        std::string ignored;
        // An index past the range of int is no scene of the build list, rather than the one it would wrap to.
        bool asked = false;
        // Anything but a whole number is looked up as a scene name, and as typed, not as parsed:
        // 2.5 and true are names here.
        if (!index.is_number_integer())
            asked = scenes.loadScene(args[0]);
        else if (toNumber(index, buildIndex, ignored))
            asked = scenes.loadScene(buildIndex);
        if (!asked) throw CommandError("\"" + args[0] + "\" is not in the build list");
        // Dereferenced only after loadScene() has accepted the request.
        answer["pending"] = *scenes.pendingLoad();
    });
    addCommand("scene", "scene", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 0, 0, "scene");
        Scene* scene = engine_.scenes().activeScene();
        // Without an active scene the name is JSON null, which a reader can tell from an empty
        // name.
        answer["name"] = scene ? Json(scene->name()) : Json(nullptr);
        answer["index"] = engine_.scenes().activeBuildIndex();
    });
    addCommand("get", "get Class.field | get PATH Class.field", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 1, 2, "get Class.field | get PATH Class.field");
        // The number of words picks the form: one is a class-wide field, two are an object's path
        // and a field of one of its components.
        if (args.size() == 1) {
            answer["value"] = classWideField(args[0]).write();
            return;
        }
        // Both names are bound to references, so the value is read from the live component.
        auto [component, field] = instanceField(args[0], args[1]);
        answer["value"] = field.write(component);
    });
    addCommand("set", "set Class.field VALUE | set PATH Class.field VALUE", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 2, 3, "set Class.field VALUE | set PATH Class.field VALUE");
        // Lets a field that refers to an object be set by typing that object's path.
        PathResolver resolver(engine_.scenes());
        std::string error;
        if (args.size() == 2) {
            const StaticFieldInfo& field = classWideField(args[0]);
            // Seen from the field, read() takes JSON in and write() gives it out. Answering with
            // write() shows what the field holds after the change, which may differ from what was
            // typed.
            if (!field.read(parseValue(args[1]), resolver, error)) throw CommandError(args[0] + ": " + error);
            answer["value"] = field.write();
            return;
        }
        auto [component, field] = instanceField(args[0], args[1]);
        if (!field.read(component, parseValue(args[2]), resolver, error)) throw CommandError(args[1] + ": " + error);
        answer["value"] = field.write(component);
    });
    addCommand("prefs", "prefs get KEY | prefs set KEY int|float VALUE", [this](const Arguments& args, Answer& answer) {
        Prefs& prefs = engine_.prefs();
        if (args.size() == 2 && args[0] == "get") {
            // The entries are searched directly because the type a key was stored with, integer or
            // float, decides how it is answered.
            for (const auto& [key, value] : prefs.entries()) {
                if (key != args[1]) continue;
                if (auto* i = std::get_if<std::int32_t>(&value)) answer["value"] = *i;
                else answer["value"] = std::get<float>(value);
                return;
            }
            // A key that is not stored answers 0, just like a stored zero.
            answer["value"] = 0;
            return;
        }
        if (args.size() == 4 && args[0] == "set") {
            const Json value = parseValue(args[3]);
            std::int32_t whole = 0;
            float number = 0.0f;
            std::string ignored;
            // A type word that does not match and a value that does not convert both fall through
            // to the error below, which adds the hint about types only if the type word itself was
            // wrong.
            if (args[2] == "int" && toNumber(value, whole, ignored)) {
                prefs.setInt(args[1], whole);
                answer["value"] = prefs.getInt(args[1]);
                return;
            }
            if (args[2] == "float" && toNumber(value, number, ignored)) {
                prefs.setFloat(args[1], number);
                answer["value"] = prefs.getFloat(args[1]);
                return;
            }
            throw CommandError("VALUE \"" + args[3] + "\" is not " +
                               (args[2] == "float" ? describeNumber<float>() : "a 32-bit integer") +
                               (args[2] == "int" || args[2] == "float" ? "" : " (the type is int or float)"));
        }
        throw CommandError("usage: prefs get KEY | prefs set KEY int|float VALUE");
    });
    addCommand("obj", "obj PATH", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 1, 1, "obj PATH");
        GameObject& object = objectAt(args[0]);
        answer["path"] = object.path();
        answer["name"] = object.name();
        answer["tag"] = object.tag();
        answer["layer"] = engine_.scenes().folder().layerName(object.layer());
        answer["active"] = object.activeSelf();
        answer["activeInHierarchy"] = object.activeInHierarchy();
        answer["position"] = vec3(object.transform().position());
        answer["rotation"] = vec3(object.transform().eulerAngles());
        Answer components = Answer::array();
        for (const auto& component : object.components()) {
            // A component without class info is still listed, with "?" as its type.
            const ClassInfo* info = component->classInfo();
            components.push_back({{"type", info ? info->name : "?"}, {"enabled", component->enabled()}});
        }
        answer["components"] = components;
        Json children = Json::array();
        // Direct children only, by name; deeper ones are reached by asking for a child's path.
        for (Transform* child : object.transform().children()) children.push_back(child->gameObject().name());
        answer["children"] = children;
    });
    addCommand("find", "find tag|name|class VALUE", [this](const Arguments& args, Answer& answer) {
        expectCount(args, 2, 2, "find tag|name|class VALUE");
        SceneManager& scenes = engine_.scenes();
        Json paths = Json::array();
        if (args[0] == "tag") {
            for (GameObject* object : scenes.findAllWithTag(args[1])) paths.push_back(object->path());
        } else if (args[0] == "name") {
            // The active scene can be null, so it is tested inside the loop; the persistent scene
            // is searched after it. Objects that are inactive in the hierarchy are left out.
            for (const Scene* scene : {scenes.activeScene(), &scenes.persistentScene()})
                if (scene)
                    for (const auto& object : scene->objects())
                        if (object->activeInHierarchy() && object->name() == args[1]) paths.push_back(object->path());
        } else if (args[0] == "class") {
            // An unknown class throws in classNamed(), so a mistyped name is an error and not an
            // empty list.
            for (Component* component : scenes.findObjectsOfClass(classNamed(args[1])))
                paths.push_back(component->gameObject().path());
        } else {
            throw CommandError("usage: find tag|name|class VALUE");
        }
        answer["paths"] = paths;
    });
    addCommand("call", "call PATH Class.Method [ARG...]", [this](const Arguments& args, Answer& answer) {
        // Only the minimum is checked, as the number of further words depends on the method.
        if (args.size() < 2) throw CommandError("usage: call PATH Class.Method [ARG...]");
        auto [className, methodName] = splitMember(args[1]);
        Component& component = componentAt(args[0], className);
        // Looked up in the class info of the component found, not in that of the class typed.
        const MethodInfo* method = component.classInfo()->findMethod(methodName);
        if (!method) throw CommandError(className + " has no method " + methodName);
        // The arguments take three forms: null for none, the bare value for one and an array for
        // several. The first push_back turns the null into an array, so the words 1 and true
        // become [1, true]. A single [1,2,3] is passed as it is, without an array around it.
        Json arguments = nullptr;
        if (args.size() == 3) arguments = parseValue(args[2]);
        for (std::size_t i = 2; args.size() > 3 && i < args.size(); ++i)
            arguments.push_back(parseValue(args[i]));
        PathResolver resolver(engine_.scenes());
        std::string error;
        if (!method->call(component, arguments, resolver, error))
            throw CommandError(callError(args[1], *method, arguments, error));
        (void)answer;
    });
    addCommand("log", "log [N]", [](const Arguments& args, Answer& answer) {
        expectCount(args, 0, 1, "log [N]");
        // parseCount() refuses a negative N, which the cast would turn into a huge count.
        std::size_t count = args.empty() ? 20 : std::size_t(parseCount(args[0], "N"));
        Json lines = Json::array();
        for (const LogLine& line : Log::recent(count))
            lines.push_back(std::string(Log::levelName(line.level)) + ": " + line.text);
        answer["lines"] = lines;
    });
    addCommand("quit", "quit", [this](const Arguments& args, Answer&) {
        expectCount(args, 0, 0, "quit");
        // Only raises the flag: the answer to this command still goes out, and stepFrames() steps
        // nothing from then on.
        quit_ = true;
    });
}

// A malformed member, an unknown class and an unknown field each throw their own message, so a
// returned reference is to a field that was found.
const StaticFieldInfo& Console::classWideField(const std::string& member) {
    auto [className, fieldName] = splitMember(member);
    const StaticFieldInfo* field = classNamed(className).findStatic(fieldName);
    if (!field) throw CommandError(className + " has no class-wide field " + fieldName);
    return *field;
}

// The pair holds references and no copies, so it must not be kept beyond the component's life.
std::pair<Component&, const FieldInfo&> Console::instanceField(const std::string& path, const std::string& member) {
    auto [className, fieldName] = splitMember(member);
    Component& component = componentAt(path, className);
    const FieldInfo* field = component.classInfo()->findField(fieldName);
    if (!field) throw CommandError(className + " has no field " + fieldName);
    return {component, *field};
}

GameObject& Console::objectAt(const std::string& path) {
    GameObject* object = engine_.scenes().findByPath(path);
    if (!object) throw CommandError("no object at " + path + " (paths start at a scene root: /Root/Child, //Kept)");
    return *object;
}

// Checks the path, then the class name, then whether the object has such a component; the first
// that fails decides the message.
Component& Console::componentAt(const std::string& path, const std::string& className) {
    GameObject& object = objectAt(path);
    Component* component = classNamed(className).componentOf(object);
    if (!component) throw CommandError(path + " has no " + className);
    return *component;
}

} // namespace engine
