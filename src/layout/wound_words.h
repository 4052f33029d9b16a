#pragma once

// The words of the coil as wound, in both languages: why a size has no figure as wound, the
// window (the page's panel) that shows the figures for the coil in Text1, Text2 and Text4, and
// the ターン数を求める… window's answer for the coil as wound. Lines with {placeholders} are
// templates the core fills in (commands/wound_sentences.h); front ends show its finished lines.

#include "layout/languages.h"
#include "layout/layout.h"

namespace aircoil::layout {

inline constexpr Bilingual kCopperAboveWire{
    "銅線径は線径以下にしてください", "The copper diameter must not exceed the wire diameter"};
inline constexpr Bilingual kPitchBelowWire{"ピッチは線径以上にしてください",
                                           "The pitch must be at least the wire diameter"};
inline constexpr Bilingual kBelowOneTurn{"巻数は１以上にしてください", "Enter at least one turn"};
inline constexpr Bilingual kWoundOutOfRange{"計算できる大きさを超えています",
                                            "The coil is too large or too small to compute"};

// One figure of the coil: what it is and its unit.
struct FigureTexts {
    std::string_view caption;
    std::string_view unit;
};

// The window that shows the coil as wound, opened from the print area's menu.
struct WoundWindowTexts {
    std::string_view menuItem;  // the print area's menu item, after ターン数を求める…
    std::string_view title;     // the window's caption, the page panel's heading
    // The four figures, in the order shown.
    FigureTexts inductance;  // the inductance as wound: the one to wind by
    FigureTexts program;     // the program's own figure, what 計算 shows in Text5
    FigureTexts wireLength;  // the helix, without leads
    FigureTexts resistance;  // at 20 °C, annealed copper
    // A figure's line: {caption}, {value} (as the window's boxes write numbers) and {unit}.
    std::string_view figureLine;
    // The program's figure where its model has no value: {caption}.
    std::string_view figureMissing;
    std::string_view windBy;       // the one sentence on which figure to wind by
    std::string_view figuresName;  // what a screen reader calls the figures
    // Optional boxes: empty, the copper diameter is the wire diameter and the pitch too.
    FieldTexts copperDiameter;
    FieldTexts pitch;
};

// clang-format off
inline constexpr WoundWindowTexts kWoundWindow{
    .menuItem = "巻いたコイルのインダクタンス…",
    .title = "巻いたコイルのインダクタンス",
    .inductance = {"巻いたコイルのインダクタンス", "μＨ"},
    .program = {"このプログラムの値", "μＨ"},
    .wireLength = {"線の長さ", "㎜"},
    .resistance = {"抵抗（20 ℃）", "Ω"},
    .figureLine = "{caption}：{value} {unit}",
    .figureMissing = "{caption}：値がありません",
    .windBy = "コイルは巻いたコイルのインダクタンスで巻いてください。このプログラムの値は Form1 の式の値で、"
              "実際のコイルとは違います。",
    .figuresName = "巻いたコイルの値",
    .copperDiameter = {"銅線径", "㎜", "銅線径",
                       "エナメル線の銅の直径をミリメートルで入力します（空欄なら線径）"},
    .pitch = {"ピッチ", "㎜", "ピッチ",
              "隣り合う巻線の中心の間隔をミリメートルで入力します（空欄なら線径、密巻）"},
};

inline constexpr WoundWindowTexts kWoundWindowEnglish{
    .menuItem = "Inductance as wound…",
    .title = "Inductance as wound",
    .inductance = {"Inductance as wound", "µH"},
    .program = {"The program's figure", "µH"},
    .wireLength = {"Wire length", "mm"},
    .resistance = {"Resistance (20 °C)", "Ω"},
    .figureLine = "{caption}: {value} {unit}",
    .figureMissing = "{caption}: no value",
    .windBy = "Wind the coil by the inductance as wound; the program's figure is the main "
              "window's own formula and differs from a real coil.",
    .figuresName = "Figures as wound",
    .copperDiameter = {"Copper diameter", "mm", "Copper diameter",
                       "Enter the diameter of the bare copper in millimetres (empty: the wire diameter)"},
    .pitch = {"Pitch", "mm", "Pitch",
              "Enter the distance between the centres of neighbouring turns in millimetres "
              "(empty: the wire diameter, close-wound)"},
};
// clang-format on

constexpr const WoundWindowTexts& woundWindowTexts(Language language) {
    return language == Language::English ? kWoundWindowEnglish : kWoundWindow;
}

inline constexpr Bilingual kWoundItem{kWoundWindow.menuItem, kWoundWindowEnglish.menuItem};

// The ターン数を求める… window answers in both figures side by side, the coil as wound first;
// each answer has its heading, its name for a screen reader and a button that puts its N into
// Text4. The program's answer keeps the window's own texts (TurnsWindowTexts); these are the
// coil as wound's, and the program's heading.
struct WoundTurnsTexts {
    std::string_view woundHeading;     // above the answer for the coil as wound
    std::string_view programHeading;   // above the answer for the program's figure
    std::string_view woundAnswerName;  // what a screen reader calls the answer as wound
    ButtonTexts woundApply;            // puts the N as wound into Text4 and runs 計算
    // The answer as wound in words: {turns} is N. The lines for N and N − 1 are the window's.
    std::string_view summary;
    // n* where one turn already reaches the target (below one turn there is no figure as
    // wound, so n* is 1 and its figure lies above the target): {turns}, {length}.
    std::string_view oneTurn;
};

// clang-format off
inline constexpr WoundTurnsTexts kWoundTurns{
    .woundHeading = "巻いたコイル",
    .programHeading = "このプログラムの値",
    .woundAnswerName = "巻いたコイルの答え",
    .woundApply = {"巻いたコイルの巻数で計算",
                   "巻いたコイルで求めた巻数 N を Form1 の巻数に入れて計算します"},
    .summary = "巻いたコイルで目標のインダクタンスに届く最小の巻数は {turns} ターンです。",
    .oneTurn = "n* = {turns} ターン：長さ {length} ㎜（1 ターンで目標に届きます）",
};

inline constexpr WoundTurnsTexts kWoundTurnsEnglish{
    .woundHeading = "As wound",
    .programHeading = "The program's figure",
    .woundAnswerName = "Answer as wound",
    .woundApply = {"Calculate with turns as wound",
                   "Puts the turns N found for the coil as wound into the main window's turns "
                   "box and calculates"},
    .summary = "The fewest whole turns that reach the target as wound: {turns}.",
    .oneTurn = "n* = {turns} turns: length {length} mm (one turn already reaches the target)",
};
// clang-format on

constexpr const WoundTurnsTexts& woundTurnsTexts(Language language) {
    return language == Language::English ? kWoundTurnsEnglish : kWoundTurns;
}

}  // namespace aircoil::layout
