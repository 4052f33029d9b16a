#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/search_chart.h"
#include "commands/print_line.h"
#include "commands/search_command.h"
#include "commands/search_table.h"

class QMimeData;

namespace aircoil {

// The rows a search has printed, kept as the clipboard takes them (PrintedRows: as text exactly
// what `aircoil search` writes for the same boxes, and as text/tab-separated-values exactly
// what `aircoil search --tsv` writes, so that a spreadsheet pastes columns), and as the points
// of their chart.
class PrintedTable {
public:
    void clear();
    void addRow(const PrintLine& row, const SearchRowValues& values);
    bool empty() const { return rows_.empty(); }

    const std::string& text() const { return rows_.text(); }
    const std::string& tsv() const { return rows_.tsv(); }
    // The rows as the points of their chart, for グラフ.
    const std::vector<ChartPoint>& points() const { return points_; }
    // Both forms, for QClipboard::setMimeData (which takes ownership).
    std::unique_ptr<QMimeData> mimeData() const;

private:
    PrintedRows rows_;
    std::vector<ChartPoint> points_;
};

}  // namespace aircoil
