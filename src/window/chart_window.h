#pragma once

#include <QWidget>
#include <optional>
#include <string_view>

#include "chart/chart_scene.h"
#include "chart/search_chart.h"
#include "layout/languages.h"

class QPainter;

namespace aircoil {

// The caption of the print area's menu item that opens the plot, and the plot window's title
// (in Japanese; both languages are in the layout table).
inline constexpr const char* kChartCaption = "グラフ";
static_assert(std::string_view(kChartCaption) == layout::kChartItem.japanese);

// Draws a chart scene with the painter, in logical pixels from the painter's origin.
void paintChartScene(QPainter& painter, const ChartScene& scene);

// The plot of the printed rows in a window of its own: resizable, redrawn at the window's size
// and device pixel ratio. It never keeps the program running: the program ends when the main
// window closes, and this window with it.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget* parent = nullptr);

    void setChart(SearchChart chart);
    // The title, the axis titles and the legend in `language`.
    void setLanguage(layout::Language language);
    const std::optional<SearchChart>& chart() const { return chart_; }
    // The shapes as the window draws them now.
    ChartScene scene() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SearchChart> chart_;
    layout::Language language_ = layout::kDefaultLanguage;
};

}  // namespace aircoil
