#include "window/chart_window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <utility>

#include "window/colour_scheme.h"
#include "window/fonts.h"

namespace aircoil {
namespace {

using namespace chart_layout;

QColor formColour(CoilRegime regime) {
    return colours::toQColor(regime == CoilRegime::RationalForm ? kRationalColour
                                                                : kLogarithmicColour);
}

QFont chartFont() {
    QFont font = defaultWindowFont();
    font.setPixelSize(static_cast<int>(kFontPixels));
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
    for (const SceneCurve& curve : scene.curves) {
        QPen pen(formColour(curve.regime), kLineWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::FlatCap);
        // A pen's dash pattern counts in pen widths.
        if (curve.regime == CoilRegime::LogarithmicForm) {
            pen.setDashPattern({kDash[0] / kLineWidth, kDash[1] / kLineWidth});
        }
        painter.setPen(pen);
        QPolygonF polyline;
        for (const PlotPosition& p : curve.points) polyline << QPointF(p.x, p.y);
        painter.drawPolyline(polyline);
    }
}

void paintMarkers(QPainter& painter, const ChartScene& scene) {
    painter.setPen(Qt::NoPen);
    for (const SceneMarker& marker : scene.markers) {
        painter.setBrush(formColour(marker.regime));
        const QPointF centre(marker.x, marker.y);
        if (marker.regime == CoilRegime::RationalForm) {
            painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
        } else {
            painter.drawRect(QRectF(centre - QPointF(kMarkerRadius, kMarkerRadius),
                                    QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius)));
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void paintTexts(QPainter& painter, const ChartScene& scene) {
    painter.setFont(chartFont());
    painter.setPen(colours::toQColor(kAxisColour));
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
    painter.fillRect(QRectF(0, 0, scene.width, scene.height), colours::toQColor(kBackgroundColour));
    paintLines(painter, scene);
    paintCurves(painter, scene);
    paintMarkers(painter, scene);
    paintTexts(painter, scene);
}

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(QString::fromUtf8(kChartCaption));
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
