#include "autoplay/Route.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace autoplay {
namespace {

using Json = nlohmann::json;

const std::map<std::string, RouteStep::Kind>& kindsByKey() {
    static const std::map<std::string, RouteStep::Kind> kinds{
        {"tap", RouteStep::Kind::Tap},       {"go", RouteStep::Kind::Go},
        {"use", RouteStep::Kind::Use},       {"wait", RouteStep::Kind::Wait},
        {"stick", RouteStep::Kind::Stick},   {"until", RouteStep::Kind::Until},
        {"scene", RouteStep::Kind::Scene},   {"face", RouteStep::Kind::Face},
        {"toward", RouteStep::Kind::Toward}, {"chase", RouteStep::Kind::Chase},
        {"clear", RouteStep::Kind::Clear},   {"hear", RouteStep::Kind::Hear}};
    return kinds;
}

RouteStep readStep(const Json& json) {
    RouteStep step;
    bool found = false;
    for (const auto& [key, kind] : kindsByKey()) {
        if (!json.contains(key)) continue;
        if (found)
            throw std::runtime_error(
                "a step has more than one of tap/go/use/wait/stick/until/scene/face/toward/chase/clear/hear");
        found = true;
        step.kind = kind;
        const Json& value = json.at(key);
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
            "a step names none of tap/go/use/wait/stick/until/scene/face/toward/chase/clear/hear");
    step.prompt = json.value("prompt", step.prompt);
    step.target = json.value("from", step.target);
    step.near = json.value("near", step.near);
    step.avoid = json.value("avoid", step.avoid);
    step.keep = json.value("keep", step.keep);
    if (step.kind != RouteStep::Kind::Wait) step.seconds = json.value("seconds", step.seconds);
    step.times = json.value("times", step.times);
    step.optional = json.value("optional", step.optional);
    if (step.kind == RouteStep::Kind::Use && step.prompt.empty())
        throw std::runtime_error("a use step of " + step.path + " names no prompt");
    if (step.kind == RouteStep::Kind::Clear && step.target.empty())
        throw std::runtime_error("a clear step of " + step.path + " names no \"from\"");
    return step;
}

} // namespace

const char* keyOf(RouteStep::Kind kind) {
    for (const auto& [key, each] : kindsByKey())
        if (each == kind) return key.c_str();
    return "?";
}

bool Route::load(const std::filesystem::path& file, Route& route, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::string where;
    try {
        Json json = Json::parse(in);
        route.chapter = json.at("chapter").get<int>();
        route.unlocks = json.value("unlocks", std::string());
        route.capture = json.value("capture", std::string());
        route.cleared = json.value("cleared", std::string());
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
        if (json.contains("caught")) {
            const Json& caught = json.at("caught");
            where = " (caught)";
            route.caught.before = caught.at("before").get<std::string>();
            route.caught.countsTries = caught.value("tries", true);
            for (const Json& step : caught.at("steps"))
                route.caught.steps.push_back(readStep(step));
            readObjectives(caught.at("retry"), route.caught.retry);
        }
    } catch (const std::exception& e) {
        error = file.string() + where + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace autoplay
