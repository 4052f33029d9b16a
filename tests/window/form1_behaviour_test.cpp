// How the window behaves as a person uses it: typing, clicking, warnings, Tab and Enter.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "support/case_name.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

constexpr int kOffscreenScreenHeight = 800;  // device pixels

class Behaviour : public testing::Test {
protected:
    ShownForm window;
    WarningWatcher warnings;

    QString text(const char* name) { return window.box(name)->text(); }
    void enter(const char* coilDiameter, const char* wire, const char* turns) {
        window.type("Text1", coilDiameter);
        window.type("Text2", wire);
        window.type("Text4", turns);
    }
};

struct TypedCase {
    const char* name;
    const char* coilDiameter;
    const char* wire;
    const char* turns;
    const char* inductance;
    const char* length;
};

class Calculation : public Behaviour, public testing::WithParamInterface<TypedCase> {};

TEST_P(Calculation, ShowsInductanceAndLength) {
    const TypedCase& c = GetParam();
    enter(c.coilDiameter, c.wire, c.turns);
    window.click("Command1");
    EXPECT_EQ(text("Text5"), c.inductance);
    EXPECT_EQ(text("Text3"), c.length);
    EXPECT_TRUE(warnings.seen().empty());
    EXPECT_EQ(text("Text1"), c.coilDiameter);  // inputs stay as typed
}

INSTANTIATE_TEST_SUITE_P(Typed, Calculation,
                         testing::Values(TypedCase{"long_coil", "20", "1", "20", "13.2075", "20."},
                                         TypedCase{"short_coil", "20", "0.5", "10", ".3211", "5."},
                                         TypedCase{"length_half_the_diameter", "20", "1", "10", "1.0805", "10."},
                                         TypedCase{"units_after_numbers", "20mm", "1mm", "20", "13.2075", "20."}),
                         CaseName());

TEST_F(Behaviour, RefusedInputShowsTheWarningThreeTimesAndKeepsTheBoxes) {
    window.box("Text3")->setText("keep3");
    window.box("Text5")->setText("keep5");
    enter("20", "1", "0");
    window.click("Command1");
    ASSERT_EQ(warnings.seen().size(), 3u);
    for (const SeenWarning& seen : warnings.seen()) {
        EXPECT_EQ(seen.text, "ゼロ以上再入力");
        EXPECT_EQ(seen.title, "aircoil");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.modal);
    }
    EXPECT_EQ(text("Text3"), "keep3");
    EXPECT_EQ(text("Text5"), "keep5");
}

TEST_F(Behaviour, ExtremeInputGivesTheWarningNotInfinity) {
    enter("20", "1e200", "1e200");
    window.click("Command1");
    EXPECT_EQ(warnings.seen().size(), 3u);
    EXPECT_TRUE(text("Text5").isEmpty());
}

TEST_F(Behaviour, CalculateClearsThePrintedTable) {
    enter("20", "1", "5");
    window.type("Text8", "8");
    window.click("Command4");
    EXPECT_GT(window.form().printArea().position().y(), 0);
    window.type("Text4", "0");
    window.click("Command1");  // refused, but the table goes all the same
    EXPECT_EQ(warnings.seen().size(), 3u);
    EXPECT_EQ(window.form().printArea().position(), QPoint(0, 0));
}

TEST_F(Behaviour, SearchPrintsDoubleSpacedRows) {
    enter("20", "1", "5");
    window.type("Text8", "8");
    window.click("Command4");
    const PrintArea& area = window.form().printArea();
    EXPECT_EQ(area.position(), QPoint(0, 17 * area.lineHeight()));  // 8 rows, 9 blanks
    EXPECT_TRUE(warnings.seen().empty());
}

TEST_F(Behaviour, SearchOnAStepWithoutValueKeepsEarlierRowsAndWarns) {
    enter("20", "1e101", "0");  // the tenth step's value passes the double range
    window.type("Text8", "100");
    window.click("Command4");
    EXPECT_EQ(warnings.seen().size(), 3u);
    const PrintArea& area = window.form().printArea();
    EXPECT_EQ(area.position(), QPoint(0, 18 * area.lineHeight()));  // nine rows stand
}

TEST_F(Behaviour, SearchWithCoilDiameterZeroWarnsAtOnce) {
    enter("0", "1", "5");
    window.type("Text8", "10");
    window.click("Command4");
    EXPECT_EQ(warnings.seen().size(), 3u);
    EXPECT_EQ(window.form().printArea().position(), QPoint(0, 0));
}

TEST_F(Behaviour, HugeStepCountPrintsOnlyWhatCanBeSeen) {
    enter("20", "1", "5");
    window.type("Text8", "1e300");
    window.click("Command4");  // returns: the rows are pulled lazily
    const PrintArea& area = window.form().printArea();
    // The offscreen platform's one screen is 800 × 800 device pixels; the window could be made
    // that tall, or is taller itself. Printing stops on the first line past that bottom.
    const int screenHeight = qRound(kOffscreenScreenHeight / window.form().devicePixelRatioF());
    const int bottom = std::max(screenHeight, window.form().height());
    EXPECT_GT(area.position().y(), bottom);
    EXPECT_LE(area.position().y(), bottom + area.lineHeight() + 1);
    EXPECT_TRUE(warnings.seen().empty());
    // The window still answers: the next click calculates at once.
    window.click("Command1");
    EXPECT_EQ(text("Text5"), ".0803");  // 5 turns of 1 mm wire on 20 mm
}

TEST_F(Behaviour, TabVisitsTheNineControlsInOrderAndWraps) {
    QApplication::setActiveWindow(&window.form());
    window.box("Text1")->setFocus();
    const char* expected[] = {"Text2", "Text3", "Text4", "Text5", "Command1",
                              "Command2", "Text8", "Command4", "Text1"};
    for (const char* name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

TEST(Startup, FocusStartsInText1AndEveryBoxIsEmpty) {
    ShownForm window;
    QApplication::setActiveWindow(&window.form());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text1");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8"}) {
        EXPECT_TRUE(window.box(name)->text().isEmpty()) << name;
    }
    EXPECT_EQ(window.form().printArea().position(), QPoint(0, 0));
}

TEST_F(Behaviour, EnterInABoxRunsNothing) {
    enter("20", "1", "20");
    window.type("Text8", "3");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8"}) {
        window.box(name)->setFocus();
        QTest::keyClick(window.box(name), Qt::Key_Return);
        QTest::keyClick(window.box(name), Qt::Key_Enter);
    }
    EXPECT_TRUE(text("Text5").isEmpty());
    EXPECT_EQ(window.form().printArea().position(), QPoint(0, 0));
    for (const char* name : {"Command1", "Command2", "Command4"}) {
        EXPECT_FALSE(window.button(name)->isDefault()) << name;
        EXPECT_FALSE(window.button(name)->autoDefault()) << name;
    }
    EXPECT_TRUE(window.form().isVisible());
}

TEST_F(Behaviour, BoxesHaveNoLengthLimit) {
    const QString longText = "20" + QString(100000, ' ');
    window.box("Text1")->setText(longText);  // as a paste puts it there
    EXPECT_EQ(window.box("Text1")->text().size(), longText.size());
    window.type("Text2", "1");
    window.type("Text4", "20");
    window.click("Command1");
    EXPECT_EQ(text("Text5"), "13.2075");
}

TEST_F(Behaviour, ResizingKeepsEveryControlInPlace) {
    std::vector<QRect> before;
    const auto children = window.form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) before.push_back(child->geometry());
    for (QSize size : {QSize(1500, 900), QSize(300, 200), QSize(972, 485)}) {
        window.form().resize(size);
        QApplication::processEvents();
        for (qsizetype i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->geometry(), before[static_cast<std::size_t>(i)]) << children[i]->objectName().toStdString();
        }
    }
}

// Runs the application's event loop as main() does, does `act` inside it, and returns the
// loop's exit status; 99 if the loop had not ended after five seconds.
int exitStatusAfter(const std::function<void()>& act) {
    QTimer::singleShot(0, act);
    QTimer::singleShot(5000, [] { QApplication::exit(99); });
    return QApplication::exec();
}

TEST_F(Behaviour, TitleBarCloseEndsTheProgramWithStatusZero) {
    // What the title bar's close button asks of the window.
    EXPECT_EQ(exitStatusAfter([this] { window.form().windowHandle()->close(); }), 0);
    EXPECT_FALSE(window.form().isVisible());
    EXPECT_TRUE(warnings.seen().empty());
}

TEST_F(Behaviour, EndButtonEndsTheProgramWithStatusZero) {
    EXPECT_EQ(exitStatusAfter([this] { window.click("Command2"); }), 0);
    EXPECT_FALSE(window.form().isVisible());
}

}  // namespace
}  // namespace aircoil
