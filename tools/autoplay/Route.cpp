/*
 * Turns a route's JSON file into a Route, or into one line of text saying what is wrong with it.
 * Control starts in Route::load, which reads the objectives, then the capture paths, the restart
 * and the hints, and passes each step object down to readStep. The helpers report trouble by
 * throwing, and load catches it and adds the file name and the place reached. Objectives have to
 * be read first, because the restart and the capture paths refer to them by name and are checked
 * against that list.
 */
#include "autoplay/Route.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace autoplay {
namespace {

using Json = nlohmann::json;

// The one table that ties a key in the file to a step kind, read forwards by readStep and
// backwards by keyOf. It is static because keyOf hands out pointers into its keys. A new kind
// needs an entry here and its key in the two messages of readStep that spell out the list.
const std::map<std::string, RouteStep::Kind>& kindsByKey() {
    static const std::map<std::string, RouteStep::Kind> kinds{
        {"tap", RouteStep::Kind::Tap},       {"go", RouteStep::Kind::Go},
        {"use", RouteStep::Kind::Use},       {"wait", RouteStep::Kind::Wait},
        {"stick", RouteStep::Kind::Stick},   {"until", RouteStep::Kind::Until},
        {"scene", RouteStep::Kind::Scene},   {"face", RouteStep::Kind::Face},
        {"toward", RouteStep::Kind::Toward}, {"chase", RouteStep::Kind::Chase},
        {"clear", RouteStep::Kind::Clear},   {"hear", RouteStep::Kind::Hear},
        {"meet", RouteStep::Kind::Meet}};
    return kinds;
}

// A step is an object with exactly one kind key, whose value is the step's main operand, plus
// optional settings. For example {"go": "Door", "near": 2} gives kind Go, path "Door" and near 2,
// while seconds stays 10 and times stays 1.
RouteStep readStep(const Json& json) {
    RouteStep step;
    bool found = false;
    // The loop runs over the whole table even after a match, since that is how a second kind key
    // is noticed: {"tap": "A", "wait": 2} matches "tap" first and throws at "wait".
    for (const auto& [key, kind] : kindsByKey()) {
        if (!json.contains(key)) continue;
        if (found)
            throw std::runtime_error("a step has more than one of "
                                     "tap/go/use/wait/stick/until/scene/face/toward/chase/clear/hear/meet");
        found = true;
        step.kind = kind;
        const Json& value = json.at(key);
        // The operand's type depends on the kind: a number for wait, a pair for stick, a string
        // for the others. A value of the wrong type throws inside get and so fails the load.
        if (kind == RouteStep::Kind::Wait)
            step.seconds = value.get<float>();
        else if (kind == RouteStep::Kind::Stick) {
            step.x = value.at(0).get<float>();
            step.y = value.at(1).get<float>();
        } else
            step.path = value.get<std::string>();
    }
    if (!found)
        throw std::runtime_error(
            "a step names none of tap/go/use/wait/stick/until/scene/face/toward/chase/clear/hear/meet");
    // Passing the field's current value as the fallback keeps the defaults in RouteStep as the
    // only ones, so they are not repeated here.
    step.prompt = json.value("prompt", step.prompt);
    // The file's "from" is stored as target, the object a clear step measures its distance from.
    step.target = json.value("from", step.target);
    step.near = json.value("near", step.near);
    step.avoid = json.value("avoid", step.avoid);
    step.keep = json.value("keep", step.keep);
    // A wait step has its seconds from its own value already, so {"wait": 3, "seconds": 9} stays
    // at 3.
    if (step.kind != RouteStep::Kind::Wait) step.seconds = json.value("seconds", step.seconds);
    step.times = json.value("times", step.times);
    step.optional = json.value("optional", step.optional);
    // These checks need both the kind and the settings, so they come last. They make a step that
    // lacks its prompt or "from" fail while loading and not in the middle of a run.
    if (step.kind == RouteStep::Kind::Use && step.prompt.empty())
        throw std::runtime_error("a use step of " + step.path + " names no prompt");
    if ((step.kind == RouteStep::Kind::Chase || step.kind == RouteStep::Kind::Meet) && step.prompt.empty())
        throw std::runtime_error("a " + std::string(keyOf(step.kind)) + " step of " + step.path +
                                 " names no prompt that shows the catch");
    if (step.kind == RouteStep::Kind::Clear && step.target.empty())
        throw std::runtime_error("a clear step of " + step.path + " names no \"from\"");
    return step;
}

// The button, the screen, the refusals and the way out are required, and at throws when one is
// absent. Only the time limit and the steps after a grant may be left out.
AnotherChance readChance(const Json& json) {
    AnotherChance chance;
    chance.button = json.at("tap").get<std::string>();
    chance.screen = json.at("screen").get<std::string>();
    chance.refusals = json.at("refused").get<std::vector<std::string>>();
    chance.otherwise = json.at("otherwise").get<std::string>();
    chance.seconds = json.value("seconds", chance.seconds);
    for (const Json& step : json.value("granted", Json::array()))
        chance.granted.push_back(readStep(step));
    return chance;
}

} // namespace

// The pointer stays valid for the rest of the program because the loop binds to the static map's
// own keys; copying the pairs would leave it dangling. A kind without an entry gives "?".
const char* keyOf(RouteStep::Kind kind) {
    for (const auto& [key, each] : kindsByKey())
        if (each == kind) return key.c_str();
    return "?";
}

// Objectives and capture paths are appended, so the route passed in should be a fresh one. On
// false it may be partly filled and only the error is meaningful.
bool Route::load(const std::filesystem::path& file, Route& route, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    // Declared outside the try so that the catch block can still read how far the parsing got.
    std::string where;
    try {
        Json json = Json::parse(in);
        route.chapter = json.at("chapter").get<int>();
        route.unlocks = json.value("unlocks", std::string());
        route.capture = json.value("capture", std::string());
        route.cleared = json.value("cleared", std::string());
        // Shared by the main list and by each path's "retry". Within a retry, the objective's name
        // replaces the capture path's number in an error.
        auto readObjectives = [&where](const Json& list, std::vector<Objective>& into) {
            for (const Json& objective : list) {
                Objective read;
                read.name = objective.at("name").get<std::string>();
                where = " (objective \"" + read.name + "\")";
                for (const Json& step : objective.at("steps"))
                    read.steps.push_back(readStep(step));
                into.push_back(std::move(read));
            }
        };
        readObjectives(json.at("objectives"), route.objectives);
        auto readSteps = [](const Json& list, std::vector<RouteStep>& into) {
            for (const Json& step : list)
                into.push_back(readStep(step));
        };
        if (json.contains("caught")) {
            const Json& caught = json.at("caught");
            // A lone capture path may be written without brackets; wrapping it in an array lets
            // one loop handle both forms.
            const Json paths = caught.is_array() ? caught : Json::array({caught});
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const Json& each = paths[i];
                where = " (caught " + std::to_string(i + 1) + ")";
                CapturePath path;
                path.before = each.at("before").get<std::string>();
                path.countsTries = each.value("tries", true);
                path.shows = each.value("shows", std::string());
                readSteps(each.at("steps"), path.steps);
                if (each.contains("chance")) path.chance = readChance(each.at("chance"));
                if (each.contains("retry")) readObjectives(each.at("retry"), path.retry);
                // "tries" counts as true when absent, so a path without "retry" has to say
                // "tries": false.
                if (path.countsTries && path.retry.empty())
                    throw std::runtime_error("a capture path that counts tries has no \"retry\"");
                route.caught.push_back(std::move(path));
            }
        }
        if (json.contains("restart")) {
            const Json& restart = json.at("restart");
            where = " (restart)";
            Restart read;
            read.start.name = restart.at("name").get<std::string>();
            readSteps(restart.at("steps"), read.start.steps);
            read.from = restart.at("from").get<std::string>();
            if (std::none_of(route.objectives.begin(), route.objectives.end(),
                             [&](const Objective& o) { return o.name == read.from; }))
                throw std::runtime_error("\"from\" names no objective: \"" + read.from + "\"");
            route.restart = std::move(read);
        }
        where.clear();
        // Done after the restart is read, because whether a path is valid can depend on there
        // being one.
        for (const CapturePath& path : route.caught) {
            if (std::none_of(route.objectives.begin(), route.objectives.end(),
                             [&](const Objective& o) { return o.name == path.before; }))
                throw std::runtime_error("a capture path's \"before\" names no objective: \"" + path.before +
                                         "\"");
            // A path with a chance needs the restart even when it has a retry, since the chance
            // can be refused. A path with "tries": false, a retry and no chance does not need it.
            const bool startsOver = path.chance || (!path.countsTries && path.retry.empty());
            if (startsOver && !route.restart)
                throw std::runtime_error("a capture path starts the chapter over, and the route has no "
                                         "\"restart\"");
        }
        // Hints may be left out altogether, but once the block is there both of its keys are
        // required.
        if (json.contains("hints")) {
            const Json& hints = json.at("hints");
            route.hintBuy = hints.at("buy").get<std::string>();
            route.hintShown = hints.at("shown").get<std::string>();
        }
    } catch (const std::exception& e) {
        error = file.string() + where + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace autoplay
