// Writes page_texts.js, the page's words in each of its languages from the window's layout
// table (src/layout/languages.h), so that the page switches language without a copy of them:
//   texts_gen <page_texts.js>
// PAGE_TEXTS.<code> = {title, description, elements}: elements maps an element's id to what
// goes on it, any of "text" (its text content), "label" (aria-label), "description"
// (aria-description) and "lang" (the lang attribute of an element in the other language).
// Caption sizes are the style sheet's (page_gen).

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/languages.h"
#include "layout/layout.h"

namespace {

using namespace aircoil::layout;

// A JavaScript string literal (JSON's rules, which JavaScript reads the same).
std::string literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default: out += c;  // UTF-8 bytes pass through; the table holds no other control
        }
    }
    return out + '"';
}

using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

std::string element(std::string_view id, const Fields& fields) {
    std::string out = "      " + literal(id) + ": {";
    bool first = true;
    for (const auto& [key, value] : fields) {
        out += (first ? " " : ", ") + std::string(key) + ": " + literal(value);
        first = false;
    }
    return out + " },\n";
}

std::string controlElement(const ControlEntry& entry, Language language) {
    const ControlTexts texts = controlTexts(entry, language);
    Fields fields;
    if (entry.kind != ControlKind::TextBox) fields.emplace_back("text", texts.caption);
    if (!texts.accessibleName.empty()) fields.emplace_back("label", texts.accessibleName);
    if (!texts.accessibleDescription.empty())
        fields.emplace_back("description", texts.accessibleDescription);
    return element(entry.name, fields);
}

std::string elements(Language language) {
    const Language other = language == Language::English ? Language::Japanese : Language::English;
    std::string out;
    for (const ControlEntry& entry : kFocusOrder) out += controlElement(entry, language);
    for (const ControlEntry& entry : kLabels) out += controlElement(entry, language);
    out += element("Form1", {{"label", kWindowTitle.in(language)}});
    out += element("Image1", {{"label", kImage1Name.in(language)}});
    out += element("WarningTitle", {{"text", kWarningTitle.in(language)}});
    out += element("WarningText", {{"text", kWarning.in(language)}});
    out += element("WarningOk", {{"text", kWarningOk.in(language)}});
    out += element("PrintMenu", {{"label", kCopyItem.in(language)}});
    out += element("MenuCopy", {{"text", kCopyItem.in(language)}});
    out += element("MenuCopyLink", {{"text", kCopyLinkItem.in(language)}});
    // The item names the other language in that language's own words.
    out += element("MenuLanguage",
                   {{"text", kLanguageItem.in(language)}, {"lang", languageCode(other)}});
    out += element("ClipboardMessage", {{"text", kPageClipboardRefused.in(language)}});
    out += element("EndedText", {{"text", kPageEnded.in(language)}});
    out += element("Restart", {{"text", kPageRestart.in(language)}});
    out += element("CoreFailedText", {{"text", kPageCoreFailed.in(language)}});
    return out;
}

std::string module() {
    std::string out =
        "// Written by texts_gen from the window's layout table: do not edit.\n"
        "export const PAGE_TEXTS = Object.freeze({\n";
    for (const Language language : kLanguages) {
        out += "  " + std::string(languageCode(language)) + ": {\n";
        out += "    title: " + literal(kWindowTitle.in(language)) + ",\n";
        out += "    description: " + literal(kPageDescription.in(language)) + ",\n";
        out += "    elements: {\n" + elements(language) + "    },\n  },\n";
    }
    return out + "});\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: texts_gen <page_texts.js>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << module();
    return out ? 0 : 1;
}
