#pragma once

// The lines the program writes on standard error (in Japanese, the default) about text after
// a number that it ignored (ignored_text_test.cpp checks them whole): tests of other
// behaviour set them aside, or expect a list to say what single runs said.

#include <sstream>
#include <string>

namespace aircoil::testing_support {

inline bool isIgnoredTextNote(const std::string& line) {
    return line.ends_with("と読みました。数値の後の文字は無視されます") ||
           (line.find("には数値がないので 0") != std::string::npos &&
            line.ends_with("と読みました"));
}

// `err` without those lines.
inline std::string withoutIgnoredTextNotes(const std::string& err) {
    std::istringstream in(err);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!isIgnoredTextNote(line)) kept += line + "\n";
    }
    return kept;
}

// A single run's notes ("aircoil: ...") as a list says them on line `number` ("N 行目: ...").
inline std::string notesOnLine(const std::string& err, std::size_t number) {
    std::istringstream in(err);
    std::string said;
    const std::string program = "aircoil: ";
    for (std::string line; std::getline(in, line);) {
        if (!isIgnoredTextNote(line) || !line.starts_with(program)) continue;
        said += std::to_string(number) + " 行目: " + line.substr(program.size()) + "\n";
    }
    return said;
}

}  // namespace aircoil::testing_support
