// How the window behaves as a person uses it: typing, clicking, warnings, Tab and Enter.
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "support/case_name.h"
#include "support/case_tables.h"
#include "text/utf8.h"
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

// A text a person can type into a box: well-formed UTF-8 without control characters.
bool typable(std::string_view text) {
    while (!text.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8(text);
        if (!decoded) return false;
        const char32_t c = decoded->codePoint;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

// The shared Calculate cases whose three texts can be typed.
std::vector<cases::CalculateCase> typableCalculateCases() {
    std::vector<cases::CalculateCase> typed;
    for (cases::CalculateCase& c : cases::loadCalculateCases()) {
        const cases::CoilInput& in = c.input;
        if (typable(in.coilDiameter) && typable(in.wireDiameter) && typable(in.turns)) {
            typed.push_back(std::move(c));
        }
    }
    return typed;
}

class Calculation : public Behaviour, public testing::WithParamInterface<cases::CalculateCase> {
protected:
    // Types into a box as a person would: ASCII key by key, other text (full-width digits,
    // units) committed at once as an input method commits it.
    void typeInto(const char* name, const std::string& text) {
        QLineEdit* box = window.box(name);
        box->setFocus();
        box->selectAll();
        const QString typed = QString::fromStdString(text);
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            QTest::keyClicks(box, typed);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(box, &commit);
        }
        ASSERT_EQ(box->text(), typed) << name;
    }
};

// 計算 on each typable row of the shared table: the row's two texts, or the warning three
// times with the boxes kept.
TEST_P(Calculation, ShowsTheTablesOutcome) {
    const cases::CalculateCase& c = GetParam();
    window.box("Text3")->setText("keep3");
    window.box("Text5")->setText("keep5");
    typeInto("Text1", c.input.coilDiameter);
    typeInto("Text2", c.input.wireDiameter);
    typeInto("Text4", c.input.turns);
    window.click("Command1");
    if (c.expected) {
        EXPECT_EQ(text("Text5").toStdString(), c.expected->inductance);
        EXPECT_EQ(text("Text3").toStdString(), c.expected->length);
        EXPECT_TRUE(warnings.seen().empty());
    } else {
        EXPECT_EQ(warnings.seen().size(), static_cast<std::size_t>(layout::kWarningRepeats));
        EXPECT_EQ(text("Text3"), "keep3");
        EXPECT_EQ(text("Text5"), "keep5");
    }
    EXPECT_EQ(text("Text1").toStdString(), c.input.coilDiameter);  // inputs stay as typed
}

INSTANTIATE_TEST_SUITE_P(Table, Calculation, testing::ValuesIn(typableCalculateCases()),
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
    const char* expected[] = {"Text2",    "Text3", "Text4",    "Text5", "Command1",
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
    const QSize own = logicalRect(layout::kClientArea).size();
    for (QSize size : {QSize(1500, 900), QSize(300, 200), own}) {
        window.form().resize(size);
        QApplication::processEvents();
        for (qsizetype i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->geometry(), before[static_cast<std::size_t>(i)])
                << children[i]->objectName().toStdString();
        }
    }
}

// Runs the application's event loop as main() does, does `act` inside it, and returns the
// loop's exit status; 99 if the loop had not ended after five seconds. The watchdog ends with
// the call: left pending, it would end whatever event loop runs five seconds later, such as a
// later test's warning box.
int exitStatusAfter(const std::function<void()>& act) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, act);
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
