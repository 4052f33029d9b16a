// Writes turns_texts.js, the texts of the ターン数を求める panel from the window's layout table
// (src/layout/layout.h, kTurnsWindow) as a JavaScript module for the page, so that its captions
// come from the one table every front end uses. The object has the shape of layout.json's
// turnsWindow entry.
//   turns_texts_js <turns_texts.js>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "layout/layout.h"

namespace {

using namespace aircoil::layout;

// A JavaScript string literal: the text as UTF-8, with quotes, backslashes and control
// characters escaped.
std::string literal(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string field(const FieldTexts& texts) {
    return "{ caption: " + literal(texts.caption) + ", unit: " + literal(texts.unit) +
           ", accessibleName: " + literal(texts.accessibleName) +
           ", accessibleDescription: " + literal(texts.accessibleDescription) + " }";
}

std::string button(const ButtonTexts& texts) {
    return "{ caption: " + literal(texts.caption) +
           ", accessibleDescription: " + literal(texts.accessibleDescription) + " }";
}

std::string module() {
    const TurnsWindowTexts& t = kTurnsWindow;
    return "// Written by the build from src/layout/layout.h: the ターン数を求める panel's texts.\n"
           "export const TURNS_WINDOW = Object.freeze({\n"
           "  menuItem: " + literal(t.menuItem) + ",\n"
           "  title: " + literal(t.title) + ",\n"
           "  coilDiameter: " + field(t.coilDiameter) + ",\n"
           "  wireDiameter: " + field(t.wireDiameter) + ",\n"
           "  inductance: " + field(t.inductance) + ",\n"
           "  answer: " + button(t.answer) + ",\n"
           "  apply: " + button(t.apply) + ",\n"
           "  answerName: " + literal(t.answerName) + ",\n"
           "  summary: " + literal(t.summary) + ",\n"
           "  whole: " + literal(t.whole) + ",\n"
           "  below: " + literal(t.below) + ",\n"
           "  exact: " + literal(t.exact) + ",\n"
           "});\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: turns_texts_js <turns_texts.js>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << module();
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
