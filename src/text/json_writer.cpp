#include "text/json_writer.h"

#include <fmt/compile.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "text/hex_text.h"
#include "text/utf8.h"

namespace aircoil {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void appendEscaped(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8(text);
        if (!decoded) {
            out += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = decoded->codePoint;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            appendHexByte(out, static_cast<std::uint8_t>(c));
        } else {
            out += text.substr(0, decoded->length);
        }
        text.remove_prefix(decoded->length);
    }
}

}  // namespace

void JsonWriter::newLine() {
    if (indent_ <= 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth_) * static_cast<std::size_t>(indent_), ' ');
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0) {
        if (!out_.empty()) out_ += ',';  // values side by side at the top
        return;
    }
    if (!opened_) out_ += ',';
    opened_ = false;
    newLine();
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    ++depth_;
    opened_ = true;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    --depth_;
    if (!opened_) newLine();
    opened_ = false;
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    ++depth_;
    opened_ = true;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    --depth_;
    if (!opened_) newLine();
    opened_ = false;
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    out_ += indent_ > 0 ? ": " : ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    out_ += '"';
    appendEscaped(out_, text);
    out_ += '"';
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    beforeValue();
    if (std::isfinite(number)) {
        fmt::format_to(std::back_inserter(out_), FMT_COMPILE("{}"), number);
    } else {
        out_ += "null";
    }
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::nullptr_t) {
    beforeValue();
    out_ += "null";
    return *this;
}

}  // namespace aircoil
