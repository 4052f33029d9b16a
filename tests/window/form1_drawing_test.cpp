// What the window looks like: lines, label fills, the picture, stacking, colours and fonts,
// probed on the rendered pixels. Coordinates are the layout table's, in twips.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "window/coil_picture.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kGrey = qRgb(0xF0, 0xF0, 0xF0);
const QRgb kLightBlue = qRgb(0xD8, 0xE4, 0xF8);

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
};

// The window's 22 lines, first point to second point.
const LineCase kLines[] = {
    {"Line1", 6600, 2640, 5400, 2640},  {"Line2", 6720, 3600, 5400, 3600},
    {"Line3", 7200, 3840, 7440, 3840},  {"Line4", 7560, 3840, 7800, 3840},
    {"Line5", 6480, 1920, 6480, 2400},  {"Line6", 7560, 1920, 7560, 2520},
    {"Line7", 5880, 2280, 5880, 2640},  {"Line8", 5880, 3960, 5880, 3600},
    {"Line9", 5880, 3600, 5760, 3840},  {"Line10", 5880, 3600, 6000, 3840},
    {"Line11", 5880, 2640, 6000, 2520}, {"Line12", 5880, 2640, 5760, 2520},
    {"Line13", 6480, 2040, 6840, 2040}, {"Line14", 7200, 2040, 7560, 2040},
    {"Line15", 6480, 2040, 6600, 1920}, {"Line16", 6480, 2040, 6600, 2160},
    {"Line17", 7440, 1920, 7560, 2040}, {"Line18", 7560, 2040, 7440, 2160},
    {"Line19", 7560, 3840, 7680, 3720}, {"Line20", 7440, 3840, 7320, 3960},
    {"Line21", 7320, 3720, 7440, 3840}, {"Line22", 7560, 3840, 7680, 3960},
};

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
    EXPECT_EQ(shot.size(), QSize(972, 485) * expected);
}

// Every pixel of a straight or 45-degree line is black, ends included; steeper lines have one
// black pixel on every row between their ends. Pixels under a control are the control's.
TEST_F(Drawing, LinesRunFromFirstToSecondPointInclusive) {
    for (const LineCase& line : kLines) {
        const QPoint from = at(line.x1, line.y1);
        const QPoint to = at(line.x2, line.y2);
        const std::vector<QPoint> even = evenLinePixels(from, to);
        if (!even.empty()) {
            for (const QPoint& p : even) {
                if (covered(p)) continue;
                EXPECT_TRUE(isBlack(shot, p)) << line.name << " at " << p.x() << ',' << p.y();
            }
        } else {
            EXPECT_TRUE(isBlack(shot, from)) << line.name;
            EXPECT_TRUE(isBlack(shot, to)) << line.name;
            for (int y = std::min(from.y(), to.y()); y <= std::max(from.y(), to.y()); ++y) {
                int black = 0;
                for (int x = std::min(from.x(), to.x()); x <= std::max(from.x(), to.x()); ++x) {
                    black += isBlack(shot, QPoint(x, y));
                }
                EXPECT_GE(black, 1) << line.name << " row " << y;
            }
        }
    }
}

TEST_F(Drawing, LinesStopAtTheirEnds) {
    // Past the open ends of the extension and shaft lines the window is blank.
    EXPECT_EQ(colourAt(shot, at(5400, 2640) - QPoint(1, 0)), kWhite);  // Line1's left end
    EXPECT_EQ(colourAt(shot, at(5400, 3600) - QPoint(1, 0)), kWhite);  // Line2's left end
    EXPECT_EQ(colourAt(shot, at(5880, 2280) - QPoint(0, 1)), kWhite);  // Line7's top
    EXPECT_EQ(colourAt(shot, at(5880, 3960) + QPoint(0, 1)), kWhite);  // Line8's bottom
    EXPECT_EQ(colourAt(shot, at(6480, 1920) - QPoint(0, 1)), kWhite);  // Line5's top
    EXPECT_EQ(colourAt(shot, at(7200, 3840) - QPoint(1, 0)), kWhite);  // Line3's left end
    EXPECT_EQ(colourAt(shot, at(6840, 2040) + QPoint(1, 0)), kWhite);  // gap for the letter a
    EXPECT_EQ(colourAt(shot, at(7200, 2040) - QPoint(2, 0)), kWhite);
}

TEST_F(Drawing, LabelsAreOpaqueBoxesAboveTheLines) {
    // Label2 hides the first pixel of Line14 with its own white; the next pixel is the line's.
    EXPECT_EQ(colourAt(shot, at(7200, 2040)), kWhite);
    EXPECT_TRUE(isBlack(shot, at(7200, 2040) + QPoint(1, 0)));
    // Text2 covers the left pixel column of Label5: that column is Text2's border, not white.
    const QPoint label5Left = at(9000, 3720) + QPoint(0, 8);
    EXPECT_EQ(window.form().childAt(label5Left), window.box("Text2"));
}

TEST_F(Drawing, InstructionLinesAreGreyStripsOtherLabelsWhite) {
    struct Fill { const char* label; QRgb colour; };
    const Fill fills[] = {{"Label9", kGrey}, {"Label10", kGrey}, {"Label16", kWhite},
                          {"Label12", kWhite}, {"Label3", kWhite}, {"Label6", kWhite}};
    for (const Fill& fill : fills) {
        const auto* label = window.form().findChild<QLabel*>(fill.label);
        ASSERT_NE(label, nullptr) << fill.label;
        EXPECT_GT(shareOf(shot, label->geometry(), fill.colour), 0.5) << fill.label;
        EXPECT_GT(shareOfInk(shot, label->geometry()), 0.03) << fill.label << " caption";
    }
    // The grey fill ends at the box edge: the window right of Label9 is white again.
    EXPECT_EQ(colourAt(shot, at(5040 + 3855, 4680 + 120)), kWhite);
    EXPECT_EQ(colourAt(shot, at(5040, 4680) + QPoint(0, 16)), kGrey);
}

TEST_F(Drawing, InputBoxesAreLightBlueOutputsWhite) {
    for (const char* name : {"Text1", "Text2", "Text4"}) {
        EXPECT_GT(shareOf(shot, window.box(name)->geometry().adjusted(3, 3, -3, -3), kLightBlue), 0.9) << name;
    }
    for (const char* name : {"Text3", "Text5", "Text8"}) {
        EXPECT_GT(shareOf(shot, window.box(name)->geometry().adjusted(3, 3, -3, -3), kWhite), 0.9) << name;
    }
}

TEST_F(Drawing, ControlsSitWhereTheLayoutPlacesThem) {
    struct Place { const char* name; int left, top, width, height; };
    const Place places[] = {
        {"Text1", 5280, 3120, 735, 375},   {"Text2", 8400, 3600, 615, 420},
        {"Text3", 6840, 2160, 615, 330},   {"Text4", 6600, 4080, 615, 375},
        {"Text5", 7680, 2880, 1335, 495},  {"Command1", 9000, 4680, 855, 255},
        {"Command2", 10440, 4680, 1335, 495}, {"Text8", 7080, 5520, 855, 270},
        {"Command4", 8400, 5520, 735, 255}, {"Label16", 4560, 720, 6135, 375},
        {"Label9", 5040, 4680, 3855, 255}, {"Label10", 5760, 5040, 2175, 255},
    };
    for (const Place& place : places) {
        const auto* widget = window.form().findChild<QWidget*>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), QRect(px(place.left), px(place.top), px(place.width), px(place.height)))
            << place.name;
    }
    EXPECT_EQ(window.form().size(), QSize(972, 485));
    EXPECT_EQ(window.form().windowTitle(), "Form1");
}

TEST_F(Drawing, CaptionsAndFonts) {
    struct Caption { const char* name; const char* text; double points; bool bold; };
    const Caption captions[] = {
        {"Label16", "＜密巻空芯コイルのインダクタンスの計算＞", 15.75, true},
        {"Label2", "a", 18, true}, {"Label1", "b", 18, true},
        {"Label7", "㎜", 14.25, false}, {"Label4", "㎜", 12, false},
        {"Label8", "μＨ", 12, true}, {"Label3", "線径", 12, false},
        {"Label5", "㎜", 14.25, false}, {"Label6", "ターン", 9, false},
        {"Label9", "青色にコイルの直径、巻数、線径を入力", 11.25, false},
        {"Label10", "＜数値はゼロ以上を入力＞", 9, false},
        {"Label12", "ターン数を１回づつ", 11.25, false}, {"Label14", "回", 9, false},
    };
    for (const Caption& c : captions) {
        const auto* label = window.form().findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_FALSE(label->wordWrap()) << c.name;
        EXPECT_EQ(label->font().pointSizeF(), c.points) << c.name;
        EXPECT_EQ(label->font().bold(), c.bold) << c.name;
        const QString family = QFontInfo(label->font()).family();
        EXPECT_TRUE(family == "ＭＳ Ｐゴシック" || family == "IPAPGothic") << c.name << ' ' << family.toStdString();
    }
    EXPECT_EQ(window.button("Command1")->text(), "計算");
    EXPECT_EQ(window.button("Command2")->text(), "終わり");
    EXPECT_EQ(window.button("Command4")->text(), "サーチ");
    EXPECT_EQ(window.box("Text5")->font().pointSizeF(), 12);
    EXPECT_TRUE(window.box("Text5")->font().bold());
    EXPECT_EQ(window.box("Text1")->font().pointSizeF(), 14.25);
    EXPECT_EQ(window.box("Text8")->font().pointSizeF(), 9);
}

// Picture probes, as column and row of the 82 x 106 picture at twips (6360, 2400).
QPoint picture(int column, int row) { return at(6360, 2400) + QPoint(column, row); }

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
    EXPECT_TRUE(rowHasBlack(16, 1, 15)) << "left outline crosses row 16 before column 16";
    EXPECT_TRUE(rowHasBlack(80, 1, 23)) << "left outline crosses row 80 before column 24";
    EXPECT_TRUE(rowHasBlack(48, 8, 8)) << "body starts at column 8";
    EXPECT_TRUE(rowHasBlack(48, 80, 80)) << "body ends at column 80";
    for (int row = 20; row <= 90; ++row) {
        if (row == 80) continue;  // Line2 reaches in to the outline there
        EXPECT_FALSE(rowHasBlack(row, 1, 7)) << "nothing left of the body, row " << row;
        EXPECT_FALSE(rowHasBlack(row, 81, 81)) << "nothing right of the body, row " << row;
    }
    for (int row = 88; row <= 98; ++row) {  // the right lead runs straight down
        EXPECT_TRUE(anyBlack(shot, picture(72, row))) << row;
        EXPECT_TRUE(anyBlack(shot, picture(80, row))) << row;
    }
    EXPECT_TRUE(rowHasBlack(99, 72, 80));
    EXPECT_TRUE(rowHasBlack(105, 72, 80));
    EXPECT_TRUE(rowHasBlack(99, 1, 30));  // the left lead's oval end
    EXPECT_TRUE(rowHasBlack(105, 1, 30));
}

TEST(CoilPicture, IsPureBlackOnWhiteAtEveryScale) {
    for (qreal ratio : {1.0, 2.0, 3.0}) {
        const QImage image = coilPicture(ratio);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(82, 106));
        EXPECT_EQ(image.size(), QSize(static_cast<int>(82 * ratio), static_cast<int>(106 * ratio)));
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
                for (int x = 0; x < base.width(); ++x) baseBlack += (base.pixel(x, y) & 0xFFFFFF) == 0;
            }
            const double share = static_cast<double>(black) / (ratio * ratio * baseBlack);
            EXPECT_NEAR(share, 1.0, 0.25) << ratio;
        }
    }
}

TEST(DarkDesktop, WindowKeepsItsOwnLightScheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) dark.setColor(role, QColor(0x20, 0x20, 0x20));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) dark.setColor(role, Qt::white);
    QApplication::setPalette(dark);
    {
        ShownForm window;
        const QImage shot = window.shot();
        const auto* title = window.form().findChild<QLabel*>("Label16");
        EXPECT_GT(shareOf(shot, title->geometry(), kWhite), 0.5);
        EXPECT_GT(shareOfInk(shot, title->geometry()), 0.03);              // dark caption
        EXPECT_EQ(colourAt(shot, QPoint(5, 470)), kWhite);                 // window background
        EXPECT_GT(shareOf(shot, window.box("Text1")->geometry().adjusted(3, 3, -3, -3), kLightBlue), 0.9);
        EXPECT_GT(shareOf(shot, window.form().findChild<QLabel*>("Label9")->geometry(), kGrey), 0.5);
    }
    QApplication::setPalette(saved);
}

}  // namespace
}  // namespace aircoil
