#include "window/coil_picture.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>

namespace aircoil {
namespace {

// Geometry of the drawing, in logical pixel columns and rows.
constexpr int kTurns = 6;
constexpr int kBodyLeft = 8;
constexpr int kTurnWidth = 12;        // kTurns turns span columns 8 to 80
constexpr int kOuterTop = 10;         // outer edge of the wire
constexpr int kOuterBottom = 86;
constexpr int kInnerTop = 17;         // inner edge of the wire
constexpr int kInnerBottom = 79;
constexpr int kInnerInset = 2;        // the inner edge sits inside the outer one
constexpr int kLeftLeadLeft = 10;
constexpr int kRightLeadLeft = 72;
constexpr int kLeadWidth = 8;
constexpr int kLeftLeadTop = 83;      // where the leads leave the coil body
constexpr int kRightLeadTop = 60;
constexpr int kOvalTop = 99;
constexpr int kOvalBottom = 105;

// A shape through pixel centres: a one-pixel pen then covers exactly the pixels from `left`
// to `right` and `top` to `bottom`, at any device pixel ratio.
QRectF pixelBox(int left, int top, int right, int bottom) {
    return QRectF(left + 0.5, top + 0.5, right - left, bottom - top);
}

void drawLead(QPainter& painter, int left, int top) {
    const int right = left + kLeadWidth;
    const qreal ovalMiddle = (kOvalTop + kOvalBottom) / 2.0 + 0.5;
    painter.drawLine(QPointF(left + 0.5, top + 0.5), QPointF(left + 0.5, ovalMiddle));
    painter.drawLine(QPointF(right + 0.5, top + 0.5), QPointF(right + 0.5, ovalMiddle));
    painter.drawEllipse(pixelBox(left, kOvalTop, right, kOvalBottom));
}

}  // namespace

QImage coilPicture(qreal devicePixelRatio) {
    const QSize deviceSize(static_cast<int>(std::ceil(kCoilPictureWidth * devicePixelRatio)),
                           static_cast<int>(std::ceil(kCoilPictureHeight * devicePixelRatio)));
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);  // two colours only, no grey
    QPen pen(Qt::black, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    for (int turn = 0; turn < kTurns; ++turn) {
        const int left = kBodyLeft + turn * kTurnWidth;
        const int right = left + kTurnWidth;
        painter.drawEllipse(pixelBox(left, kOuterTop, right, kOuterBottom));
        painter.drawEllipse(pixelBox(left + kInnerInset, kInnerTop, right - kInnerInset, kInnerBottom));
    }
    drawLead(painter, kLeftLeadLeft, kLeftLeadTop);
    drawLead(painter, kRightLeadLeft, kRightLeadTop);
    return image;
}

}  // namespace aircoil
