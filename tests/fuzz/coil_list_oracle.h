#pragma once

// An oracle for the coil-list reader, written apart from it: a line split by a small state
// machine over its bytes, the expected lines of a whole input, and the checks the list targets
// share. It reuses nothing of the reader (no splitFields, no isHeader).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/read_number.h"

namespace aircoil::fuzz {

// The fields of a line split at `separator`: a field opening with a double quote is quoted
// until a lone quote, "" inside it is one quote; bytes after the closing quote are kept.
inline std::vector<std::string> splitAt(std::string_view line, char separator) {
    std::vector<std::string> fields(1);
    bool atStart = true, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator) {
            fields.emplace_back();
            atStart = true;
            continue;
        } else if (atStart && c == '"') {
            quoted = true;
        } else {
            fields.back() += c;
        }
        atStart = false;
    }
    return fields;
}

// A tab splits when it stands outside quotes, else a semicolon, else a comma. An empty line
// has no fields.
inline std::vector<std::string> splitLine(std::string_view line) {
    if (line.empty()) return {};
    for (const char separator : {'\t', ';'}) {
        std::vector<std::string> fields = splitAt(line, separator);
        if (fields.size() > 1) return fields;
    }
    return splitAt(line, ',');
}

inline bool headerLine(std::string_view line) {
    if (line.empty()) return false;
    for (const std::string& field : splitLine(line)) {
        if (beginsWithNumber(field)) return false;
    }
    return true;
}

// One input line as the reader must see it.
struct ListLine {
    std::size_t number;  // counted from 1
    bool overlong;       // longer than the limit: refused
    std::vector<std::string> fields;
};

// The lines that give an output line: the input cut at line feeds, a byte order mark dropped
// from the first, a carriage return from each end, and a first line that is a header left out.
inline std::vector<ListLine> listLines(std::string_view input, std::size_t limit) {
    std::vector<ListLine> lines;
    std::size_t number = 0;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == input.npos ? std::string_view() : input.substr(end + 1);
        ++number;
        const bool overlong = line.size() > limit;
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (number == 1 && !overlong && headerLine(line)) continue;
        lines.push_back(
            {number, overlong, overlong ? std::vector<std::string>{} : splitLine(line)});
    }
    return lines;
}

inline std::vector<std::string_view> cutAt(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(at);
        parts.push_back(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

}  // namespace aircoil::fuzz
