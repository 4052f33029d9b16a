#pragma once

// The window's legend: every control, caption, font, colour and line of Form1 as plain data,
// free of any toolkit, so that every front end builds the same window from it.
// Positions and sizes are in twips (1/1440 inch), 15 to a logical pixel; the window converts
// them with toPixels() so that high-DPI scaling enlarges it evenly.

#include <array>
#include <cstdint>
#include <string_view>

namespace aircoil::layout {

constexpr int kTwipsPerPixel = 15;
constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }

struct TwipRect {
    int left, top, width, height;
};

enum class ControlKind { TextBox, Button, Label };

// Where a control's fill comes from.
enum class Fill {
    LightBlue,   // the input boxes
    Window,      // the window's own background: the label does not stand out
    ButtonFace,  // grey strip: the instruction lines
    Base,        // an ordinary text box's white
    None,        // buttons draw themselves
};

// The program's own light colour scheme, the same under any desktop theme and in any browser.
struct Rgb {
    std::uint8_t red, green, blue;
};

// clang-format off
inline constexpr Rgb kWindowColour{0xFF, 0xFF, 0xFF};      // window background (highlight text)
inline constexpr Rgb kTextColour{0x00, 0x00, 0x00};        // window text, button text, lines
inline constexpr Rgb kButtonFaceColour{0xF0, 0xF0, 0xF0};  // button face grey
inline constexpr Rgb kLightBlueColour{0xD8, 0xE4, 0xF8};   // input boxes
inline constexpr Rgb kBaseColour{0xFF, 0xFF, 0xFF};        // ordinary text boxes
inline constexpr Rgb kHighlightColour{0x00, 0x78, 0xD7};   // selected text
inline constexpr Rgb kDisabledTextColour{0x80, 0x80, 0x80};  // disabled and placeholder text
// clang-format on

// The concrete colour of a fill; Fill::None has none and gives the window colour.
constexpr Rgb fillRgb(Fill fill) {
    switch (fill) {
        case Fill::LightBlue: return kLightBlueColour;
        case Fill::ButtonFace: return kButtonFaceColour;
        case Fill::Base: return kBaseColour;
        case Fill::Window:
        case Fill::None: return kWindowColour;
    }
    return kWindowColour;
}

// Point size and weight; points == 0 means the window's default font.
struct FontEntry {
    double points;
    bool bold;
};

constexpr FontEntry kDefaultFont{0, false};
// The window's typeface, a Japanese proportional Gothic; front ends fall back to similar ones.
inline constexpr std::string_view kFontFamily = "ＭＳ Ｐゴシック";
constexpr double kDefaultFontPoints = 9;

// What a control is for; the front ends keep their controls by role, not by name.
enum class Role {
    None,          // labels
    CoilDiameter,  // input b, millimetres
    WireDiameter,  // input, millimetres
    Length,        // output a = turns × wire diameter, millimetres
    Turns,         // input
    Inductance,    // output, microhenries
    Steps,         // input: step count of the search
    Calculate,     // 計算
    End,           // 終わり
    Search,        // サーチ
};

// The window's parts. On a screen narrower than the window they are stacked from top to bottom
// in this order, each keeping its inner layout and scaled as a whole; the lines and the picture
// belong to the drawing. A part too wide for a phone is split into several, one under another.
enum class Band {
    Title,        // the title line
    Drawing,      // the coil drawing with its five boxes, units and dimension lines
    Instruction,  // the instruction line
    Calculate,    // 計算, beside the instruction line where both fit (sharesRow)
    Note,         // the input rule line
    Steps,        // the search's step count and サーチ
    End,          // 終わり
};

// A band that stays on the row of the band before it where both fit, as in the window, and
// wraps below it where they do not.
constexpr bool sharesRow(Band band) { return band == Band::Calculate; }

struct ControlEntry {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;  // buttons and labels; text boxes start empty
    TwipRect rect;
    FontEntry font;
    Fill fill;
    Band band;  // which part of the window it belongs to on a narrow screen
    // What a screen reader says of a box or button (labels are read by their captions).
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
    Role role = Role::None;
};

// The nine focusable controls, in focus order; the first has the focus when the window opens.
// clang-format off
inline constexpr std::array<ControlEntry, 9> kFocusOrder{{
    {"Text1", ControlKind::TextBox, "", {5280, 3120, 735, 375}, {14.25, false}, Fill::LightBlue, Band::Drawing,
     "コイルの直径 b", "コイルの直径 b をミリメートルで入力します", Role::CoilDiameter},
    {"Text2", ControlKind::TextBox, "", {8400, 3600, 615, 420}, {14.25, false}, Fill::LightBlue, Band::Drawing,
     "線径", "巻線の直径（線径）をミリメートルで入力します", Role::WireDiameter},
    {"Text3", ControlKind::TextBox, "", {6840, 2160, 615, 330}, {14.25, false}, Fill::Base, Band::Drawing,
     "コイルの長さ a", "計算結果：コイルの長さ a（巻数×線径）、ミリメートル", Role::Length},
    {"Text4", ControlKind::TextBox, "", {6600, 4080, 615, 375}, {14.25, false}, Fill::LightBlue, Band::Drawing,
     "巻数", "コイルの巻数（ターン）を入力します", Role::Turns},
    {"Text5", ControlKind::TextBox, "", {7680, 2880, 1335, 495}, {12, true}, Fill::Base, Band::Drawing,
     "インダクタンス", "計算結果：インダクタンス、マイクロヘンリー（μＨ）", Role::Inductance},
    {"Command1", ControlKind::Button, "計算", {9000, 4680, 855, 255}, kDefaultFont, Fill::None, Band::Calculate,
     "計算", "コイルの長さとインダクタンスを計算します", Role::Calculate},
    {"Command2", ControlKind::Button, "終わり", {10440, 4680, 1335, 495}, kDefaultFont, Fill::None, Band::End,
     "終わり", "プログラムを終了します", Role::End},
    {"Text8", ControlKind::TextBox, "", {7080, 5520, 855, 270}, kDefaultFont, Fill::Base, Band::Steps,
     "サーチの回数", "巻数を線径ずつ増やして印字する段の数を入力します", Role::Steps},
    {"Command4", ControlKind::Button, "サーチ", {8400, 5520, 735, 255}, kDefaultFont, Fill::None, Band::Steps,
     "サーチ", "巻数を線径ずつ増やしながら、インダクタンスの表をウィンドウの背景に印字します", Role::Search},
}};
// clang-format on

// Labels: opaque boxes without a border, caption from the top left, cut off at the edges.
// clang-format off
inline constexpr std::array<ControlEntry, 13> kLabels{{
    {"Label16", ControlKind::Label, "＜密巻空芯コイルのインダクタンスの計算＞", {4560, 720, 6135, 375}, {15.75, true}, Fill::Window, Band::Title},
    {"Label2", ControlKind::Label, "a", {6960, 1800, 255, 375}, {18, true}, Fill::Window, Band::Drawing},
    {"Label1", ControlKind::Label, "b", {5760, 2760, 255, 375}, {18, true}, Fill::Window, Band::Drawing},
    {"Label7", ControlKind::Label, "㎜", {7680, 2280, 255, 255}, {14.25, false}, Fill::Window, Band::Drawing},
    {"Label4", ControlKind::Label, "㎜", {6120, 3240, 255, 255}, {12, false}, Fill::Window, Band::Drawing},
    {"Label8", ControlKind::Label, "μＨ", {9120, 3120, 495, 255}, {12, true}, Fill::Window, Band::Drawing},
    {"Label3", ControlKind::Label, "線径", {7800, 3720, 495, 375}, {12, false}, Fill::Window, Band::Drawing},
    {"Label5", ControlKind::Label, "㎜", {9000, 3720, 375, 255}, {14.25, false}, Fill::Window, Band::Drawing},
    {"Label6", ControlKind::Label, "ターン", {7200, 4200, 495, 255}, kDefaultFont, Fill::Window, Band::Drawing},
    {"Label9", ControlKind::Label, "青色にコイルの直径、巻数、線径を入力", {5040, 4680, 3855, 255}, {11.25, false}, Fill::ButtonFace, Band::Instruction},
    {"Label10", ControlKind::Label, "＜数値はゼロ以上を入力＞", {5760, 5040, 2175, 255}, kDefaultFont, Fill::ButtonFace, Band::Note},
    {"Label12", ControlKind::Label, "ターン数を１回づつ", {5280, 5520, 1815, 255}, {11.25, false}, Fill::Window, Band::Steps},
    {"Label14", ControlKind::Label, "回", {8040, 5520, 255, 255}, kDefaultFont, Fill::Window, Band::Steps},
}};
// clang-format on

// One of the lines Line1 ... Line22, in table order.
struct LineEntry {
    int x1, y1, x2, y2;
};

// The dimensioned drawing around the picture: solid, one pixel wide, first point to second
// point inclusive.
// clang-format off
inline constexpr std::array<LineEntry, 22> kLines{{
    {6600, 2640, 5400, 2640},  {6720, 3600, 5400, 3600},  // Line1, Line2
    {7200, 3840, 7440, 3840},  {7560, 3840, 7800, 3840},  // Line3, Line4
    {6480, 1920, 6480, 2400},  {7560, 1920, 7560, 2520},  // Line5, Line6
    {5880, 2280, 5880, 2640},  {5880, 3960, 5880, 3600},  // Line7, Line8
    {5880, 3600, 5760, 3840},  {5880, 3600, 6000, 3840},  // Line9, Line10
    {5880, 2640, 6000, 2520},  {5880, 2640, 5760, 2520},  // Line11, Line12
    {6480, 2040, 6840, 2040},  {7200, 2040, 7560, 2040},  // Line13, Line14
    {6480, 2040, 6600, 1920},  {6480, 2040, 6600, 2160},  // Line15, Line16
    {7440, 1920, 7560, 2040},  {7560, 2040, 7440, 2160},  // Line17, Line18
    {7560, 3840, 7680, 3720},  {7440, 3840, 7320, 3960},  // Line19, Line20
    {7320, 3720, 7440, 3840},  {7560, 3840, 7680, 3960},  // Line21, Line22
}};
// clang-format on

inline constexpr TwipRect kClientArea{0, 0, 14580, 7275};
inline constexpr TwipRect kImage1{6360, 2400, 1230, 1590};  // the coil picture (coil_drawing.h)
inline constexpr std::string_view kImage1AccessibleName = "コイルの図";  // what a reader says of it

inline constexpr std::string_view kWindowCaption = "Form1";
inline constexpr std::string_view kApplicationTitle = "aircoil";  // title of the warning box

// The program's one message, for input it cannot use: shown in a modal warning box, several
// times in a row, after a refused calculation or a search step that cannot be computed.
inline constexpr std::string_view kWarningText = "ゼロ以上再入力";
inline constexpr int kWarningRepeats = 3;

// The print area's menu item (right-click, or Ctrl+C): copies the printed rows.
inline constexpr std::string_view kCopyCaption = "コピー";
// The print area's menu item that opens the printed rows as a plot, and the plot window's title.
inline constexpr std::string_view kChartCaption = "グラフ";

// An input box of a small window: the caption before it, the unit after it, and what a screen
// reader says of it.
struct FieldTexts {
    std::string_view caption;
    std::string_view unit;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

// A button: its caption (also its accessible name) and what a screen reader adds.
struct ButtonTexts {
    std::string_view caption;
    std::string_view accessibleDescription;
};

// The texts of the window that finds the turns for a target inductance. The answer's lines are
// templates: {turns}, {length} and {inductance} stand for a point's numbers as texts (turns as
// a whole number, or n* as an inductance is written; lengths and inductances as 計算 writes
// them). The core fills them in (commands/turns_sentences.h); every front end shows its
// finished sentences.
struct TurnsWindowTexts {
    std::string_view menuItem;    // the print area's menu item that opens the window
    std::string_view title;       // the window's caption
    FieldTexts coilDiameter;      // b, millimetres; filled from Text1 as it is typed
    FieldTexts wireDiameter;      // millimetres; filled from Text2 as it is typed
    FieldTexts inductance;        // the target, microhenries
    ButtonTexts answer;           // answers for the three boxes
    ButtonTexts apply;            // puts N into Text4 and runs 計算
    std::string_view answerName;  // what a screen reader calls the answer
    std::string_view summary;     // the answer in words: {turns} is N
    std::string_view whole;       // N, its length and inductance
    std::string_view below;       // N − 1, only when N > 1
    std::string_view exact;       // n* and its length
};

// clang-format off
inline constexpr TurnsWindowTexts kTurnsWindow{
    .menuItem = "ターン数を求める…",
    .title = "ターン数を求める",
    .coilDiameter = {"コイルの直径 b", "㎜", "コイルの直径 b",
                     "コイルの直径 b をミリメートルで入力します（Form1 のコイルの直径が写されます）"},
    .wireDiameter = {"線径", "㎜", "線径",
                     "巻線の直径（線径）をミリメートルで入力します（Form1 の線径が写されます）"},
    .inductance = {"目標のインダクタンス", "μＨ", "目標のインダクタンス",
                   "必要なインダクタンスをマイクロヘンリー（μＨ）で入力します"},
    .answer = {"求める", "目標のインダクタンスに届く最小の巻数を求めます"},
    .apply = {"この巻数で計算", "求めた巻数 N を Form1 の巻数に入れて計算します"},
    .answerName = "答え",
    .summary = "目標のインダクタンスに届く最小の巻数は {turns} ターンです。",
    .whole = "N = {turns} ターン：長さ {length} ㎜、{inductance} μＨ",
    .below = "N − 1 = {turns} ターン：長さ {length} ㎜、{inductance} μＨ（目標に届きません）",
    .exact = "n* = {turns} ターン：長さ {length} ㎜（目標ちょうどの巻数）",
};
// clang-format on

}  // namespace aircoil::layout
