#include "window/chart_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <utility>

#include "layout/layout.h"
#include "window/colour_scheme.h"
#include "window/fonts.h"

namespace aircoil {
namespace {

using namespace chart_layout;

QFont chartFont(double pixels) {
    QFont font = defaultWindowFont();
    font.setPixelSize(static_cast<int>(pixels));
    return font;
}

void paintLines(QPainter& painter, const ChartScene& scene) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const SceneLine& line : scene.lines) {
        painter.setPen(QPen(colours::toQColor(line.colour), 1.0));
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
}

void paintCurves(QPainter& painter, const ChartScene& scene) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = scene.style.lineWidth;
    for (const SceneCurve& curve : scene.curves) {
        const FormStyle& style = scene.style.of(curve.regime);
        QPen pen(colours::toQColor(style.colour), width);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        // A pen's dash pattern counts in pen widths.
        if (style.dash) pen.setDashPattern({style.dash->drawn / width, style.dash->gap / width});
        painter.setPen(pen);
        QPolygonF polyline;
        for (const PlotPosition& p : curve.points) polyline << QPointF(p.x, p.y);
        painter.drawPolyline(polyline);
    }
}

void paintMarkers(QPainter& painter, const ChartScene& scene) {
    const double r = scene.style.markerRadius;
    painter.setPen(Qt::NoPen);
    for (const SceneMarker& marker : scene.markers) {
        const FormStyle& style = scene.style.of(marker.regime);
        painter.setBrush(colours::toQColor(style.colour));
        const QPointF centre(marker.x, marker.y);
        switch (style.marker) {
            case MarkerShape::Circle: painter.drawEllipse(centre, r, r); break;
            case MarkerShape::Square:
                painter.drawRect(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)));
                break;
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void paintTexts(QPainter& painter, const ChartScene& scene) {
    painter.setFont(chartFont(scene.style.fontPixels));
    painter.setPen(colours::toQColor(scene.style.text));
    const QFontMetricsF metrics(painter.font());
    for (const SceneText& item : scene.texts) {
        const QString text =
            QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
        const double width = metrics.horizontalAdvance(text);
        const double shift = item.anchor == TextAnchor::Start    ? 0.0
                             : item.anchor == TextAnchor::Middle ? -width / 2
                                                                 : -width;
        painter.save();
        painter.translate(item.x, item.y);
        if (item.upright) painter.rotate(-90);
        painter.drawText(QPointF(shift, 0), text);
        painter.restore();
    }
}

}  // namespace

void paintChartScene(QPainter& painter, const ChartScene& scene) {
    painter.fillRect(QRectF(0, 0, scene.width, scene.height),
                     colours::toQColor(scene.style.background));
    paintLines(painter, scene);
    paintCurves(painter, scene);
    paintMarkers(painter, scene);
    paintTexts(painter, scene);
}

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(QString::fromUtf8(layout::kChartCaption.data(),
                                     static_cast<qsizetype>(layout::kChartCaption.size())));
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone keeps the program running
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 160);
    resize(static_cast<int>(kWidth), static_cast<int>(kHeight));
}

void ChartWindow::setChart(SearchChart chart) {
    chart_ = std::move(chart);
    update();
}

ChartScene ChartWindow::scene() const { return chartScene(chart_, width(), height(), language_); }

void ChartWindow::setLanguage(layout::Language language) {
    language_ = language;
    setWindowTitle(QString::fromUtf8(layout::kChartItem.in(language_)));
    update();
}

void ChartWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    paintChartScene(painter, scene());
}

}  // namespace aircoil
