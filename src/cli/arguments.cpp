#include "cli/arguments.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "text/utf8.h"

namespace aircoil::cli {
namespace {

// The options that carry a text, in the order usage lists them.
enum class TextOption {
    CoilDiameter,
    WireDiameter,
    Turns,
    Steps,
    Inductance,
    CopperDiameter,
    Pitch
};

struct TextOptionEntry {
    std::string_view name;
    TextOption option;
};

constexpr std::array<TextOptionEntry, 7> kTextOptions{{
    {"--coil-diameter", TextOption::CoilDiameter},
    {"--wire-diameter", TextOption::WireDiameter},
    {"--turns", TextOption::Turns},
    {"--steps", TextOption::Steps},
    {"--inductance", TextOption::Inductance},
    {"--copper-diameter", TextOption::CopperDiameter},
    {"--pitch", TextOption::Pitch},
}};

constexpr std::size_t kQuotedLimit = 60;  // bytes of an argument echoed in a message

// The length of the well-formed UTF-8 character at the start of `text` that is no control
// character (C0, DEL or C1), or 0.
std::size_t printableCharacter(std::string_view text) {
    const std::optional<DecodedChar> decoded = decodeUtf8(text);
    if (!decoded) return 0;
    const char32_t c = decoded->codePoint;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return control ? 0 : decoded->length;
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

UsageError problem(Message message, std::vector<std::string> arguments = {}) {
    return UsageError{.message = message, .arguments = std::move(arguments)};
}

// The options of calc or search as they are read, each text at most once.
struct CommandOptions {
    std::array<std::optional<std::string_view>, kTextOptions.size()> texts;
    bool tsv = false;
    bool svg = false;
    bool wound = false;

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

// The options a command needs, those it may take besides, and whether it knows --tsv, --svg
// and --wound. A command with a batch mode reads lines of standard input when none of its
// options is given.
struct CommandShape {
    std::string_view name;
    Mode mode;
    std::span<const TextOption> required;
    bool takesTsv;
    bool takesSvg;
    std::optional<Mode> batchMode = std::nullopt;
    bool tsvWithOptions = true;  // --tsv also when the options are given
    std::span<const TextOption> optional = {};
    bool takesWound = false;  // turns --wound: the copper diameter and the pitch with it
};

constexpr std::array<TextOption, 3> kCalcOptions{TextOption::CoilDiameter, TextOption::WireDiameter,
                                                 TextOption::Turns};
constexpr std::array<TextOption, 4> kSearchOptions{
    TextOption::CoilDiameter, TextOption::WireDiameter, TextOption::Turns, TextOption::Steps};
constexpr std::array<TextOption, 3> kTurnsOptions{TextOption::CoilDiameter,
                                                  TextOption::WireDiameter, TextOption::Inductance};
// The coil as wound: bare wire wound turn against turn unless these say otherwise.
constexpr std::array<TextOption, 2> kWindingOptions{TextOption::CopperDiameter, TextOption::Pitch};

std::string_view optionName(TextOption option) {
    return kTextOptions[static_cast<std::size_t>(option)].name;
}

bool knows(const CommandShape& shape, TextOption option) {
    for (const TextOption known : shape.required) {
        if (known == option) return true;
    }
    for (const TextOption known : shape.optional) {
        if (known == option) return true;
    }
    return false;
}

// calc and turns without any coil option read their lines from standard input; calc's --tsv
// is for those only.
std::optional<ParsedArguments> readsLines(const CommandShape& shape, CommandOptions& options) {
    if (!shape.batchMode) return std::nullopt;
    bool anyCoilOption = false;
    for (const TextOption option : shape.required)
        anyCoilOption = anyCoilOption || options.text(option);
    for (const TextOption option : shape.optional)
        anyCoilOption = anyCoilOption || options.text(option);
    if (!anyCoilOption) {
        return Invocation{.mode = *shape.batchMode, .tsv = options.tsv, .wound = options.wound};
    }
    if (options.tsv && !shape.tsvWithOptions) {
        return problem(Message::TsvIsForLists);
    }
    return std::nullopt;
}

// Builds the invocation once every option has been read.
ParsedArguments finished(const CommandShape& shape, CommandOptions& options) {
    if (std::optional<ParsedArguments> batch = readsLines(shape, options)) {
        return std::move(*batch);
    }
    std::vector<std::string_view> missing;
    for (const TextOption option : shape.required) {
        if (!options.text(option)) missing.push_back(optionName(option));
    }
    if (!missing.empty()) {
        UsageError error = problem(Message::MissingOptions, {std::string(shape.name)});
        error.missingOptions = std::move(missing);
        return error;
    }
    if (options.tsv && options.svg) return problem(Message::TsvExcludesSvg);
    if (shape.takesWound && !options.wound) {
        for (const TextOption option : kWindingOptions) {
            if (options.text(option))
                return problem(Message::WoundOnly, {quoted(optionName(option))});
        }
    }
    Invocation invocation{.mode = shape.mode,
                          .coil = {.coilDiameter = *options.text(TextOption::CoilDiameter),
                                   .wireDiameter = *options.text(TextOption::WireDiameter),
                                   .turns = {}},
                          .steps = {},
                          .inductance = {},
                          .tsv = options.tsv,
                          .svg = options.svg};
    if (shape.mode != Mode::Turns) invocation.coil.turns = *options.text(TextOption::Turns);
    if (shape.mode == Mode::Search) invocation.steps = *options.text(TextOption::Steps);
    if (shape.mode == Mode::Turns) invocation.inductance = *options.text(TextOption::Inductance);
    invocation.copperDiameter = options.text(TextOption::CopperDiameter).value_or("");
    invocation.pitch = options.text(TextOption::Pitch).value_or("");
    invocation.wound = options.wound;
    return invocation;
}

// One argument read as an option: "--name=value" splits at the first '=', anything else is
// all name.
struct OptionArgument {
    std::string_view whole;
    std::string_view name;
    std::optional<std::string_view> attached;  // the text after '=', if any
};

OptionArgument splitOption(std::string_view argument) {
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
    if (equals == argument.npos) return {argument, argument, std::nullopt};
    return {argument, argument.substr(0, equals), argument.substr(equals + 1)};
}

// One command's options as they are read, left to right.
struct Reading {
    const CommandShape& shape;
    std::span<const std::string_view> arguments;
    std::size_t next = 0;  // the argument after the one being read
    CommandOptions options{};
};

// An option's value: after '=' in the same argument ("--name=value"), or else the next
// argument whatever it looks like ("--name value"); no value at the end of the arguments.
std::optional<std::string_view> takeValue(Reading& reading, const OptionArgument& option) {
    if (option.attached) return option.attached;
    if (reading.next < reading.arguments.size()) return reading.arguments[reading.next++];
    return std::nullopt;
}

// What one option's handler decided: go on with the next argument (no value), or the answer.
using Handled = std::optional<ParsedArguments>;

Handled unknownOption(const Reading& reading, const OptionArgument& option) {
    const std::string command(reading.shape.name);
    const std::string_view argument = option.whole;
    if (!argument.starts_with("-") || argument == "-" || argument == "--") {
        return problem(Message::UnexpectedArgument, {command, quoted(argument)});
    }
    return problem(Message::CommandUnknownOption, {command, quoted(option.name)});
}

Handled takesNoValue(const OptionArgument& option) {
    return problem(Message::TakesNoValue, {quoted(option.name)});
}

Handled onHelp(Reading&, const OptionArgument& option) {
    if (option.attached) return takesNoValue(option);
    return Invocation{.mode = Mode::Help};
}

Handled onVersion(Reading&, const OptionArgument& option) {
    if (option.attached) return takesNoValue(option);
    return Invocation{.mode = Mode::Version};
}

Handled onTsv(Reading& reading, const OptionArgument& option) {
    if (!reading.shape.takesTsv) return unknownOption(reading, option);
    if (option.attached) return takesNoValue(option);
    if (reading.options.tsv) return problem(Message::GivenTwice, {quoted("--tsv")});
    reading.options.tsv = true;
    return std::nullopt;
}

Handled onWound(Reading& reading, const OptionArgument& option) {
    if (!reading.shape.takesWound) return unknownOption(reading, option);
    if (option.attached) return takesNoValue(option);
    if (reading.options.wound) return problem(Message::GivenTwice, {quoted("--wound")});
    reading.options.wound = true;
    return std::nullopt;
}

Handled onSvg(Reading& reading, const OptionArgument& option) {
    if (!reading.shape.takesSvg) return unknownOption(reading, option);
    if (option.attached) return takesNoValue(option);
    if (reading.options.svg) return problem(Message::GivenTwice, {quoted("--svg")});
    reading.options.svg = true;
    return std::nullopt;
}

// --coil-diameter, --wire-diameter, --turns and --steps: each once, with a value.
Handled onText(Reading& reading, TextOption text, const OptionArgument& option) {
    if (!knows(reading.shape, text)) return unknownOption(reading, option);
    std::optional<std::string_view>& slot = reading.options.text(text);
    if (slot) return problem(Message::GivenTwice, {quoted(option.name)});
    slot = takeValue(reading, option);
    if (!slot) return problem(Message::NeedsValue, {quoted(option.name)});
    return std::nullopt;
}

// The options without a value, each with its handler.
struct FlagEntry {
    std::string_view name;
    Handled (*handle)(Reading&, const OptionArgument&);
};

constexpr std::array<FlagEntry, 6> kFlags{{
    {"--help", onHelp},
    {"-h", onHelp},
    {"--version", onVersion},
    {"--tsv", onTsv},
    {"--svg", onSvg},
    {"--wound", onWound},
}};

Handled readOption(Reading& reading, std::string_view argument) {
    const OptionArgument option = splitOption(argument);
    for (const FlagEntry& flag : kFlags) {
        if (flag.name == option.name) return flag.handle(reading, option);
    }
    if (const std::optional<TextOption> text = textOption(option.name)) {
        return onText(reading, *text, option);
    }
    return unknownOption(reading, option);
}

ParsedArguments parseCommand(const CommandShape& shape,
                             std::span<const std::string_view> arguments) {
    Reading reading{.shape = shape, .arguments = arguments};
    while (reading.next < arguments.size()) {
        const std::string_view argument = arguments[reading.next++];
        if (Handled answer = readOption(reading, argument)) return std::move(*answer);
    }
    return finished(shape, reading.options);
}

constexpr std::string_view kLanguageOption = "--lang";

// The arguments with --lang and its value taken out, and the language it named.
struct WithoutLanguage {
    std::vector<std::string_view> rest;
    std::optional<layout::Language> language;
};

std::variant<WithoutLanguage, UsageError> takeLanguage(
    std::span<const std::string_view> arguments) {
    WithoutLanguage out;
    bool given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const OptionArgument option = splitOption(arguments[i]);
        if (option.name != kLanguageOption) {
            out.rest.push_back(arguments[i]);
            // "--turns VALUE": the value is a text, whatever it looks like.
            if (textOption(option.name) && !option.attached && i + 1 < arguments.size()) {
                out.rest.push_back(arguments[++i]);
            }
            continue;
        }
        if (given) {
            // The first --lang is whole: its language is the message's.
            UsageError twice = problem(Message::GivenTwice, {quoted(kLanguageOption)});
            twice.language = out.language;
            return twice;
        }
        given = true;
        std::optional<std::string_view> value = option.attached;
        if (!value && i + 1 < arguments.size()) value = arguments[++i];
        if (!value) return problem(Message::LangNeedsValue);
        out.language = layout::languageFromCode(*value);
        if (!out.language) return problem(Message::LangValue, {quoted(*value)});
    }
    return out;
}

ParsedArguments parseWithoutLanguage(std::span<const std::string_view> arguments) {
    if (arguments.empty()) return Invocation{.mode = Mode::Window};
    const std::string_view first = arguments.front();
    const std::span<const std::string_view> rest = arguments.subspan(1);
    if (first == "calc") {
        return parseCommand(
            {"calc", Mode::Calculate, kCalcOptions, true, false, Mode::CalculateBatch, false},
            rest);
    }
    if (first == "search") {
        return parseCommand({"search", Mode::Search, kSearchOptions, true, true}, rest);
    }
    if (first == "turns") {
        return parseCommand({"turns", Mode::Turns, kTurnsOptions, true, false, Mode::TurnsBatch,
                             true, kWindingOptions, true},
                            rest);
    }
    if (first == "wound") {
        return parseCommand({"wound", Mode::Wound, kCalcOptions, true, false, Mode::WoundBatch,
                             true, kWindingOptions},
                            rest);
    }
    if (first == "--help" || first == "-h") return Invocation{.mode = Mode::Help};
    if (first == "--version") return Invocation{.mode = Mode::Version};
    if (first.starts_with("-") && first != "-") {
        const std::string_view name =
            first.substr(0, first.starts_with("--") ? first.find('=') : first.npos);
        if (name == "--help" || name == "--version") {
            return problem(Message::TakesNoValue, {quoted(name)});
        }
        return problem(Message::UnknownOption, {quoted(name)});
    }
    return problem(Message::UnknownCommand, {quoted(first)});
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string_view> arguments) {
    std::variant<WithoutLanguage, UsageError> taken = takeLanguage(arguments);
    if (auto* error = std::get_if<UsageError>(&taken)) return std::move(*error);
    const WithoutLanguage& without = std::get<WithoutLanguage>(taken);
    ParsedArguments parsed = parseWithoutLanguage(without.rest);
    std::visit([&without](auto& answer) { answer.language = without.language; }, parsed);
    return parsed;
}

std::string UsageError::text(layout::Language in) const {
    std::vector<std::string_view> filled(arguments.begin(), arguments.end());
    std::string list;
    if (!missingOptions.empty()) {
        const std::string separator = messageText(Message::OptionSeparator, in);
        for (const std::string_view name : missingOptions) {
            list += list.empty() ? "" : separator;
            list += name;
        }
        filled.push_back(list);
    }
    return messageText(message, in, filled);
}

std::string versionLine() { return std::string("aircoil ") + AIRCOIL_VERSION; }

}  // namespace aircoil::cli
