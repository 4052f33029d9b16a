#include "window/coil_picture.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <cmath>

#include "layout/coil_drawing.h"

namespace aircoil {
namespace {

// The centre of a logical pixel: a one-pixel pen through it covers that pixel exactly.
QPointF pixelCentre(int column, int row) { return QPointF(column + 0.5, row + 0.5); }

void drawShape(QPainter& painter, const layout::PictureShape& shape) {
    switch (shape.kind) {
        case layout::PictureShape::Kind::Ellipse:
            painter.drawEllipse(
                QRectF(pixelCentre(shape.x1, shape.y1), pixelCentre(shape.x2, shape.y2)));
            break;
        case layout::PictureShape::Kind::Segment:
            painter.drawLine(pixelCentre(shape.x1, shape.y1), pixelCentre(shape.x2, shape.y2));
            break;
    }
}

}  // namespace

QImage coilPicture(qreal devicePixelRatio) {
    const QSize deviceSize(static_cast<int>(std::ceil(layout::kPictureWidth * devicePixelRatio)),
                           static_cast<int>(std::ceil(layout::kPictureHeight * devicePixelRatio)));
    QImage image(deviceSize, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);  // two colours only, no grey
    QPen pen(Qt::black, 1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const layout::PictureShape& shape : layout::kCoilDrawing) drawShape(painter, shape);
    return image;
}

}  // namespace aircoil
