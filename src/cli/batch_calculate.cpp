#include "cli/batch_calculate.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "commands/calculate_command.h"
#include "commands/search_table.h"
#include "layout/languages.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char separatorOf(std::string_view line) {
    return line.find('\t') != std::string_view::npos ? '\t' : ',';
}

constexpr std::size_t kBlock = 65536;  // output bytes gathered before one write

// Appends the answer to one line (without its line break) to `out`: the length and the
// inductance, or a lone tab when the line is refused; gives the reason of a refusal.
std::optional<std::string> answer(const LineFields& fields, bool tsv, layout::Language language,
                                  std::string& out) {
    if (fields.count != LineFields::kCoilFields) {
        out += '\t';
        return std::to_string(fields.count) + (fields.count == 1 ? " field" : " fields") +
               ", expected 3 (coil diameter, wire diameter, turns)";
    }
    // The same reading, checks and model as 計算 (CalculateCommand), and the same patterns.
    const std::optional<CoilValues> values = calculateCoil({.coilDiameter = fields.texts[0],
                                                            .wireDiameter = fields.texts[1],
                                                            .turns = fields.texts[2]});
    if (!values) {
        out += '\t';
        return std::string(layout::kWarning.in(language));
    }
    if (tsv) {
        appendShortestNumber(out, values->length);
        out += '\t';
        appendShortestNumber(out, values->microhenries);
    } else {
        appendFormattedNumber(out, values->length, kLengthPattern);
        out += '\t';
        appendFormattedNumber(out, values->microhenries, kInductancePattern);
    }
    return std::nullopt;
}

}  // namespace

LineFields splitFields(std::string_view line) {
    LineFields fields;
    if (line.empty()) return fields;
    const char separator = separatorOf(line);
    for (;;) {
        const std::size_t cut = line.find(separator);
        if (fields.count < LineFields::kCoilFields)
            fields.texts[fields.count] = line.substr(0, cut);
        ++fields.count;
        if (cut == std::string_view::npos) return fields;
        line.remove_prefix(cut + 1);
    }
}

bool isHeader(std::string_view line) {
    if (line.empty()) return false;
    const char separator = separatorOf(line);
    for (;;) {
        const std::size_t cut = line.find(separator);
        if (beginsWithNumber(line.substr(0, cut))) return false;
        if (cut == std::string_view::npos) return true;
        line.remove_prefix(cut + 1);
    }
}

namespace {

// One line read: its answer appended to `out`, and the reason when it is refused; nothing
// appended and no reason for the header.
std::optional<std::string> answerLine(const LineReader::Line& line, std::uint64_t number, bool tsv,
                                      layout::Language language, const BatchLimits& limits,
                                      std::string& out) {
    if (line.overlong) {
        out += "\t\n";
        return "longer than " + std::to_string(limits.line) + " bytes";
    }
    std::string_view body = line.text;
    if (number == 1 && body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    if (body.ends_with('\r')) body.remove_suffix(1);
    if (number == 1 && isHeader(body)) return std::nullopt;
    std::optional<std::string> problem = answer(splitFields(body), tsv, language, out);
    out += '\n';
    return problem;
}

}  // namespace

int runCalculateBatch(int input, bool tsv, Output& output, const BatchLimits& limits) {
    std::string pending;  // answers not yet handed to `output`
    pending.reserve(kBlock + 256);
    bool writeFailed = false;
    const auto writePending = [&] {
        writeFailed = writeFailed || !output.write(pending);
        pending.clear();
        return !writeFailed;
    };
    LineReader reader(
        input, [&] { writeFailed = !writePending() || !output.flush(); }, limits);
    std::uint64_t number = 0;
    bool refused = false;
    const auto endStatus = [&refused](int status) {
        return status == kExitOk && refused ? kExitRefused : status;
    };
    while (const std::optional<LineReader::Line> line = reader.next()) {
        if (writeFailed) return endStatus(output.failure());
        ++number;
        if (const std::optional<std::string> problem =
                answerLine(*line, number, tsv, output.language(), limits, pending)) {
            refused = true;
            output.note("line " + std::to_string(number) + ": " + *problem);
        }
        if (pending.size() >= kBlock && !writePending()) return endStatus(output.failure());
    }
    if (!writePending() || !output.flush()) return endStatus(output.failure());
    if (reader.error() != 0) {
        output.note(std::string("aircoil: cannot read the input: ") +
                    std::strerror(reader.error()));
        return kExitOutput;
    }
    return endStatus(kExitOk);
}

}  // namespace aircoil::cli
