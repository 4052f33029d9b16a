// calc reading coils from an input of any bytes, with small line limits and reads of a few
// bytes so that lines cross every buffer boundary. Against the input cut into lines in memory:
// one output line per input line (the header excepted), each the lone tab of a refusal or the
// two texts CalculateCommand gives for the line's fields; one message per refused line, naming
// it, in order; status 2 exactly when a line was refused.
// The first input byte chooses the line limit (1 to 64 bytes) and --tsv, the second the read
// size (1 to 32 bytes); the rest is the input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_calculate.h"
#include "commands/calculate_command.h"
#include "fuzz_support.h"

using namespace aircoil;
using fuzz::require;

namespace {

std::vector<std::string_view> cut(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

// What a well-formed line of the limit must give: "" when refused.
std::string expectedAnswer(std::string_view line, bool tsv) {
    const cli::LineFields fields = cli::splitFields(line);
    if (fields.count != 3) return "";
    const CoilTexts coil{
        .coilDiameter = fields.texts[0], .wireDiameter = fields.texts[1], .turns = fields.texts[2]};
    if (tsv) return calculateCoil(coil) ? "accepted" : "";
    const CalculateOutcome outcome = CalculateCommand(coil);
    return outcome ? outcome->length + "\t" + outcome->inductance : "";
}

// A file descriptor that reads `bytes`.
int inputHolding(std::string_view bytes) {
    const int fd = memfd_create("batch-input", 0);
    require(fd >= 0);
    require(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    require(lseek(fd, 0, SEEK_SET) == 0);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const cli::BatchLimits limits{.line = 1 + (data[0] & 63u), .chunk = 1 + (data[1] & 31u)};
    const bool tsv = (data[0] & 64u) != 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    const int fd = inputHolding(input);
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    cli::Output output(out, err);
    const int status = cli::runCalculateBatch(fd, tsv, output, limits);
    std::fclose(out);
    std::fclose(err);
    close(fd);
    const std::string written(outText, outSize), messages(errText, errSize);
    std::free(outText);
    std::free(errText);

    const std::vector<std::string_view> lines = cut(input, '\n');
    const std::vector<std::string_view> answers = cut(written, '\n');
    const std::vector<std::string_view> notes = cut(messages, '\n');
    require(written.empty() || written.back() == '\n');
    std::size_t answer = 0, note = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const bool fits = line.size() <= limits.line;
        if (i == 0 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (i == 0 && fits && cli::isHeader(line)) continue;
        require(answer < answers.size());
        const std::string_view got = answers[answer++];
        const std::string expected = fits ? expectedAnswer(line, tsv) : "";
        if (expected.empty()) {
            require(got == "\t");
            require(note < notes.size());
            require(notes[note++].starts_with("line " + std::to_string(i + 1) + ": "));
        } else if (tsv) {
            const std::size_t tab = got.find('\t');
            require(tab != got.npos && tab > 0 && tab + 1 < got.size());
            require(got.find('\t', tab + 1) == got.npos);
        } else {
            require(got == expected);
        }
    }
    require(answer == answers.size());
    require(note == notes.size());
    require(status == (note > 0 ? cli::kExitRefused : cli::kExitOk));
    return 0;
}
