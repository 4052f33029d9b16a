// Reading any argument vector: never a crash, and every answer well formed. The input is the
// vector itself, its elements separated by NUL bytes (which no argument can hold).
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "fuzz_support.h"

using namespace aircoil;
using fuzz::require;

namespace {

bool within(std::string_view part, std::span<const std::string_view> arguments) {
    if (part.empty()) return true;
    for (const std::string_view a : arguments) {
        if (part.data() >= a.data() && part.data() + part.size() <= a.data() + a.size()) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\0');
        arguments.push_back(rest.substr(0, cut));
        rest = cut == rest.npos ? std::string_view() : rest.substr(cut + 1);
    }
    const cli::ParsedArguments parsed = cli::parseArguments(arguments);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        // One printable line: no control byte reaches the terminal, and it stays short.
        require(!error->message.empty() && error->message.size() < 200);
        for (const char c : error->message) {
            const auto byte = static_cast<unsigned char>(c);
            require(byte >= 0x20 && byte != 0x7F);
        }
        return 0;
    }
    const auto& invocation = std::get<cli::Invocation>(parsed);
    require(invocation.mode != cli::Mode::Window || arguments.empty());
    // The texts are views into the arguments themselves.
    require(within(invocation.coil.coilDiameter, arguments));
    require(within(invocation.coil.wireDiameter, arguments));
    require(within(invocation.coil.turns, arguments));
    require(within(invocation.steps, arguments));
    require(!invocation.tsv || invocation.mode == cli::Mode::Search);
    return 0;
}
