// The coil as wound: the print area's menu item after ターン数を求める… opens a window that shows,
// for the coil in Text1, Text2 and Text4 and at every keystroke, the inductance as wound, the
// program's figure, the wire's length and resistance. Driven by keys as a person would; the
// figures shown are checked against the model (woundCoil) and against what 計算 itself writes
// into Text5, not against the window's own reading of the boxes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/wound_command.h"
#include "commands/wound_sentences.h"
#include "layout/wound_words.h"
#include "model/wound_coil.h"
#include "support/case_name.h"
#include "text/format_number.h"
#include "text/number_pattern.h"
#include "window/wound_window.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;
using layout::Language;

QString joined(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << qs(line);
    return out.join(QLatin1Char('\n'));
}

// The inductance as wound from the model, as the window's boxes write numbers.
QString woundInductanceText(const WoundCoilSize& size) {
    const WoundOutcome outcome = woundCoil(size);
    if (!std::holds_alternative<WoundCoil>(outcome)) return {};
    return qs(formatNumber(std::get<WoundCoil>(outcome).microhenries, kInductancePattern)
                  .value_or(std::string{}));
}

class WoundWindowTest : public testing::Test {
protected:
    ShownForm window;
    WarningWatcher warnings;
    WoundWindow* wound = nullptr;

    // Chooses the menu's item for the coil as wound, as a person does.
    WoundWindow* open() {
        QMenu* menu = window.openPrintAreaMenu();
        if (!menu) return nullptr;
        const QString item = qs(layout::kWoundItem.in(window.form().language()));
        for (QAction* action : menu->actions()) {
            if (action->text() == item) action->trigger();
        }
        menu->close();
        wound = window.form().woundWindow();
        if (wound) (void)QTest::qWaitForWindowExposed(wound);
        return wound;
    }

    QLineEdit* box(const char* name) { return wound->findChild<QLineEdit*>(name); }
    QPlainTextEdit* figuresBox() { return wound->findChild<QPlainTextEdit*>("figuresText"); }
    QString figures() { return figuresBox()->toPlainText(); }

    // The lines the core gives for these texts, in the form's language.
    QString coreLines(const WoundTexts& texts) {
        return joined(woundLines(woundFigures(texts), window.form().language()));
    }

    // Replaces Form1's box's text by typing, as a person does; an empty text by Delete.
    void typeIntoForm(const char* name, const char* text) { typeInto(window.box(name), text); }

    static void typeInto(QLineEdit* target, const QString& text) {
        target->setFocus();
        target->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(target, Qt::Key_Delete);
        } else {
            QTest::keyClicks(target, text);
        }
    }
};

// --- The menu item and the window ----------------------------------------------------------

TEST_F(WoundWindowTest, MenuItemFollowsTheTurnsItemAndOpensAWindowOfItsOwn) {
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const QAction* action : menu->actions()) captions << action->text();
    menu->close();
    const qsizetype turns = captions.indexOf(qs(layout::kTurnsWindow.menuItem));
    ASSERT_GE(turns, 0);
    ASSERT_LT(turns + 1, captions.size());
    EXPECT_EQ(captions[turns + 1], "巻いたコイルのインダクタンス…");

    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(wound->isWindow());
    EXPECT_TRUE(wound->isVisible());
    EXPECT_FALSE(wound->isModal());
    EXPECT_FALSE(wound->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(wound->windowTitle(), qs(layout::kWoundWindow.title));
    QStringList labels;
    for (const QLabel* label : wound->findChildren<QLabel*>()) labels << label->text();
    for (const std::string_view text :
         {layout::kWoundWindow.windBy, layout::kWoundWindow.copperDiameter.caption,
          layout::kWoundWindow.pitch.caption, layout::kWoundWindow.pitch.unit}) {
        EXPECT_TRUE(labels.contains(qs(text))) << text;
    }
    EXPECT_TRUE(box("copperDiameter")->text().isEmpty()) << "empty for the wire diameter";
    EXPECT_TRUE(box("pitch")->text().isEmpty()) << "empty for the wire diameter";
    // Every box of Form1 empty: the program's warning words, no number and no warning box.
    EXPECT_EQ(figures(), "ゼロ以上再入力");
    EXPECT_TRUE(warnings.seen().empty());

    EXPECT_EQ(open(), wound) << "the menu item shows the same window again";
}

TEST(WoundWindowLifetime, EndsWithTheMainWindow) {
    auto shown = std::make_unique<ShownForm>();
    for (QAction* action : shown->form().actions()) {
        if (action->text() == qs(layout::kWoundWindow.menuItem)) action->trigger();
    }
    QPointer<WoundWindow> wound = shown->form().woundWindow();
    ASSERT_FALSE(wound.isNull());
    EXPECT_TRUE(wound->isVisible());
    shown.reset();
    EXPECT_TRUE(wound.isNull());
}

// --- The figures follow Text1, Text2 and Text4 -----------------------------------------------

// Key by key in each of the three boxes, with the window open: after every keystroke the
// window shows the core's lines for the coil in Form1, and its first figure is the model's.
TEST_F(WoundWindowTest, FollowsEveryKeystrokeInText1Text2AndText4) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(figures(), qs(layout::kWarning.japanese)) << "no turns yet: not above zero";
    const char* const names[] = {"Text4", "Text1", "Text2"};
    const QString typed[] = {QStringLiteral("20"), QStringLiteral("22.5"), QStringLiteral("0.8")};
    for (int k = 0; k < 3; ++k) {
        QLineEdit* text = window.box(names[k]);
        text->setFocus();
        text->selectAll();
        for (const QChar key : typed[k]) {
            QTest::keyClicks(text, QString(key));
            const WoundTexts now{.coilDiameter = window.box("Text1")->text().toStdString(),
                                 .wireDiameter = window.box("Text2")->text().toStdString(),
                                 .turns = window.box("Text4")->text().toStdString()};
            ASSERT_EQ(figures(), coreLines(now)) << names[k] << " at " << key.toLatin1();
        }
    }
    // 22.5 mm former, 0.8 mm wire, 20 turns: the model's figure opens the first line.
    const QString first = figures().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(first.contains(woundInductanceText({.coilDiameter = 22.5,
                                                    .wireDiameter = 0.8,
                                                    .turns = 20,
                                                    .copperDiameter = 0.8,
                                                    .pitch = 0.8})))
        << first.toStdString();
    // Full-width digits from an input method are read as 計算 reads them.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("３０"));
    window.box("Text4")->selectAll();
    QApplication::sendEvent(window.box("Text4"), &commit);
    EXPECT_EQ(figures(), coreLines({.coilDiameter = "22.5", .wireDiameter = "0.8", .turns = "30"}));
    // Form1 shows nothing it did not show before: the window computes nothing into it.
    EXPECT_TRUE(window.box("Text3")->text().isEmpty());
    EXPECT_TRUE(window.box("Text5")->text().isEmpty());
    EXPECT_TRUE(warnings.seen().empty());
}

// The program's figure the window shows is what 計算 writes into Text5 for the same coil.
TEST_F(WoundWindowTest, ProgramsFigureIsWhatCalculateShows) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    window.click("Command1");
    const QString text5 = window.box("Text5")->text();
    ASSERT_FALSE(text5.isEmpty());
    const QString second = figures().section(QLatin1Char('\n'), 1, 1);
    EXPECT_EQ(second, qs(layout::kWoundWindow.program.caption) + "：" + text5 + " " +
                          qs(layout::kWoundWindow.program.unit));
}

// A coil chosen in the turns window reaches Form1's boxes without a keystroke there; the
// figures follow it too.
TEST_F(WoundWindowTest, FollowsACoilChosenInTheTurnsWindow) {
    window.type("Text1", "20");
    window.type("Text2", "1");
    window.type("Text4", "3");
    ASSERT_NE(open(), nullptr);
    for (QAction* action : window.form().actions()) {
        if (action->text() == qs(layout::kTurnsWindow.menuItem)) action->trigger();
    }
    TurnsWindow* turns = window.form().turnsWindow();
    ASSERT_NE(turns, nullptr);
    typeInto(turns->findChild<QLineEdit*>("inductance"), "10");
    QTest::mouseClick(turns->findChild<QPushButton*>("answer"), Qt::LeftButton);
    QTest::mouseClick(turns->findChild<QPushButton*>("woundApply"), Qt::LeftButton);
    const QString n = window.box("Text4")->text();
    ASSERT_NE(n, "3");
    EXPECT_EQ(figures(),
              coreLines({.coilDiameter = "20", .wireDiameter = "1", .turns = n.toStdString()}));
    // N as wound reaches 10 µH as wound.
    const WoundFiguresOutcome shown = wound->outcome();
    ASSERT_TRUE(std::holds_alternative<WoundFigures>(shown));
    EXPECT_GE(std::get<WoundFigures>(shown).wound.microhenries, 10.0);
}

// --- The copper diameter and the pitch -------------------------------------------------------

struct BoxesCase {
    const char* name;
    const char* copperDiameter;
    const char* pitch;
    double copper, pitchMm;  // what the model is given; 0: the box is refused
    std::optional<WoundRefusal> refusal;

    friend void PrintTo(const BoxesCase& c, std::ostream* out) { *out << c.name; }
};

class CopperAndPitch : public WoundWindowTest, public testing::WithParamInterface<BoxesCase> {};

// 20 turns of 1 mm wire on a 19 mm former, with the two boxes typed: the figures of the model
// for that copper and pitch, or the refusal's words and no number.
TEST_P(CopperAndPitch, GiveTheModelsFiguresOrTheRefusal) {
    const BoxesCase& c = GetParam();
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    const QString closeWound = figures();
    typeInto(box("copperDiameter"), QString::fromUtf8(c.copperDiameter));
    typeInto(box("pitch"), QString::fromUtf8(c.pitch));
    if (c.refusal) {
        EXPECT_EQ(figures(), qs(refusalText(*c.refusal, Language::Japanese)));
        ASSERT_TRUE(std::holds_alternative<WoundRefusal>(wound->outcome()));
        EXPECT_EQ(std::get<WoundRefusal>(wound->outcome()), *c.refusal);
    } else {
        const QString expected = woundInductanceText({.coilDiameter = 19,
                                                      .wireDiameter = 1,
                                                      .turns = 20,
                                                      .copperDiameter = c.copper,
                                                      .pitch = c.pitchMm});
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(figures().section(QLatin1Char('\n'), 0, 0).contains(expected))
            << figures().toStdString();
        EXPECT_EQ(figures(), coreLines({.coilDiameter = "19",
                                        .wireDiameter = "1",
                                        .turns = "20",
                                        .copperDiameter = c.copperDiameter,
                                        .pitch = c.pitch}));
    }
    // Emptied again: the close-wound bare wire it showed first.
    typeInto(box("copperDiameter"), QString());
    typeInto(box("pitch"), QString());
    EXPECT_EQ(figures(), closeWound);
    EXPECT_TRUE(warnings.seen().empty()) << "a refusal is shown in the window, not as a box";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, CopperAndPitch, testing::Values(
    BoxesCase{"enamelled_wire", "0.9", "", 0.9, 1, std::nullopt},
    BoxesCase{"spaced_winding", "", "2", 1, 2, std::nullopt},
    BoxesCase{"both", "0.8", "1.5", 0.8, 1.5, std::nullopt},
    BoxesCase{"copper_thicker_than_the_wire", "1.1", "", 0, 0, WoundRefusal::CopperAboveWire},
    BoxesCase{"pitch_below_the_wire", "", "0.9", 0, 0, WoundRefusal::PitchBelowWire},
    BoxesCase{"copper_of_zero", "0", "", 0, 0, WoundRefusal::NotAboveZero},
    BoxesCase{"pitch_without_a_number", "", "mm", 0, 0, WoundRefusal::NotAboveZero}),
    CaseName());
// clang-format on

// --- Refusals from Form1's boxes -------------------------------------------------------------

struct CoilCase {
    const char* name;
    const char* coilDiameter;
    const char* wireDiameter;
    const char* turns;
    WoundRefusal refusal;

    friend void PrintTo(const CoilCase& c, std::ostream* out) { *out << c.name; }
};

class RefusedCoil : public WoundWindowTest, public testing::WithParamInterface<CoilCase> {};

// A coil without a figure as wound shows why, in words alone: not a digit of any figure.
TEST_P(RefusedCoil, ShowsWhyAndNoNumber) {
    const CoilCase& c = GetParam();
    window.type("Text1", "20");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(std::holds_alternative<WoundFigures>(wound->outcome()));
    typeIntoForm("Text1", c.coilDiameter);
    typeIntoForm("Text2", c.wireDiameter);
    typeIntoForm("Text4", c.turns);
    EXPECT_EQ(figures(), qs(refusalText(c.refusal, Language::Japanese)));
    EXPECT_FALSE(figures().contains(QRegularExpression(QStringLiteral("[0-9]"))));
    EXPECT_TRUE(warnings.seen().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Coils, RefusedCoil, testing::Values(
    CoilCase{"zero_turns", "20", "1", "0", WoundRefusal::NotAboveZero},
    CoilCase{"empty_coil_diameter", "", "1", "20", WoundRefusal::NotAboveZero},
    CoilCase{"negative_wire", "20", "-1", "20", WoundRefusal::NotAboveZero},
    CoilCase{"half_a_turn", "20", "1", "0.5", WoundRefusal::BelowOneTurn},
    CoilCase{"beyond_a_double", "1e300", "1e300", "1e300", WoundRefusal::OutOfRange}),
    CaseName());
// clang-format on

// --- Both languages ------------------------------------------------------------------------

// Switching the language changes every word and line at once; the boxes keep their texts and
// the figures their numbers. A window opened in English is the same as one switched to it.
TEST_F(WoundWindowTest, SwitchingTheLanguageChangesItsWordsAndLines) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    typeInto(box("pitch"), "1.2");
    const WoundTexts texts{
        .coilDiameter = "19", .wireDiameter = "1", .turns = "20", .pitch = "1.2"};
    for (const Language language : {Language::English, Language::Japanese}) {
        window.form().setLanguage(language);
        const layout::WoundWindowTexts& words = layout::woundWindowTexts(language);
        EXPECT_EQ(wound->windowTitle(), qs(words.title));
        EXPECT_EQ(figures(), joined(woundLines(woundFigures(texts), language)));
        EXPECT_EQ(box("pitch")->text(), "1.2");
        EXPECT_EQ(box("pitch")->accessibleName(), qs(words.pitch.accessibleName));
        EXPECT_EQ(figuresBox()->accessibleName(), qs(words.figuresName));
        QStringList labels;
        for (const QLabel* label : wound->findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains(qs(words.windBy)));
        EXPECT_TRUE(labels.contains(qs(words.copperDiameter.caption)));
    }
    window.form().setLanguage(Language::English);
    EXPECT_TRUE(figures().startsWith("Inductance as wound: ")) << figures().toStdString();
    EXPECT_TRUE(figures().contains(QStringLiteral(" µH"))) << figures().toStdString();
    // The menu item names the window in the new language.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(wound->windowTitle(), "Inductance as wound");
}

// --- The keyboard alone ----------------------------------------------------------------------

TEST_F(WoundWindowTest, KeyboardAloneFillsTheBoxesAndReadsTheFigures) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    QApplication::setActiveWindow(wound);
    ASSERT_TRUE(QTest::qWaitForWindowActive(wound));
    EXPECT_EQ(QApplication::focusWidget(), box("copperDiameter")) << "focus starts in a box";
    QTest::keyClicks(box("copperDiameter"), "0.9");
    const auto tabTo = [](QWidget* next) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == next;
    };
    ASSERT_TRUE(tabTo(box("pitch")));
    QTest::keyClicks(box("pitch"), "1.1");
    EXPECT_EQ(figures(), coreLines({.coilDiameter = "19",
                                    .wireDiameter = "1",
                                    .turns = "20",
                                    .copperDiameter = "0.9",
                                    .pitch = "1.1"}));
    ASSERT_TRUE(tabTo(figuresBox())) << "the figures can be reached and read";
    // Selected from the keyboard, as a person copies them.
    QTest::keyClick(figuresBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(figuresBox()->textCursor().selectedText().size(), figures().size());
    ASSERT_TRUE(tabTo(box("copperDiameter"))) << "Tab goes round";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(wound->isVisible()) << "Enter closes nothing";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(wound->isVisible()) << "Escape closes the window";
    EXPECT_TRUE(window.form().isVisible());
}

// --- What a screen reader reads --------------------------------------------------------------

TEST_F(WoundWindowTest, ScreenReaderNamesTheBoxesAndReadsTheFigures) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(wound);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(QAccessible::Name), qs(layout::kWoundWindow.title));
    for (const auto& [name, texts] :
         {std::pair{"copperDiameter", &layout::kWoundWindow.copperDiameter},
          std::pair{"pitch", &layout::kWoundWindow.pitch}}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box(name));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::EditableText);
        EXPECT_EQ(face->text(QAccessible::Name), qs(texts->accessibleName));
        EXPECT_EQ(face->text(QAccessible::Description), qs(texts->accessibleDescription));
    }
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(figuresBox());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->text(QAccessible::Name), qs(layout::kWoundWindow.figuresName));
    EXPECT_TRUE(lines->state().readOnly);
    ASSERT_NE(lines->textInterface(), nullptr);
    const int length = lines->textInterface()->characterCount();
    EXPECT_EQ(lines->textInterface()->text(0, length), figures());
    EXPECT_EQ(figures().count(QLatin1Char('\n')), 3) << "four figures";
}

// --- Pixels ----------------------------------------------------------------------------------

// Drawn at the screen's pixel ratio (2 in window_tests_2x), not a 1× image scaled up; the
// boxes are the light blue inputs.
TEST_F(WoundWindowTest, RenderedAtTheScreensPixelRatio) {
    window.type("Text1", "19");
    window.type("Text2", "1");
    window.type("Text4", "20");
    ASSERT_NE(open(), nullptr);
    const QImage shot = wound->grab().toImage();
    const double expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
    ASSERT_EQ(shot.devicePixelRatio(), expected);
    ASSERT_EQ(shot.size(), wound->size() * expected);

    const QWidget* page = figuresBox()->viewport();
    const QRect text(page->mapTo(wound, QPoint(0, 0)), page->size());
    EXPECT_GT(shareOfInk(shot, text), 0.01) << "the figures are drawn";
    for (const char* name : {"copperDiameter", "pitch"}) {
        const QLineEdit* input = box(name);
        const QRect inside =
            QRect(input->mapTo(wound, QPoint(0, 0)), input->size()).adjusted(4, 4, -4, -4);
        EXPECT_GT(shareOf(shot, inside, rgbOf(layout::kLightBlueColour)), 0.5) << name;
    }
    // Every line is whole in the box: none wraps, none is cut at the right.
    const QFontMetrics metrics = figuresBox()->fontMetrics();
    for (const QString& line : figures().split(QLatin1Char('\n'))) {
        EXPECT_LE(metrics.horizontalAdvance(line), page->width()) << line.toStdString();
    }

    const int ratio = static_cast<int>(expected);
    if (ratio < 2) return;  // at 1× a device pixel is a logical pixel
    EXPECT_GT(finerPixels(shot, text, ratio), 20) << "the text looks scaled up from 1×";
}

}  // namespace
}  // namespace aircoil
