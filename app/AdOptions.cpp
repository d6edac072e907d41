/*
 * Turns the test ad networks' command-line options into fields of a TestAdSettings. An option with
 * a value goes through one helper that pairs a text parser with a small setter, so a setter runs
 * only on text that parsed. The two plain flags need no parser and write a fixed value. An option
 * absent from the command line runs no setter, and its field keeps what the caller put there.
 */
#include "AdOptions.h"

#include <functional>
#include <optional>
#include <string>

namespace {

using engine::ads::FillPolicy;
using engine::ads::TestAdSettings;

// A parser returns nothing for bad text and leaves its message in the string it is given.
template <typename Value>
using Parser = std::function<std::optional<Value>(std::string_view, std::string&)>;

// An option whose text is read by `parse`; a bad text stops the command line with the parser's message.
template <typename Value>
void addParsedOption(CLI::App& app, const std::string& name, Parser<Value> parse, std::function<void(Value)> store,
                     const std::string& description) {
    // The inner lambda copies `name`, `parse` and `store`, because it runs during the parse, when
    // this call's own arguments are gone.
    app.add_option_function<std::string>(
           name,
           [name, parse, store](const std::string& text) {
               std::string error;
               std::optional<Value> value = parse(text, error);
               // Thrown before `store`, so a refused text leaves the setting as it was.
               if (!value) throw CLI::ValidationError(name, error);
               store(*value);
           },
           description)
        ->type_name("TEXT");
}

} // namespace

void addAdOptions(CLI::App& app, TestAdSettings& settings) {
    app.add_flag_callback("--offline", [&settings] { settings.online = false; },
                          "Start with the network unreachable");
    // Registered before the per-network options: CLI11 applies options in this order, so a per-network fill
    // wins over --ad-fill wherever they stand on the command line.
    addParsedOption<FillPolicy>(app, "--ad-fill", FillPolicy::parse,
                                [&settings](FillPolicy fill) { settings.primaryFill = settings.secondaryFill = fill; },
                                "Fill of both ad networks: always, never, a probability P or every:K");
    // With `--ad-fill-primary never --ad-fill always`, the --ad-fill setter first makes both
    // networks always, then this one makes the primary never; the secondary stays always.
    addParsedOption<FillPolicy>(app, "--ad-fill-primary", FillPolicy::parse,
                                [&settings](FillPolicy fill) { settings.primaryFill = fill; },
                                "Fill of the primary ad network");
    addParsedOption<FillPolicy>(app, "--ad-fill-secondary", FillPolicy::parse,
                                [&settings](FillPolicy fill) { settings.secondaryFill = fill; },
                                "Fill of the secondary ad network");
    addParsedOption<double>(app, "--ad-latency", engine::ads::parseSeconds,
                            [&settings](double seconds) { settings.latencySeconds = seconds; },
                            "Seconds from an ad load to its answer (default 0.5)");
    addParsedOption<double>(app, "--ad-duration", engine::ads::parseSeconds,
                            [&settings](double seconds) { settings.durationSeconds = seconds; },
                            "Seconds a test ad plays (default 3)");
    addParsedOption<engine::ads::ShowOutcome>(
        app, "--ad-outcome", engine::ads::parseShowOutcome,
        [&settings](engine::ads::ShowOutcome outcome) { settings.outcome = outcome; },
        "How an unattended test ad ends: complete, skip, fail or close (default complete)");
    addParsedOption<engine::ads::RuntimePlatform>(
        app, "--platform", engine::ads::parseRuntimePlatform,
        [&settings](engine::ads::RuntimePlatform platform) { settings.platform = platform; },
        "Platform the game runs as: android, ios, desktop or windows-editor (default android)");
    // The flag can only switch this on. Without it, LaunchOptions::adSettings still does so for a
    // run that steps its own frames with no window.
    app.add_flag_callback("--ad-deterministic", [&settings] { settings.deterministic = true; },
                          "Ad networks follow the game's clock, so runs repeat exactly (a console run without "
                          "a window always does)");
}
