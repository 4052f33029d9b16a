#pragma once

// The window's words in its two languages. Japanese is the window as it has always been (the
// captions of layout.h); English stands beside it, control by control, in the same places:
// no position, colour, line or picture depends on the language. Where an English caption
// would not fit its control's box at the control's font, it gets a smaller size of its own
// (never below kLeastEnglishPoints) instead of a larger box.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "layout/layout.h"
#include "layout/page.h"

namespace aircoil::layout {

enum class Language { Japanese, English };

// Every front end starts in Japanese, whatever the system's or the browser's language.
inline constexpr Language kDefaultLanguage = Language::Japanese;
inline constexpr std::array<Language, 2> kLanguages{Language::Japanese, Language::English};

// The language's code as the command line (--lang), the settings file, the page's address
// and <html lang> write it.
constexpr std::string_view languageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}
constexpr std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// One text in both languages.
struct Bilingual {
    std::string_view japanese, english;

    constexpr std::string_view in(Language language) const {
        return language == Language::English ? english : japanese;
    }
};

// The smallest size an English caption is given to make it fit (11 CSS pixels on the page).
inline constexpr double kLeastEnglishPoints = 8;
// The narrowest an English caption is drawn, as a percentage of its font's own width, where
// even the least size is too wide for its box: the letters keep their height and shapes.
inline constexpr int kLeastEnglishWidth = 85;

// A control's English texts. A caption may hold "\n" where it takes two lines in its box.
struct EnglishEntry {
    std::string_view name;     // the control's name in kFocusOrder or kLabels
    std::string_view caption;  // buttons and labels; empty for text boxes
    double points = 0;         // a smaller size for this caption, or 0: the control's own font
    std::string_view accessibleName = {};  // boxes and buttons, as in ControlEntry
    std::string_view accessibleDescription = {};
    int width = 100;  // the caption's letters condensed to this percentage of their width
};

// clang-format off
inline constexpr std::array<EnglishEntry, 22> kEnglish{{
    {"Text1", "", 0, "Coil diameter b", "Enter the coil diameter b in millimetres"},
    {"Text2", "", 0, "Wire diameter", "Enter the diameter of the wire in millimetres"},
    {"Text3", "", 0, "Coil length a", "Result: coil length a (turns × wire diameter), millimetres"},
    {"Text4", "", 0, "Turns", "Enter the number of turns of the coil"},
    {"Text5", "", 0, "Inductance", "Result: inductance, microhenries (µH)"},
    {"Command1", "Calculate", 8, "Calculate", "Calculates the coil length and the inductance"},
    {"Command2", "Quit", 0, "Quit", "Ends the program"},
    {"Text8", "", 0, "Search steps", "Enter how many rows to print, the turns growing by the wire diameter at each"},
    {"Command4", "Search", 0, "Search",
     "Prints a table of the inductance on the window's background, the turns growing by the wire diameter at each row"},
    {"Label16", "<Close-wound air coil inductance>"},
    {"Label2", "a"},
    {"Label1", "b"},
    // Units as English writes them (Japanese keeps its full-width symbols), small enough for
    // the boxes the full-width symbols were drawn for. In the two boxes of 17 pixels "mm" at
    // the least size is 19 pixels wide (the window's Gothic at 11 CSS pixels, unhinted, as the
    // page draws it): its letters are condensed to 85 % of their width (16 pixels).
    {"Label7", "mm", 8, {}, {}, kLeastEnglishWidth},
    {"Label4", "mm", 8, {}, {}, kLeastEnglishWidth},
    {"Label8", "µH", 8},  // a pixel wider than its box at the label's own size
    {"Label3", "Wire\ndia.", 8},
    {"Label5", "mm", 10},
    {"Label6", "turns"},
    {"Label9", "Blue boxes: coil dia., turns, wire dia."},
    {"Label10", "<Numbers above zero>"},
    {"Label12", "Step the turns"},
    {"Label14", "×"},  // "8 ×": as many times as the box says
}};
// clang-format on

// The English entry of a control, or none for a name the table does not hold.
constexpr const EnglishEntry* englishEntry(std::string_view name) {
    const auto* found = std::find_if(kEnglish.begin(), kEnglish.end(),
                                     [name](const EnglishEntry& e) { return e.name == name; });
    return found == kEnglish.end() ? nullptr : found;
}

constexpr bool everyControlHasEnglish() {
    for (const ControlEntry& entry : kFocusOrder) {
        const EnglishEntry* english = englishEntry(entry.name);
        if (!english || english->accessibleName.empty()) return false;
    }
    for (const ControlEntry& entry : kLabels) {
        const EnglishEntry* english = englishEntry(entry.name);
        if (!english || english->caption.empty()) return false;
    }
    return kEnglish.size() == kFocusOrder.size() + kLabels.size();
}
static_assert(everyControlHasEnglish(), "every control needs its English texts, once");

// Only a caption at the least size is condensed, and never below the least width.
constexpr bool everyWidthIsAtLeast() {
    return std::all_of(kEnglish.begin(), kEnglish.end(), [](const EnglishEntry& e) {
        return e.width == 100 ||
               (e.width >= kLeastEnglishWidth && e.width < 100 && e.points == kLeastEnglishPoints);
    });
}
static_assert(everyWidthIsAtLeast(), "condense a caption only at the least size");

// What a control shows and says in a language: its caption, the font the caption is drawn
// in and the width of its letters (a percentage of the font's own), and its accessible name
// and description.
struct ControlTexts {
    std::string_view caption;
    FontEntry font;
    std::string_view accessibleName, accessibleDescription;
    int width = 100;
};

constexpr ControlTexts controlTexts(const ControlEntry& entry, Language language) {
    const EnglishEntry* english = englishEntry(entry.name);
    if (language == Language::Japanese || !english) {
        return {entry.caption, entry.font, entry.accessibleName, entry.accessibleDescription};
    }
    const FontEntry font =
        english->points > 0 ? FontEntry{english->points, entry.font.bold} : entry.font;
    return {english->caption, font, english->accessibleName, english->accessibleDescription,
            english->width};
}

// The window's other words.
inline constexpr Bilingual kImage1Name{kImage1AccessibleName, "Coil drawing"};
inline constexpr Bilingual kWarning{kWarningText, "Enter numbers above zero"};
inline constexpr Bilingual kWarningTitle{kApplicationTitle, kApplicationTitle};
inline constexpr Bilingual kWindowTitle{kWindowCaption, kWindowCaption};

// The print area's menu, in its order.
inline constexpr Bilingual kCopyItem{kCopyCaption, "Copy"};
inline constexpr Bilingual kChartItem{kChartCaption, "Chart"};  // also the plot window's title
inline constexpr Bilingual kCopyLinkItem{page::kCopyLinkCaption, "Copy link"};  // the page only
// The item that switches the language names the other one, in its own words.
inline constexpr Bilingual kLanguageItem{"English", "日本語"};

// ターン数を求める…: the menu item and its window's texts.
// clang-format off
inline constexpr TurnsWindowTexts kTurnsWindowEnglish{
    .menuItem = "Turns for inductance…",
    .title = "Turns for inductance",
    .coilDiameter = {"Coil diameter b", "mm", "Coil diameter b",
                     "Enter the coil diameter b in millimetres (copied from the main window)"},
    .wireDiameter = {"Wire diameter", "mm", "Wire diameter",
                     "Enter the wire diameter in millimetres (copied from the main window)"},
    .inductance = {"Target inductance", "µH", "Target inductance",
                   "Enter the inductance you need in microhenries (µH)"},
    .answer = {"Find", "Finds the fewest turns that reach the target inductance"},
    .apply = {"Calculate with these turns",
              "Puts the turns N into the main window's turns box and calculates"},
    .answerName = "Answer",
    .summary = "The fewest whole turns that reach the target: {turns}.",
    .whole = "N = {turns} turns: length {length} mm, {inductance} µH",
    .below = "N − 1 = {turns} turns: length {length} mm, {inductance} µH (short of the target)",
    .exact = "n* = {turns} turns: length {length} mm (exactly the target)",
};
// clang-format on
inline constexpr Bilingual kTurnsItem{kTurnsWindow.menuItem, kTurnsWindowEnglish.menuItem};

constexpr const TurnsWindowTexts& turnsWindowTexts(Language language) {
    return language == Language::English ? kTurnsWindowEnglish : kTurnsWindow;
}

// The plot (the グラフ window, the page's plot, `search --svg`): axis titles and the legend,
// which names each form by the condition under which it applies.
inline constexpr Bilingual kTurnAxisTitles{"巻数 T", "Turns T"};
inline constexpr Bilingual kInductanceAxisTitles{"インダクタンス μＨ", "Inductance µH"};
inline constexpr Bilingual kRationalLegends{"2a ≤ b", "2a ≤ b"};
inline constexpr Bilingual kLogarithmicLegends{"2a > b", "2a > b"};

// The program as menus, software centres, the page's manifest and search engines name it.
inline constexpr Bilingual kProductName{"空芯コイルのインダクタンス計算",
                                        "Air-core coil inductance calculator"};
inline constexpr Bilingual kShortName{"空芯コイル", "Air coil"};
inline constexpr Bilingual kSummary{"密巻単層空芯コイルのインダクタンスを計算します",
                                    "Inductance of a close-wound single-layer air-core coil"};

// The page's own words.
inline constexpr Bilingual kPageDescription{
    "密巻空芯コイルのインダクタンスを計算します。コイルの直径、線径、巻数を入れると、"
    "コイルの長さとインダクタンス（μＨ）が出ます。",
    "Calculates the inductance of a close-wound air-core coil. Enter the coil diameter, the "
    "wire diameter and the turns to get the coil length and the inductance (µH)."};
inline constexpr Bilingual kPageEnded{page::kEndedText,
                                      "aircoil has ended. You may close this tab."};
inline constexpr Bilingual kPageRestart{page::kRestartCaption, "Start again"};
inline constexpr Bilingual kPageCoreFailed{
    page::kCoreFailedText,
    "The calculating part (aircoil.wasm) could not be loaded. Please reload the page."};
inline constexpr Bilingual kPageClipboardRefused{
    page::kClipboardRefusedText, "Cannot write to the clipboard (the browser does not allow it)"};
inline constexpr Bilingual kWarningOk{page::kWarningOkCaption,
                                      "OK"};  // the warning box's one button

}  // namespace aircoil::layout
