// グラフ: the print area's menu item next to コピー opens the printed rows as a plot in a window
// of its own. Pixel probes check that the curve passes through every printed row's point, at
// whatever device pixel ratio the test runs (window_tests at 1, window_tests_2x at 2).
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <cmath>
#include <vector>

#include "chart/chart_layout.h"
#include "window/chart_window.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

QColor formColour(CoilRegime regime) {
    const layout::Rgb rgb = regime == CoilRegime::RationalForm ? chart_layout::kRationalColour
                                                               : chart_layout::kLogarithmicColour;
    return QColor(rgb.red, rgb.green, rgb.blue);
}

bool near(QRgb pixel, const QColor& colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether any device pixel within `radius` logical pixels of (x, y) has about this colour.
bool colourNear(const QImage& image, double x, double y, double radius, const QColor& colour,
                int tolerance) {
    const double ratio = image.devicePixelRatio();
    const int reach = static_cast<int>(std::ceil(radius * ratio));
    const int cx = static_cast<int>(std::floor(x * ratio));
    const int cy = static_cast<int>(std::floor(y * ratio));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p(cx + dx, cy + dy);
            if (image.rect().contains(p) && near(image.pixel(p), colour, tolerance)) return true;
        }
    }
    return false;
}

class ChartMenu : public testing::Test {
protected:
    ShownForm window;
    WarningWatcher warnings;

    QAction* item(QMenu* menu, const char* caption) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QString::fromUtf8(caption)) return action;
        }
        return nullptr;
    }

    // Chooses グラフ from the menu and returns the window it shows.
    ChartWindow* openChart() {
        QMenu* menu = window.openPrintAreaMenu();
        if (!menu) return nullptr;
        QAction* chart = item(menu, "グラフ");
        if (!chart || !chart->isEnabled()) return nullptr;
        chart->trigger();
        menu->close();
        ChartWindow* shown = window.form().chartWindow();
        if (shown) (void)QTest::qWaitForWindowExposed(shown);
        return shown;
    }

    // The printed rows as the search gives them, pulled independently of the window.
    std::vector<SearchRowValues> rowsOf(const CoilTexts& coil, const char* steps,
                                        std::size_t count) {
        SearchRun run = SearchCommand(coil, steps);
        std::vector<SearchRowValues> rows;
        while (rows.size() < count) {
            const std::optional<PrintLine> line = run.next();
            if (!line) break;
            if (!line->isBlank()) rows.push_back(run.rowValues());
        }
        return rows;
    }

    // Every printed row's point lies on the drawn curve: its form's colour at the point (the
    // marker, and the line through it), and the solid line halfway to the next rational point.
    void expectCurveThroughRows(ChartWindow& chartWindow,
                                const std::vector<SearchRowValues>& rows) {
        const QImage image = chartWindow.grab().toImage();
        ASSERT_EQ(image.devicePixelRatio(), chartWindow.devicePixelRatioF());
        ASSERT_EQ(image.width(), static_cast<int>(chartWindow.width() * image.devicePixelRatio()));
        const SearchChart& chart = *chartWindow.chart();
        ASSERT_EQ(chart.points.size(), rows.size());
        const chart_layout::PlotArea area =
            chart_layout::plotArea(chart, chartWindow.width(), chartWindow.height());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const ChartPoint expected = chartPoint(rows[i]);
            EXPECT_EQ(chart.points[i], expected);
            const chart_layout::PlotPosition at = chart_layout::plotPosition(chart, area, expected);
            EXPECT_TRUE(colourNear(image, at.x, at.y, 0.5, formColour(expected.regime), 8))
                << "no "
                << (expected.regime == CoilRegime::RationalForm ? "rational" : "logarithmic")
                << " colour at " << at.x << ", " << at.y;
            if (i + 1 < rows.size() && expected.regime == CoilRegime::RationalForm &&
                rows[i + 1].regime == CoilRegime::RationalForm) {
                const chart_layout::PlotPosition next =
                    chart_layout::plotPosition(chart, area, chartPoint(rows[i + 1]));
                EXPECT_TRUE(colourNear(image, (at.x + next.x) / 2, (at.y + next.y) / 2, 1.0,
                                       formColour(CoilRegime::RationalForm), 60))
                    << "no line halfway to the next row";
            }
        }
    }
};

TEST_F(ChartMenu, ItemFollowsCopyAndIsDisabledWhileNothingIsPrinted) {
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 2);  // the language item and others come after them
    EXPECT_EQ(actions[0]->text(), "コピー");
    EXPECT_EQ(actions[1]->text(), "グラフ");
    EXPECT_FALSE(actions[1]->isEnabled());
    menu->close();

    window.search("20", "1", "5", "3");
    menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(item(menu, "グラフ")->isEnabled());
    menu->close();

    window.search("20", "1", "5", "0");  // a search without rows
    menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, "グラフ")->isEnabled());
    menu->close();
}

TEST_F(ChartMenu, OpensAResizableWindowWhoseCurvePassesThroughThePrintedRows) {
    window.search("20", "1", "5", "8");
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isWindow());
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), "グラフ");
    EXPECT_LT(chart->minimumWidth(), chart->maximumWidth());
    EXPECT_LT(chart->minimumHeight(), chart->maximumHeight());
    const std::vector<SearchRowValues> rows = rowsOf({"20", "1", "5"}, "8", 8);
    expectCurveThroughRows(*chart, rows);

    chart->resize(420, 300);  // redrawn at the new size
    expectCurveThroughRows(*chart, rows);
    chart->resize(1100, 700);
    expectCurveThroughRows(*chart, rows);
}

// A huge step count prints the rows the screen can show; the plot shows exactly those.
TEST_F(ChartMenu, HugeSearchPlotsThePrintedRows) {
    window.search("20", "1", "5", "1e300");
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    const std::size_t printed = window.form().printedTable().points().size();
    ASSERT_GT(printed, 10u);
    expectCurveThroughRows(*chart, rowsOf({"20", "1", "5"}, "1e300", printed));
}

TEST_F(ChartMenu, LogarithmicAxisAndFailingStep) {
    window.search("20", "1e101", "0", "100");  // nine rows, then a step without value
    ASSERT_EQ(warnings.seen().size(), 3u);
    QApplication::setActiveWindow(&window.form());
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    expectCurveThroughRows(*chart, rowsOf({"20", "1e101", "0"}, "100", 100));
}

TEST_F(ChartMenu, FollowsTheNextSearchAndClosesWhenCalculateClears) {
    window.search("20", "1", "5", "8");
    ChartWindow* chart = openChart();
    ASSERT_NE(chart, nullptr);
    window.search("20", "1", "0", "12");
    ASSERT_TRUE(chart->isVisible());
    expectCurveThroughRows(*chart, rowsOf({"20", "1", "0"}, "12", 12));

    window.click("Command1");
    EXPECT_FALSE(chart->isVisible());
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, "グラフ")->isEnabled());
    menu->close();
}

// The plot window never keeps the program running, and goes with the main window.
TEST(ChartWindowLifetime, EndsWithTheMainWindow) {
    auto shown = std::make_unique<ShownForm>();
    shown->type("Text1", "20");
    shown->type("Text2", "1");
    shown->type("Text4", "5");
    shown->type("Text8", "8");
    shown->click("Command4");
    const QList<QAction*> actions = shown->form().actions();
    const auto chartAction = std::find_if(
        actions.begin(), actions.end(), [](QAction* action) { return action->text() == "グラフ"; });
    ASSERT_NE(chartAction, actions.end());
    (*chartAction)->trigger();
    QPointer<ChartWindow> chart = shown->form().chartWindow();
    ASSERT_FALSE(chart.isNull());
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(shown->form().testAttribute(Qt::WA_QuitOnClose));
    shown.reset();
    EXPECT_TRUE(chart.isNull());
}

}  // namespace
}  // namespace aircoil
