#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/display_check.h"
#include "app/window_part_loader.h"
#include "cli/arguments.h"
#include "cli/batch_calculate.h"
#include "cli/ignored_text.h"
#include "cli/messages.h"
#include "cli/run_commands.h"
#include "cli/run_turns.h"
#include "cli/run_wound.h"
#include "cli/search_svg.h"
#include "settings/language_setting.h"

namespace {

using namespace aircoil;

// The window part (window_part.h), or the exit status of an internal failure after its message.
std::variant<WindowPart, int> windowPart(layout::Language language) {
    std::variant<WindowPart, std::string> loaded = loadWindowPart();
    if (const auto* problem = std::get_if<std::string>(&loaded)) {
        cli::writeMessageLine(stderr, cli::Message::InternalFailure, language, {*problem});
        return cli::kExitInternal;
    }
    return std::get<WindowPart>(loaded);
}

// The window, once a display is known to answer: Qt would abort without one. `language` is
// the run's: the one --lang named, else the saved choice.
int runWindow(int argc, char* argv[], layout::Language language) {
    if (const std::optional<std::string> problem =
            windowProblem(DisplayEnvironment::current(), DisplayProbes::system(), language)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return cli::kExitNoWindow;
    }
    const std::variant<WindowPart, int> part = windowPart(language);
    if (const int* status = std::get_if<int>(&part)) return *status;
    const std::string code(layout::languageCode(language));
    return std::get<WindowPart>(part).runWindow(argc, argv, code.c_str(), releaseDisplayProbes);
}

// The help's Japanese is a Qt translation, in the window part.
int printHelp(int argc, char* argv[], cli::Output& output) {
    const std::variant<WindowPart, int> part = windowPart(output.language());
    if (const int* status = std::get_if<int>(&part)) return *status;
    const std::string code(layout::languageCode(output.language()));
    std::string text = std::get<WindowPart>(part).helpText(argc, argv, code.c_str());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!output.line(text) || !output.flush()) return output.failure();
    return cli::kExitOk;
}

// `language` becomes the run's language as soon as it is known, for a failure that ends the
// run (main).
int run(int argc, char* argv[], layout::Language& language) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const cli::ParsedArguments parsed = cli::parseArguments(arguments);
    // The language of the help, of every message and of the window, whatever the mode.
    language = settings::chosenLanguage(
        std::visit([](const auto& answer) { return answer.language; }, parsed));
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        cli::Output(stdout, stderr, language).problem(error->text(language));
        return cli::kExitUsage;
    }
    const cli::Invocation& invocation = std::get<cli::Invocation>(parsed);
    if (invocation.mode == cli::Mode::Window) return runWindow(argc, argv, language);

    cli::ignoreBrokenPipe();
    cli::Output output(stdout, stderr, language);
    cli::sayIgnoredTexts(invocation, output);
    switch (invocation.mode) {
        case cli::Mode::Help: return printHelp(argc, argv, output);
        case cli::Mode::Version:
            if (!output.line(cli::versionLine()) || !output.flush()) return output.failure();
            return cli::kExitOk;
        case cli::Mode::Calculate: return cli::runCalculate(invocation.coil, output);
        case cli::Mode::Search:
            if (invocation.svg) return cli::runSearchSvg(invocation.coil, invocation.steps, output);
            return cli::runSearch(invocation.coil, invocation.steps, invocation.tsv, output);
        case cli::Mode::CalculateBatch:
            return cli::runCalculateBatch(STDIN_FILENO, invocation.tsv, output);
        case cli::Mode::Turns:
            if (invocation.wound) {
                return cli::runWoundTurns({.coilDiameter = invocation.coil.coilDiameter,
                                           .wireDiameter = invocation.coil.wireDiameter,
                                           .inductance = invocation.inductance,
                                           .copperDiameter = invocation.copperDiameter,
                                           .pitch = invocation.pitch},
                                          invocation.tsv, output);
            }
            return cli::runTurns({.coilDiameter = invocation.coil.coilDiameter,
                                  .wireDiameter = invocation.coil.wireDiameter,
                                  .inductance = invocation.inductance},
                                 invocation.tsv, output);
        case cli::Mode::TurnsBatch:
            if (invocation.wound)
                return cli::runWoundTurnsBatch(STDIN_FILENO, invocation.tsv, output);
            return cli::runTurnsBatch(STDIN_FILENO, invocation.tsv, output);
        case cli::Mode::Wound:
            return cli::runWound({.coilDiameter = invocation.coil.coilDiameter,
                                  .wireDiameter = invocation.coil.wireDiameter,
                                  .turns = invocation.coil.turns,
                                  .copperDiameter = invocation.copperDiameter,
                                  .pitch = invocation.pitch},
                                 invocation.tsv, output);
        case cli::Mode::WoundBatch: return cli::runWoundBatch(STDIN_FILENO, invocation.tsv, output);
        case cli::Mode::Window: break;
    }
    return cli::kExitOk;
}

}  // namespace

// The program throws nothing of its own; the standard library and Qt throw when memory runs
// out. The command line's modes other than the window and the help never load Qt. That ends the program with a line on standard error (in the run's language once that
// is known, else the default) and a status of its own instead of an abort.
int main(int argc, char* argv[]) {
    layout::Language language = layout::kDefaultLanguage;
    try {
        return run(argc, argv, language);
    } catch (const std::exception& error) {
        cli::writeMessageLine(stderr, cli::Message::InternalFailure, language, {error.what()});
    } catch (...) {
        cli::writeMessageLine(stderr, cli::Message::InternalFailureUnknown, language);
    }
    return cli::kExitInternal;
}
