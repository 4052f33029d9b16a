#include "window/printed_table.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>

#include "commands/search_table.h"

namespace aircoil {

void PrintedTable::clear() {
    text_.clear();
    tsv_.clear();
    points_.clear();
}

void PrintedTable::addRow(const PrintLine& row, const SearchRowValues& values) {
    if (tsv_.empty()) (tsv_ += kSearchTsvHeader) += '\n';
    (text_ += searchRowText(row)) += '\n';
    (tsv_ += searchRowTsv(values)) += '\n';
    points_.push_back(chartPoint(values));
}

std::unique_ptr<QMimeData> PrintedTable::mimeData() const {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(text_));
    data->setData(QStringLiteral("text/tab-separated-values"),
                  QByteArray(tsv_.data(), static_cast<qsizetype>(tsv_.size())));
    return data;
}

}  // namespace aircoil
