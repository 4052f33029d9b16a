#include "cli/messages.h"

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
    fillMessage(
        messageEntry(message).text.in(language), std::span(arguments.begin(), arguments.size()),
        [file](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), file); });
    std::fputc('\n', file);
    std::fflush(file);
}

}  // namespace aircoil::cli
