#include "cli/quoted_text.h"

#include <cstddef>
#include <optional>

#include "text/utf8.h"

namespace aircoil::cli {
namespace {

constexpr std::size_t kQuotedLimit = 60;  // bytes of a text echoed in a message

// The length of the well-formed UTF-8 character at the start of `text` that is no control
// character (C0, DEL or C1), or 0.
std::size_t printableCharacter(std::string_view text) {
    const std::optional<DecodedChar> decoded = decodeUtf8(text);
    if (!decoded) return 0;
    const char32_t c = decoded->codePoint;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return control ? 0 : decoded->length;
}

}  // namespace

std::string quoted(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string shown;
    while (!text.empty()) {
        if (shown.size() >= kQuotedLimit) return "'" + shown + "...'";
        std::size_t length = printableCharacter(text);
        if (length > 0) {
            shown += text.substr(0, length);
        } else {
            const auto byte = static_cast<unsigned char>(text[0]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
            length = 1;
        }
        text.remove_prefix(length);
    }
    return "'" + shown + "'";
}

}  // namespace aircoil::cli
