#include "cli/messages.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace aircoil::cli {

std::string messageText(Message message, layout::Language language,
                        std::span<const std::string_view> arguments) {
    std::string text;
    fillMessage(messageEntry(message).text.in(language), arguments,
                [&text](std::string_view piece) { text += piece; });
    return text;
}

std::string messageText(Message message, layout::Language language,
                        std::initializer_list<std::string_view> arguments) {
    return messageText(message, language, std::span(arguments.begin(), arguments.size()));
}

void writeMessageLine(std::FILE* file, Message message, layout::Language language,
                      std::initializer_list<std::string_view> arguments) {
    // The line is gathered on the stack and written with one call, so that standard error,
    // which has no buffer, gets it in one write: nothing else on the same terminal (the echo of
    // what a person types, another program) lands inside it. A line longer than the buffer
    // goes out in as few writes as it fills.
    std::array<char, 2048> line;
    std::size_t used = 0;
    const auto put = [&](std::string_view piece) {
        while (!piece.empty()) {
            if (used == line.size()) {
                std::fwrite(line.data(), 1, used, file);
                used = 0;
            }
            const std::size_t taken = std::min(piece.size(), line.size() - used);
            std::memcpy(line.data() + used, piece.data(), taken);
            used += taken;
            piece.remove_prefix(taken);
        }
    };
    fillMessage(messageEntry(message).text.in(language),
                std::span(arguments.begin(), arguments.size()), put);
    put("\n");
    std::fwrite(line.data(), 1, used, file);
    std::fflush(file);
}

}  // namespace aircoil::cli
