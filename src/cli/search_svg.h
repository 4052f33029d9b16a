#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "chart/search_chart.h"
#include "cli/run_commands.h"
#include "commands/coil_texts.h"

namespace aircoil::cli {

// The most steps `aircoil search --svg` draws. Every step is a point of the plot and of the
// file's data, so the file stays small enough for browsers and Inkscape (about 1 MB); longer
// searches are refused before anything is written (--tsv writes any number of rows).
inline constexpr std::size_t kSvgRowLimit = 10000;

// `text` as XML character data or attribute value: & < > " ' as references; every byte that is
// not part of well-formed UTF-8, and every character XML 1.0 does not allow (controls other
// than tab, line feed and carriage return; U+FFFE, U+FFFF), as U+FFFD.
std::string xmlText(std::string_view text);

// A standalone SVG 1.1 document of the chart: the drawing of chartScene at the standard size,
// `title` as its title, the chart's description, and every point's exact numbers as
// <aircoil:point turns=".." microhenries=".." form="rational|logarithmic"/> in its metadata,
// written as --tsv writes them. Without a chart: the frame, the axis titles and the legend.
// The axis titles, the legend and the description are in `language`; the numbers are not.
std::string searchSvg(const std::optional<SearchChart>& chart, std::string_view title,
                      layout::Language language = layout::kDefaultLanguage);

// `aircoil search --svg`: the plot of every step on standard output; more than kSvgRowLimit
// steps give a message and kExitUsage with nothing written. A step that cannot be computed
// ends the plot with the row before it, followed by the warning and kExitRefused. The plot's
// words are in the output's language.
int runSearchSvg(const CoilTexts& coil, std::string_view steps, Output& output);

}  // namespace aircoil::cli
