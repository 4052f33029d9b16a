#include "cli/ignored_text.h"

#include <array>

#include "cli/quoted_text.h"
#include "commands/search_table.h"
#include "text/read_number.h"

namespace aircoil::cli {
namespace {

constexpr std::array<std::string_view, 3> kMillimetres{"mm", "\u339C", "\uFF4D\uFF4D"};
constexpr std::array<std::string_view, 4> kMicrohenries{"\u00B5H", "\u03BCH", "uH", "\u03BC\uFF28"};

std::string_view withoutTrailingBlanks(std::string_view text) {
    for (;;) {
        if (text.ends_with(' ') || text.ends_with('\t') || text.ends_with('\n')) {
            text.remove_suffix(1);
        } else if (text.ends_with("\u3000")) {  // the ideographic space
            text.remove_suffix(std::string_view("\u3000").size());
        } else {
            return text;
        }
    }
}

std::string unitText(ValueUnit unit, const Output& output) {
    switch (unit) {
        case ValueUnit::Millimetres: return output.text(Message::InMillimetres);
        case ValueUnit::Microhenries: return output.text(Message::InMicrohenries);
        case ValueUnit::None: break;
    }
    return {};
}

}  // namespace

bool isOwnUnit(std::string_view rest, ValueUnit unit) {
    rest = withoutTrailingBlanks(rest);
    const auto among = [rest](const auto& forms) {
        for (const std::string_view form : forms) {
            if (rest == form) return true;
        }
        return false;
    };
    switch (unit) {
        case ValueUnit::Millimetres: return among(kMillimetres);
        case ValueUnit::Microhenries: return among(kMicrohenries);
        case ValueUnit::None: break;
    }
    return false;
}

std::optional<std::string> ignoredText(std::string_view text, ValueUnit unit,
                                       const Output& output) {
    const std::string_view rest = textAfterNumber(text);
    if (rest.empty() || isOwnUnit(rest, unit)) return std::nullopt;
    const std::string shown = quoted(text);
    const std::string unitShown = unitText(unit, output);
    if (!beginsWithNumber(text)) return output.text(Message::NoNumber, {shown, unitShown});
    std::string value;
    appendShortestNumber(value, readNumber(text));
    return output.text(Message::IgnoredText, {shown, value, unitShown});
}

void sayIgnoredText(std::string_view text, ValueUnit unit, Output& output) {
    if (const std::optional<std::string> line = ignoredText(text, unit, output)) {
        output.note(*line);
    }
}

void sayIgnoredTexts(const Invocation& invocation, Output& output) {
    const bool turns = invocation.mode == Mode::Turns;
    const bool wound = invocation.mode == Mode::Wound;
    if (!turns && !wound && invocation.mode != Mode::Calculate && invocation.mode != Mode::Search) {
        return;
    }
    sayIgnoredText(invocation.coil.coilDiameter, ValueUnit::Millimetres, output);
    sayIgnoredText(invocation.coil.wireDiameter, ValueUnit::Millimetres, output);
    if (turns) {
        sayIgnoredText(invocation.inductance, ValueUnit::Microhenries, output);
    } else {
        sayIgnoredText(invocation.coil.turns, ValueUnit::None, output);
    }
    if (invocation.mode == Mode::Search) sayIgnoredText(invocation.steps, ValueUnit::None, output);
    // The coil as wound's copper diameter and pitch, where given (empty: the wire diameter).
    for (const std::string_view text : {invocation.copperDiameter, invocation.pitch}) {
        if (!text.empty()) sayIgnoredText(text, ValueUnit::Millimetres, output);
    }
}

}  // namespace aircoil::cli
