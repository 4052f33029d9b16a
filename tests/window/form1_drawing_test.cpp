// What the window looks like: lines, label fills, the picture, stacking, colours and fonts,
// probed on the rendered pixels. Coordinates are the layout table's, in twips.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "layout/coil_drawing.h"
#include "window/coil_picture.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

const QRgb kWhite = rgbOf(layout::kWindowColour);
const QRgb kGrey = rgbOf(layout::kButtonFaceColour);
const QRgb kLightBlue = rgbOf(layout::kLightBlueColour);
const QSize kClientSize = logicalRect(layout::kClientArea).size();

class Drawing : public testing::Test {
protected:
    ShownForm window;
    QImage shot = window.shot();

    bool covered(QPoint p) { return window.form().childAt(p) != nullptr; }
};

// The window is rendered at the scale factor it runs under (QT_SCALE_FACTOR), not upscaled.
TEST_F(Drawing, IsRenderedAtTheScreensPixelRatio) {
    const double expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
    EXPECT_EQ(shot.devicePixelRatio(), expected);
    EXPECT_EQ(shot.size(), kClientSize * expected);
}

// Every pixel of a straight or 45-degree line is black, ends included; steeper lines have one
// black pixel on every row between their ends. Pixels under a control are the control's.
TEST_F(Drawing, LinesRunFromFirstToSecondPointInclusive) {
    for (int number = 1; number <= static_cast<int>(layout::kLines.size()); ++number) {
        const std::string name = "Line" + std::to_string(number);
        const QPoint from = firstEnd(number);
        const QPoint to = secondEnd(number);
        const std::vector<QPoint> even = evenLinePixels(from, to);
        if (!even.empty()) {
            for (const QPoint& p : even) {
                if (covered(p)) continue;
                EXPECT_TRUE(isBlack(shot, p)) << name << " at " << p.x() << ',' << p.y();
            }
        } else {
            EXPECT_TRUE(isBlack(shot, from)) << name;
            EXPECT_TRUE(isBlack(shot, to)) << name;
            for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); ++y) {
                int black = 0;
                for (int x = std::min(from.x(), to.x()); x <= std::max(from.x(), to.x()); ++x) {
                    black += isBlack(shot, QPoint(x, y));
                }
                EXPECT_GE(black, 1) << name << " row " << y;
            }
        }
    }
}

TEST_F(Drawing, LinesStopAtTheirEnds) {
    // Past the open ends of the extension and shaft lines the window is blank.
    EXPECT_EQ(colourAt(shot, secondEnd(1) - QPoint(1, 0)), kWhite);   // Line1's left end
    EXPECT_EQ(colourAt(shot, secondEnd(2) - QPoint(1, 0)), kWhite);   // Line2's left end
    EXPECT_EQ(colourAt(shot, firstEnd(7) - QPoint(0, 1)), kWhite);    // Line7's top
    EXPECT_EQ(colourAt(shot, firstEnd(8) + QPoint(0, 1)), kWhite);    // Line8's bottom
    EXPECT_EQ(colourAt(shot, firstEnd(5) - QPoint(0, 1)), kWhite);    // Line5's top
    EXPECT_EQ(colourAt(shot, firstEnd(3) - QPoint(1, 0)), kWhite);    // Line3's left end
    EXPECT_EQ(colourAt(shot, secondEnd(13) + QPoint(1, 0)), kWhite);  // gap for the letter a
    EXPECT_EQ(colourAt(shot, firstEnd(14) - QPoint(2, 0)), kWhite);
}

TEST_F(Drawing, LabelsAreOpaqueBoxesAboveTheLines) {
    // Label2 hides the first pixel of Line14 with its own white; the next pixel is the line's.
    EXPECT_EQ(colourAt(shot, firstEnd(14)), kWhite);
    EXPECT_TRUE(isBlack(shot, firstEnd(14) + QPoint(1, 0)));
    // Text2 covers the left pixel column of Label5: that column is Text2's border, not white.
    const QPoint label5Left = logicalRect(tableEntry("Label5")->rect).topLeft() + QPoint(0, 8);
    EXPECT_EQ(window.form().childAt(label5Left), window.box("Text2"));
}

TEST_F(Drawing, InstructionLinesAreGreyStripsOtherLabelsWhite) {
    struct Fill {
        const char* label;
        QRgb colour;
    };
    const Fill fills[] = {{"Label9", kGrey},   {"Label10", kGrey}, {"Label16", kWhite},
                          {"Label12", kWhite}, {"Label3", kWhite}, {"Label6", kWhite}};
    for (const Fill& fill : fills) {
        const auto* label = window.form().findChild<QLabel*>(fill.label);
        ASSERT_NE(label, nullptr) << fill.label;
        EXPECT_GT(shareOf(shot, label->geometry(), fill.colour), 0.5) << fill.label;
        EXPECT_GT(shareOfInk(shot, label->geometry()), 0.03) << fill.label << " caption";
    }
    // The grey fill ends at the box edge: the window right of Label9 is white again.
    const layout::TwipRect label9 = tableEntry("Label9")->rect;
    EXPECT_EQ(colourAt(shot, at(label9.left + label9.width, label9.top + 120)), kWhite);
    EXPECT_EQ(colourAt(shot, at(label9.left, label9.top) + QPoint(0, 16)), kGrey);
}

TEST_F(Drawing, InputBoxesAreLightBlueOutputsWhite) {
    for (const char* name : {"Text1", "Text2", "Text4"}) {
        EXPECT_GT(shareOf(shot, window.box(name)->geometry().adjusted(3, 3, -3, -3), kLightBlue),
                  0.9)
            << name;
    }
    for (const char* name : {"Text3", "Text5", "Text8"}) {
        EXPECT_GT(shareOf(shot, window.box(name)->geometry().adjusted(3, 3, -3, -3), kWhite), 0.9)
            << name;
    }
}

TEST_F(Drawing, ControlsSitWhereTheLayoutPlacesThem) {
    for (const layout::ControlEntry& entry : tableControls()) {
        const std::string name(entry.name);
        const auto* widget = window.form().findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->geometry(), logicalRect(entry.rect)) << name;
    }
    EXPECT_EQ(window.form().size(), kClientSize);
    EXPECT_EQ(window.form().windowTitle().toStdString(), layout::kWindowCaption);
}

// Labels, buttons and boxes carry the table's captions, sizes and weights, in the window's
// Japanese Gothic (or its fallback here); points 0 in the table is the window's default size.
TEST_F(Drawing, CaptionsAndFonts) {
    for (const layout::ControlEntry& entry : tableControls()) {
        const std::string name(entry.name);
        const auto* widget = window.form().findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(widget, nullptr) << name;
        const double points =
            entry.font.points > 0 ? entry.font.points : layout::kDefaultFontPoints;
        EXPECT_EQ(widget->font().pointSizeF(), points) << name;
        EXPECT_EQ(widget->font().bold(), entry.font.bold) << name;
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(button->text().toStdString(), entry.caption) << name;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label) continue;
        EXPECT_EQ(label->text().toStdString(), entry.caption) << name;
        EXPECT_FALSE(label->wordWrap()) << name;
        const std::string family = QFontInfo(label->font()).family().toStdString();
        EXPECT_TRUE(family == layout::kFontFamily || family == "IPAPGothic")
            << name << ' ' << family;
    }
}

// Picture probes, as column and row of the picture (Image1).
QPoint picture(int column, int row) {
    return at(layout::kImage1.left, layout::kImage1.top) + QPoint(column, row);
}
// Where a line's point lies in the picture's columns and rows.
QPoint inPicture(QPoint windowPoint) { return windowPoint - picture(0, 0); }

TEST_F(Drawing, PictureMeetsItsPoints) {
    auto rowHasBlack = [&](int row, int fromColumn, int toColumn) {
        for (int c = fromColumn; c <= toColumn; ++c) {
            if (anyBlack(shot, picture(c, row))) return true;
        }
        return false;
    };
    for (int row = 6; row <= 9; ++row) {  // rows 0-5 lie under Text3
        EXPECT_FALSE(rowHasBlack(row, 1, 79)) << "row " << row << " must be empty";
    }
    EXPECT_TRUE(rowHasBlack(10, 8, 80));
    EXPECT_TRUE(rowHasBlack(17, 8, 80));
    EXPECT_TRUE(rowHasBlack(79, 8, 80));
    EXPECT_TRUE(rowHasBlack(86, 8, 80));
    // The diameter's extension lines Line1 and Line2 end on the first turn's left outline.
    const QPoint line1End = inPicture(firstEnd(1));  // row 16, column 16
    const QPoint line2End = inPicture(firstEnd(2));  // row 80, column 24
    EXPECT_TRUE(rowHasBlack(line1End.y(), 1, line1End.x() - 1))
        << "left outline crosses Line1's row before its end";
    EXPECT_TRUE(rowHasBlack(line2End.y(), 1, line2End.x() - 1))
        << "left outline crosses Line2's row before its end";
    EXPECT_TRUE(rowHasBlack(48, 8, 8)) << "body starts at column 8";
    EXPECT_TRUE(rowHasBlack(48, 80, 80)) << "body ends at column 80";
    for (int row = 20; row <= 90; ++row) {
        if (row == line2End.y()) continue;  // Line2 reaches in to the outline there
        EXPECT_FALSE(rowHasBlack(row, 1, 7)) << "nothing left of the body, row " << row;
        EXPECT_FALSE(rowHasBlack(row, 81, 81)) << "nothing right of the body, row " << row;
    }
    // The right lead runs straight down, its edges where the wire-thickness arrows point
    // (the tips of Line3 and Line4, columns 72 and 80, row 96).
    const int leftEdge = inPicture(secondEnd(3)).x();
    const int rightEdge = inPicture(firstEnd(4)).x();
    for (int row = 88; row <= 98; ++row) {
        EXPECT_TRUE(anyBlack(shot, picture(leftEdge, row))) << row;
        EXPECT_TRUE(anyBlack(shot, picture(rightEdge, row))) << row;
    }
    EXPECT_TRUE(rowHasBlack(99, 72, 80));
    EXPECT_TRUE(rowHasBlack(105, 72, 80));
    EXPECT_TRUE(rowHasBlack(99, 1, 30));  // the left lead's oval end
    EXPECT_TRUE(rowHasBlack(105, 1, 30));
}

TEST(CoilPicture, IsPureBlackOnWhiteAtEveryScale) {
    for (qreal ratio : {1.0, 2.0, 3.0}) {
        const QImage image = coilPicture(ratio);
        const QSize size(layout::kPictureWidth, layout::kPictureHeight);
        EXPECT_EQ(size, logicalRect(layout::kImage1).size());
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(size));
        EXPECT_EQ(image.size(), (QSizeF(size) * ratio).toSize());
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                ASSERT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << "grey at " << x << ',' << y;
                black += pixel == 0;
            }
        }
        EXPECT_GT(black, 0);
        // Drawn afresh, not scaled up: at 2x the strokes keep their width in logical pixels
        // while the curves gain detail, so the black share stays about the same.
        if (ratio > 1.0) {
            const QImage base = coilPicture(1.0);
            int baseBlack = 0;
            for (int y = 0; y < base.height(); ++y) {
                for (int x = 0; x < base.width(); ++x)
                    baseBlack += (base.pixel(x, y) & 0xFFFFFF) == 0;
            }
            const double share = static_cast<double>(black) / (ratio * ratio * baseBlack);
            EXPECT_NEAR(share, 1.0, 0.25) << ratio;
        }
    }
}

TEST(DarkDesktop, WindowKeepsItsOwnLightScheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);
    {
        ShownForm window;
        const QImage shot = window.shot();
        const auto* title = window.form().findChild<QLabel*>("Label16");
        EXPECT_GT(shareOf(shot, title->geometry(), kWhite), 0.5);
        EXPECT_GT(shareOfInk(shot, title->geometry()), 0.03);  // dark caption
        EXPECT_EQ(colourAt(shot, QPoint(5, 470)), kWhite);     // window background
        EXPECT_GT(shareOf(shot, window.box("Text1")->geometry().adjusted(3, 3, -3, -3), kLightBlue),
                  0.9);
        EXPECT_GT(shareOf(shot, window.form().findChild<QLabel*>("Label9")->geometry(), kGrey),
                  0.5);
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace aircoil
