// The native side of the differential run of the WebAssembly core: answers requests through
// the same C functions the wasm module exports (core_api.h), one answer line per request line.
// web/tests/differential.test.js sends the same requests to the wasm module and compares.
//
// Requests (tab-separated; texts as hex of their bytes, doubles as hex of their 64 bits):
//   C coil wire turns          -> "R" and the answer (aircoil_calculate), or "W"
//   S coil wire turns steps n  -> up to n lines "column:pieces" joined by 0x1E, then the status
//   G coil wire turns steps n width height language
//                              -> as S, then the chart of those rows for a width × height
//                                 drawing, its words in the language (aircoil_search_chart;
//                                 "W" when it refuses the language), the rows' text and their TSV
//                                 (aircoil_search_text, aircoil_search_tsv), each as hex of its
//                                 bytes
//   T coil wire inductance language
//                              -> "R" and the answer of aircoil_turns as hex of its bytes, or "W"
//   W coil wire turns copper pitch language
//                              -> "R" and the answer of aircoil_wound as hex of its bytes, or "W"
//   U coil wire inductance copper pitch language
//                              -> the same for aircoil_wound_turns
//   N text                     -> the bits of readNumber(text)
//   L bits                     -> the bits of the core's log of the double, "nan" for any NaN
//                                 (whose sign and payload the two C libraries choose apart)
//   H bits bits                -> the bits of the model's hypot of the two doubles, "nan" for any
//                                 NaN
//   F pattern bits             -> the text through the pattern, or "-" when it has none
//   P coil wire turns steps tsv -> what `aircoil search` (with tsv 1: `--tsv`) writes to standard
//                                 output, as hex of its bytes, then a tab and the exit status

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/run_commands.h"
#include "core_api.h"

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

int hexDigit(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

std::string bytes(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])));
    }
    return out;
}

void setInput(AircoilSlot slot, const std::string& hex) {
    const std::string text = bytes(hex);
    if (!text.empty())
        std::memcpy(aircoil_input(slot, text.size()), text.data(), text.size());
    else
        aircoil_input(slot, 0);
}

std::string output() { return std::string(aircoil_output(), aircoil_output_size()); }

std::string bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, bits);
    return text;
}

double doubleOf(const std::string& hex) {
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string hexOf(const std::string& text) {
    std::string out;
    char digits[3];
    for (const char c : text) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        out += digits;
    }
    return out;
}

// The command line's own search writer, into memory.
std::string commandLineSearch(const std::vector<std::string>& f) {
    const std::string coilDiameter = bytes(f.at(1)), wireDiameter = bytes(f.at(2));
    const std::string turns = bytes(f.at(3)), steps = bytes(f.at(4));
    const aircoil::CoilTexts coil{
        .coilDiameter = coilDiameter, .wireDiameter = wireDiameter, .turns = turns};
    char* written = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&written, &size);
    std::FILE* err = std::fopen("/dev/null", "w");
    if (!out || !err) return "?";
    aircoil::cli::Output output(out, err);
    const int status = aircoil::cli::runSearch(coil, steps, f.at(5) == "1", output);
    std::fclose(out);
    std::fclose(err);
    std::string answer = hexOf(std::string(written, size)) + '\t' + std::to_string(status);
    std::free(written);
    return answer;
}

std::string answer(const std::vector<std::string>& f) {
    const std::string& kind = f.at(0);
    if (kind == "C" || kind == "S" || kind == "G") {
        setInput(kSlotCoilDiameter, f.at(1));
        setInput(kSlotWireDiameter, f.at(2));
        setInput(kSlotTurns, f.at(3));
    }
    if (kind == "C") return aircoil_calculate() ? "R\t" + output() : "W";
    if (kind == "S" || kind == "G") {
        setInput(kSlotSteps, f.at(4));
        aircoil_search_start();
        const long limit = std::stol(f.at(5));
        std::string out;
        for (long i = 0; i < limit; ++i) {
            const int column = aircoil_search_next();
            if (column < 0) break;
            out += std::to_string(column) + ':' + output() + '\x1e';
        }
        out += std::to_string(aircoil_search_status());
        if (kind == "S") return out;
        setInput(kSlotLanguage, f.at(8));
        const bool drawn = aircoil_search_chart(std::stod(f.at(6)), std::stod(f.at(7))) != 0;
        out += '\t' + (drawn ? hexOf(output()) : std::string("W"));
        aircoil_search_text();
        out += '\t' + hexOf(output());
        aircoil_search_tsv();
        return out + '\t' + hexOf(output());
    }
    if (kind == "T") {
        setInput(kSlotCoilDiameter, f.at(1));
        setInput(kSlotWireDiameter, f.at(2));
        setInput(kSlotInductance, f.at(3));
        setInput(kSlotLanguage, f.at(4));
        return aircoil_turns() ? "R\t" + hexOf(output()) : "W";
    }
    if (kind == "W" || kind == "U") {
        setInput(kSlotCoilDiameter, f.at(1));
        setInput(kSlotWireDiameter, f.at(2));
        setInput(kind == "W" ? kSlotTurns : kSlotInductance, f.at(3));
        setInput(kSlotCopperDiameter, f.at(4));
        setInput(kSlotPitch, f.at(5));
        setInput(kSlotLanguage, f.at(6));
        const int answered = kind == "W" ? aircoil_wound() : aircoil_wound_turns();
        return answered ? "R\t" + hexOf(output()) : "W";
    }
    if (kind == "H") {
        const double y = aircoil_hypot(doubleOf(f.at(1)), doubleOf(f.at(2)));
        return std::isnan(y) ? "nan" : bitsOf(y);
    }
    if (kind == "N") {
        setInput(kSlotCoilDiameter, f.at(1));
        return bitsOf(aircoil_read_number());
    }
    if (kind == "L") {
        const double y = aircoil_log(doubleOf(f.at(1)));
        return std::isnan(y) ? "nan" : bitsOf(y);
    }
    if (kind == "P") return commandLineSearch(f);
    if (kind == "F")
        return aircoil_format_number(std::stoi(f.at(1)), doubleOf(f.at(2))) ? output() : "-";
    return "?";
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) std::cout << answer(fields(line)) << '\n';
    return std::cout ? 0 : 1;
}
