#pragma once

// What the web page shows beyond the window itself: the texts of its own boxes and menu, the
// search plot's size, and the screen widths at which the page changes its arrangement. Part
// of the layout table (written into layout.json and the page's layout.js by layout_json, and
// into the page's markup and style sheet by page_gen), so that no front end types them.

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "layout/layout.h"

namespace aircoil::layout::page {

// The print area's menu: the rows (kCopyCaption) and the page's address, which carries the coil.
inline constexpr std::string_view kCopyLinkCaption = "リンクをコピー";
// Shown in a line of the page when the browser refuses the clipboard.
inline constexpr std::string_view kClipboardRefusedText =
    "クリップボードに書き込めません（ブラウザが許可していません）";
// The warning box's one button.
inline constexpr std::string_view kWarningOkCaption = "OK";
// A tab the user opened cannot be closed by its own script: the page says the program has
// ended instead, with a way to start again.
inline constexpr std::string_view kEndedText =
    "aircoil を終了しました。このタブは閉じてかまいません。";
inline constexpr std::string_view kRestartCaption = "もう一度始める";
// Shown in place of the window when the core cannot be loaded.
inline constexpr std::string_view kCoreFailedText =
    "計算の部分（aircoil.wasm）を読み込めませんでした。ページを読み込み直してください。";

// The search's plot in CSS pixels: below the window at most kPlotWidth wide (8:5), or
// kPlotBesideWidth wide beside it, kPlotGap away, where the screen holds both.
inline constexpr int kPlotWidth = 640;
inline constexpr int kPlotBesideWidth = 480;
inline constexpr int kPlotGap = 16;

// Narrower than the window (by more than a fraction of a pixel, for zoomed screens whose width
// is not a whole number), the page stacks the window's parts.
inline constexpr double kNarrowMaxWidth = toPixels(kClientArea.width) - 0.02;
// From this width up the plot stands beside the window.
inline constexpr int kBesideMinWidth = toPixels(kClientArea.width) + kPlotGap + kPlotBesideWidth;

// The two as CSS media queries, for the style sheet and the page's script alike.
// A template so that only the native tools that write the queries compile its body: the C++
// library of the WebAssembly build (emscripten 3.1.6), which includes this header through the
// language table, has no std::to_chars for doubles.
template <class Number = double>
std::string narrowQuery() {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), Number{kNarrowMaxWidth}).ptr;
    return "(max-width: " + std::string(text.data(), end) + "px)";
}
inline std::string besideQuery() {
    return "(min-width: " + std::to_string(kBesideMinWidth) + "px)";
}

}  // namespace aircoil::layout::page
