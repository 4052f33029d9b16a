// The print area: where lines go, what survives a repaint, what covers the printed rows.
#include <gtest/gtest.h>

#include <QPainter>

#include "window/fonts.h"
#include "window/print_area.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

QImage render(const PrintArea& area) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    area.paint(painter);
    return image;
}

QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

TEST(PrintArea, RowsStartInColumnTenAndAdvanceOneLine) {
    PrintArea area(defaultWindowFont());
    area.printLine(PrintLine{});
    EXPECT_EQ(area.position(), QPoint(0, area.lineHeight()));
    area.printLine(PrintLine{10, {"6. T", "     .16    μＨ"}});
    EXPECT_EQ(area.position(), QPoint(0, 2 * area.lineHeight()));
    const QRect ink = inkBox(render(area));
    ASSERT_FALSE(ink.isNull());
    // Column 10 starts nine average character widths from the left edge.
    EXPECT_NEAR(ink.left(), 9 * area.columnWidth(), 2);
    EXPECT_GE(ink.top(), area.lineHeight());
    EXPECT_LT(ink.bottom(), 2 * area.lineHeight());
}

TEST(PrintArea, PiecesFollowEachOtherWithNothingBetween) {
    PrintArea joined(defaultWindowFont());
    joined.printLine(PrintLine{10, {"12.5 T", "     1.08    μＨ"}});
    PrintArea whole(defaultWindowFont());
    whole.printLine(PrintLine{10, {"12.5 T     1.08    μＨ"}});
    EXPECT_EQ(inkBox(render(joined)), inkBox(render(whole)));
}

TEST(PrintArea, ClearStartsAgainAtTheTop) {
    PrintArea area(defaultWindowFont());
    for (int i = 0; i < 5; ++i) area.printLine(PrintLine{10, {"row"}});
    area.clear();
    EXPECT_EQ(area.position(), QPoint(0, 0));
    EXPECT_TRUE(inkBox(render(area)).isNull());
}

// A search whose long step values run the rows far to the right, under labels, boxes and
// buttons; `before` is the window as it was, `after` with the rows printed.
class PrintAreaInWindow : public testing::Test {
protected:
    void SetUp() override {
        before = window.shot();
        window.type("Text1", "20");
        window.type("Text2", "0");
        window.type("Text4", "1" + QString(90, '0'));
        window.type("Text8", "40");
        window.click("Command4");
        after = window.shot();
    }

    QList<QWidget*> controls() {
        return window.form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    ShownForm window;
    QImage before;
    QImage after;
};

TEST_F(PrintAreaInWindow, RowsShowWhereNoControlStands) {
    EXPECT_GT(shareOfInk(after, QRect(0, 0, 300, window.form().height())), 0.01);
}

TEST_F(PrintAreaInWindow, NothingOfTheRowsShowsThroughAControl) {
    int changed = 0;
    QString first;
    for (const QWidget* child : controls()) {
        const QRect r = child->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QString top = window.form().childAt(x, y)->objectName();
                if (top == "Text1" || top == "Text2" || top == "Text4" || top == "Text8") {
                    continue;  // their typed text changed
                }
                if (colourAt(after, {x, y}) == colourAt(before, {x, y})) continue;
                if (changed++ == 0)
                    first = QString("%1 at %2,%3").arg(child->objectName()).arg(x).arg(y);
            }
        }
    }
    EXPECT_EQ(changed, 0) << "first changed pixel: " << first.toStdString();
}

TEST_F(PrintAreaInWindow, RowsRunUnderTheControls) {
    // With the controls hidden, row text appears where they stood.
    const QList<QWidget*> children = controls();
    for (QWidget* child : children) child->hide();
    const QImage bare = window.shot();
    for (QWidget* child : children) child->show();
    int uncoveredInk = 0;
    for (const QWidget* child : children) {
        const QRect r = child->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                uncoveredInk +=
                    qGray(colourAt(bare, {x, y})) < 96 && qGray(colourAt(before, {x, y})) > 200;
            }
        }
    }
    EXPECT_GT(uncoveredInk, 100);
}

TEST_F(PrintAreaInWindow, RowsSurviveHidingAndShowingTheWindow) {
    window.form().hide();
    window.form().show();
    (void)QTest::qWaitForWindowExposed(&window.form());
    EXPECT_EQ(window.shot(), after);
}

}  // namespace
}  // namespace aircoil
