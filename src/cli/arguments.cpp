#include "cli/arguments.h"

#include <array>
#include <optional>

namespace aircoil::cli {
namespace {

// The options that carry a text, in the order usage lists them.
enum class TextOption { CoilDiameter, WireDiameter, Turns, Steps };

struct TextOptionEntry {
    std::string_view name;
    TextOption option;
};

constexpr std::array<TextOptionEntry, 4> kTextOptions{{
    {"--coil-diameter", TextOption::CoilDiameter},
    {"--wire-diameter", TextOption::WireDiameter},
    {"--turns", TextOption::Turns},
    {"--steps", TextOption::Steps},
}};

constexpr std::size_t kQuotedLimit = 60;  // bytes of an argument echoed in a message

// The length of the well-formed UTF-8 character at the start of `text` that is no control
// character (C0, DEL or C1), or 0.
std::size_t printableCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (lead == 0xC2 && second < 0xA0) return 0;                    // C1 controls
    if (lead == 0xE0 && second < 0xA0) return 0;                    // overlong
    if (lead == 0xED && second >= 0xA0) return 0;                   // surrogates
    if (lead == 0xF0 && second < 0x90) return 0;                    // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;                   // beyond U+10FFFF
    return length;
}

// An argument as a message may show it: in quotes, every byte that is not part of a printable
// UTF-8 character as \xHH, so that nothing typed reaches the terminal as a control sequence;
// a long one is cut between characters once the shown text reaches kQuotedLimit bytes.
std::string quoted(std::string_view argument) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string shown;
    while (!argument.empty()) {
        if (shown.size() >= kQuotedLimit) return "'" + shown + "...'";
        std::size_t length = printableCharacter(argument);
        if (length > 0) {
            shown += argument.substr(0, length);
        } else {
            const auto byte = static_cast<unsigned char>(argument[0]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
            length = 1;
        }
        argument.remove_prefix(length);
    }
    return "'" + shown + "'";
}

UsageError problem(std::string message) { return UsageError{std::move(message)}; }

// The options of calc or search as they are read, each text at most once.
struct CommandOptions {
    std::array<std::optional<std::string_view>, kTextOptions.size()> texts;
    bool tsv = false;
    bool svg = false;

    std::optional<std::string_view>& text(TextOption option) {
        return texts[static_cast<std::size_t>(option)];
    }
};

std::optional<TextOption> textOption(std::string_view name) {
    for (const TextOptionEntry& entry : kTextOptions) {
        if (entry.name == name) return entry.option;
    }
    return std::nullopt;
}

// The options a command needs, and whether it knows --tsv.
struct CommandShape {
    std::string_view name;
    Mode mode;
    std::span<const TextOption> required;
    bool takesTsv;
};

constexpr std::array<TextOption, 3> kCalcOptions{TextOption::CoilDiameter,
                                                 TextOption::WireDiameter, TextOption::Turns};
constexpr std::array<TextOption, 4> kSearchOptions{TextOption::CoilDiameter,
                                                   TextOption::WireDiameter, TextOption::Turns,
                                                   TextOption::Steps};

std::string_view optionName(TextOption option) {
    return kTextOptions[static_cast<std::size_t>(option)].name;
}

bool knows(const CommandShape& shape, TextOption option) {
    for (const TextOption known : shape.required) {
        if (known == option) return true;
    }
    return false;
}

// Builds the invocation once every option has been read.
ParsedArguments finished(const CommandShape& shape, CommandOptions& options) {
    std::string missing;
    for (const TextOption option : shape.required) {
        if (options.text(option)) continue;
        missing += missing.empty() ? "" : ", ";
        missing += optionName(option);
    }
    if (!missing.empty()) {
        return problem(std::string(shape.name) + ": missing " + missing);
    }
    if (options.tsv && options.svg) return problem("options '--tsv' and '--svg' exclude each other");
    Invocation invocation{.mode = shape.mode,
                          .coil = {.coilDiameter = *options.text(TextOption::CoilDiameter),
                                   .wireDiameter = *options.text(TextOption::WireDiameter),
                                   .turns = *options.text(TextOption::Turns)},
                          .steps = {},
                          .tsv = options.tsv,
                          .svg = options.svg};
    if (shape.mode == Mode::Search) invocation.steps = *options.text(TextOption::Steps);
    return invocation;
}

ParsedArguments parseCommand(const CommandShape& shape,
                             std::span<const std::string_view> arguments) {
    CommandOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const std::optional<std::string_view> attached =
            equals == argument.npos ? std::nullopt
                                    : std::optional<std::string_view>(argument.substr(equals + 1));
        const bool isHelp = name == "--help" || name == "-h";
        const bool isFormat = shape.takesTsv && (name == "--tsv" || name == "--svg");
        if (isHelp || name == "--version" || isFormat) {
            if (attached) return problem("option " + quoted(name) + " takes no value");
            if (isHelp) return Invocation{.mode = Mode::Help};
            if (name == "--version") return Invocation{.mode = Mode::Version};
            bool& format = name == "--svg" ? options.svg : options.tsv;
            if (format) return problem("option " + quoted(name) + " given twice");
            format = true;
            continue;
        }
        const std::optional<TextOption> option = textOption(name);
        if (!option || !knows(shape, *option)) {
            if (!argument.starts_with("-") || argument == "-" || argument == "--") {
                return problem(std::string(shape.name) + ": unexpected argument " + quoted(argument));
            }
            return problem(std::string(shape.name) + ": unknown option " + quoted(name));
        }
        std::optional<std::string_view>& slot = options.text(*option);
        if (slot) return problem("option " + quoted(name) + " given twice");
        if (attached) {
            slot = attached;
        } else if (i + 1 < arguments.size()) {
            slot = arguments[++i];
        } else {
            return problem("option " + quoted(name) + " needs a value");
        }
    }
    return finished(shape, options);
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return Invocation{.mode = Mode::Window};
    const std::string_view first = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (first == "calc") {
        return parseCommand({"calc", Mode::Calculate, kCalcOptions, false}, rest);
    }
    if (first == "search") {
        return parseCommand({"search", Mode::Search, kSearchOptions, true}, rest);
    }
    if (first == "--help" || first == "-h") return Invocation{.mode = Mode::Help};
    if (first == "--version") return Invocation{.mode = Mode::Version};
    if (first.starts_with("-") && first != "-") {
        const std::string_view name = first.substr(0, first.starts_with("--") ? first.find('=') : first.npos);
        if (name == "--help" || name == "--version") {
            return problem("option " + quoted(name) + " takes no value");
        }
        return problem("unknown option " + quoted(name));
    }
    return problem("unknown command " + quoted(first));
}

std::string versionLine() { return std::string("aircoil ") + AIRCOIL_VERSION; }

}  // namespace aircoil::cli
