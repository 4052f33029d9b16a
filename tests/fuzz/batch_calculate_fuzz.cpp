// calc reading coils from an input of any bytes, with small line limits and reads of a few
// bytes so that lines cross every buffer boundary. Against the input cut into lines and fields
// by the oracle of coil_list_oracle.h, written apart from the reader: one output line per input
// line (the header excepted), an empty one for an empty line, else the lone tab of a refusal or
// the two texts CalculateCommand gives for the line's fields; one message per refused line,
// naming it, in order; status 2 exactly when a line was refused.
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
#include "coil_list_oracle.h"
#include "commands/calculate_command.h"
#include "fuzz_support.h"

using namespace aircoil;
using fuzz::require;

namespace {

// What a line must give: "" when refused.
std::string expectedAnswer(const std::vector<std::string>& fields, bool tsv) {
    if (fields.size() != 3) return "";
    const CoilTexts coil{.coilDiameter = fields[0], .wireDiameter = fields[1], .turns = fields[2]};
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

    const std::vector<fuzz::ListLine> lines = fuzz::listLines(input, limits.line);
    const std::vector<std::string_view> answers = fuzz::cutAt(written, '\n');
    const std::vector<std::string_view> notes = fuzz::cutAt(messages, '\n');
    require(written.empty() || written.back() == '\n');
    require(answers.size() == lines.size());
    std::size_t answer = 0, note = 0;
    for (const fuzz::ListLine& line : lines) {
        const std::string_view got = answers[answer++];
        if (!line.overlong && line.fields.empty()) {
            require(got.empty());  // an empty line gives an empty line
            continue;
        }
        const std::string expected = line.overlong ? "" : expectedAnswer(line.fields, tsv);
        if (expected.empty()) {
            require(got == "\t");
            require(note < notes.size());
            require(notes[note++].starts_with("line " + std::to_string(line.number) + ": "));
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
