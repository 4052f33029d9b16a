#include "window/printed_table.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>

namespace aircoil {

void PrintedTable::clear() {
    rows_.clear();
    points_.clear();
}

void PrintedTable::addRow(const PrintLine& row, const SearchRowValues& values) {
    rows_.add(row, values);
    points_.push_back(chartPoint(values));
}

std::unique_ptr<QMimeData> PrintedTable::mimeData() const {
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(text()));
    data->setData(QStringLiteral("text/tab-separated-values"),
                  QByteArray(tsv().data(), static_cast<qsizetype>(tsv().size())));
    return data;
}

}  // namespace aircoil
