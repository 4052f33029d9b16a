#include "commands/answer_json.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/turns_sentences.h"
#include "commands/wound_sentences.h"
#include "text/json_writer.h"

namespace aircoil {
namespace {

void writePoint(JsonWriter& json, const TurnsPoint& point) {
    json.beginObject()
        .member("turns", point.turns)
        .member("length", point.length)
        .member("microhenries", point.microhenries)
        .endObject();
}

void writeTexts(JsonWriter& json, const TurnsReadout& readout) {
    json.key("texts").beginObject().key("whole").beginObject();
    json.member("turns", readout.wholeTurns)
        .member("length", readout.wholeLength)
        .member("inductance", readout.wholeInductance)
        .endObject()
        .key("below");
    if (readout.belowTurns && readout.belowLength && readout.belowInductance) {
        json.beginObject()
            .member("turns", *readout.belowTurns)
            .member("length", *readout.belowLength)
            .member("inductance", *readout.belowInductance)
            .endObject();
    } else {
        json.value(nullptr);
    }
    json.key("exact")
        .beginObject()
        .member("turns", readout.exactTurns)
        .member("length", readout.exactLength)
        .endObject()
        .endObject();
}

void writeLines(JsonWriter& json, const std::vector<std::string>& lines) {
    json.key("lines").beginArray();
    for (const std::string& line : lines) json.value(line);
    json.endArray();
}

// The numbers, their texts and the lines of a turns answer.
void writeTurnsAnswer(JsonWriter& json, const TurnsAnswer& answer,
                      const std::vector<std::string>& lines) {
    json.key("whole");
    writePoint(json, answer.whole);
    json.key("below");
    if (answer.below) {
        writePoint(json, *answer.below);
    } else {
        json.value(nullptr);
    }
    json.key("exact");
    writePoint(json, answer.exact);
    writeTexts(json, readTurnsAnswer(answer));
    writeLines(json, lines);
}

std::string_view refusalKind(WoundRefusal refusal) {
    switch (refusal) {
        case WoundRefusal::NotAboveZero: return "notAboveZero";
        case WoundRefusal::CopperAboveWire: return "copperAboveWire";
        case WoundRefusal::PitchBelowWire: return "pitchBelowWire";
        case WoundRefusal::BelowOneTurn: return "belowOneTurn";
        case WoundRefusal::OutOfRange: return "outOfRange";
    }
    return "outOfRange";
}

// The members of a refused coil or winding: `nulls` null, the refusal's text as the one line,
// and the refusal.
std::string refusedJson(WoundRefusal refusal, layout::Language language,
                        std::initializer_list<std::string_view> nulls) {
    JsonWriter json;
    json.beginObject();
    for (const std::string_view name : nulls) json.member(name, nullptr);
    const std::string_view text = refusalText(refusal, language);
    writeLines(json, {std::string(text)});
    json.key("refusal")
        .beginObject()
        .member("kind", refusalKind(refusal))
        .member("text", text)
        .endObject()
        .endObject();
    return json.text();
}

}  // namespace

std::string calculateAnswerJson(const CoilReadout& readout) {
    return JsonWriter()
        .beginObject()
        .member("length", readout.length)
        .member("inductance", readout.inductance)
        .endObject()
        .text();
}

std::string turnsAnswerJson(const TurnsAnswer& answer, layout::Language language) {
    JsonWriter json;
    json.beginObject();
    writeTurnsAnswer(json, answer, turnsAnswerLines(readTurnsAnswer(answer), language));
    json.endObject();
    return json.text();
}

std::string woundAnswerJson(const WoundFiguresOutcome& outcome, layout::Language language) {
    if (const auto* refused = std::get_if<WoundRefusal>(&outcome)) {
        return refusedJson(*refused, language, {"figures", "texts"});
    }
    const WoundFigures& figures = std::get<WoundFigures>(outcome);
    const WoundReadout readout = readWoundFigures(figures);
    JsonWriter json;
    json.beginObject()
        .key("figures")
        .beginObject()
        .member("length", figures.wound.length)
        .member("woundMicrohenries", figures.wound.microhenries)
        .member("programMicrohenries", figures.programMicrohenries)
        .member("wireLength", figures.wound.wireLength)
        .member("ohms", figures.wound.ohms)
        .endObject()
        .key("texts")
        .beginObject()
        .member("length", readout.length)
        .member("woundInductance", readout.woundInductance)
        .member("programInductance", readout.programInductance)
        .member("wireLength", readout.wireLength)
        .member("resistance", readout.resistance)
        .endObject();
    writeLines(json, woundLines(outcome, language));
    json.member("refusal", nullptr).endObject();
    return json.text();
}

std::string woundTurnsAnswerJson(const WoundTurnsOutcome& outcome, layout::Language language) {
    if (const auto* refused = std::get_if<WoundRefusal>(&outcome)) {
        return refusedJson(*refused, language, {"whole", "below", "exact", "texts"});
    }
    const TurnsAnswer& answer = std::get<TurnsAnswer>(outcome);
    JsonWriter json;
    json.beginObject();
    writeTurnsAnswer(json, answer, woundTurnsAnswerLines(answer, language));
    json.member("refusal", nullptr).endObject();
    return json.text();
}

}  // namespace aircoil
