#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/search_chart.h"
#include "commands/print_line.h"
#include "commands/search_command.h"

class QMimeData;

namespace aircoil {

// The rows a search has printed, kept as the clipboard takes them: as text exactly what
// `aircoil search` writes for the same boxes, and as text/tab-separated-values exactly what
// `aircoil search --tsv` writes, so that a spreadsheet pastes columns.
class PrintedTable {
public:
    void clear();
    void addRow(const PrintLine& row, const SearchRowValues& values);
    bool empty() const { return text_.empty(); }

    const std::string& text() const { return text_; }
    const std::string& tsv() const { return tsv_; }
    // The rows as the points of their chart, for グラフ.
    const std::vector<ChartPoint>& points() const { return points_; }
    // Both forms, for QClipboard::setMimeData (which takes ownership).
    std::unique_ptr<QMimeData> mimeData() const;

private:
    std::string text_;  // a line per row
    std::string tsv_;   // header, then a line per row; empty while text_ is
    std::vector<ChartPoint> points_;
};

}  // namespace aircoil
