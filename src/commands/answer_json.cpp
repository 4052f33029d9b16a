#include "commands/answer_json.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/turns_sentences.h"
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
    const TurnsReadout readout = readTurnsAnswer(answer);
    JsonWriter json;
    json.beginObject().key("whole");
    writePoint(json, answer.whole);
    json.key("below");
    if (answer.below) {
        writePoint(json, *answer.below);
    } else {
        json.value(nullptr);
    }
    json.key("exact");
    writePoint(json, answer.exact);
    writeTexts(json, readout);
    json.key("lines").beginArray();
    for (const std::string& line : turnsAnswerLines(readout, language)) json.value(line);
    json.endArray().endObject();
    return json.text();
}

}  // namespace aircoil
