#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "window/print_area.h"

class QLineEdit;
class QPushButton;

namespace aircoil {

// The program's one window: three input boxes, two output boxes, the step box, three buttons,
// the labels, the dimensioned coil drawing and the print area on the background.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const PrintArea& printArea() const { return printArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void calculate();   // 計算
    void search();      // サーチ
    void endProgram();  // 終わり
    void showWarning(const QString& message, int repeats);
    void buildControls();
    QImage& pictureFor(qreal devicePixelRatio);
    int lowestVisibleRow() const;

    QLineEdit* text1_ = nullptr;  // coil diameter b
    QLineEdit* text2_ = nullptr;  // wire diameter
    QLineEdit* text3_ = nullptr;  // coil length a (output)
    QLineEdit* text4_ = nullptr;  // turns
    QLineEdit* text5_ = nullptr;  // inductance (output)
    QLineEdit* text8_ = nullptr;  // search step count
    PrintArea printArea_;
    std::vector<QRect> linePixels_;  // the 22 lines as logical pixels, drawn over the picture
    QImage picture_;                 // drawn at the device pixel ratio last painted at
};

}  // namespace aircoil
