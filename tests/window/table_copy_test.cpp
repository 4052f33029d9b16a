// コピー: the right-click menu on the print area and Ctrl+C put the printed rows on the
// clipboard, as text identical to `aircoil search` and as tab-separated values identical to
// `aircoil search --tsv`.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/run_commands.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

constexpr const char* kTsvType = "text/tab-separated-values";

// What `aircoil search` writes for these texts: standard output and the exit status.
struct CommandOutput {
    std::string out;
    int status;
};

CommandOutput commandLineSearch(const CoilTexts& coil, const char* steps, bool tsv) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::FILE* err = std::tmpfile();
    cli::Output output(out, err);
    const int status = cli::runSearch(coil, steps, tsv, output);
    std::fclose(out);
    std::fclose(err);
    std::string text(buffer, size);
    std::free(buffer);
    return {text, status};
}

class TableCopy : public testing::Test {
protected:
    ShownForm window;
    WarningWatcher warnings;

    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    QAction* copyItem(QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text().toStdString() == layout::kCopyCaption) return action;
        }
        return nullptr;
    }

    static std::string clipboard(const char* type) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? data->data(type).toStdString() : std::string();
    }
};

TEST_F(TableCopy, MenuItemIsDisabledWhileNothingIsPrinted) {
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    QAction* copy = copyItem(menu);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    menu->close();
}

TEST_F(TableCopy, CopyPutsTheCommandLinesTextAndTsvOnTheClipboard) {
    window.search("20", "1", "5", "8");
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    QAction* copy = copyItem(menu);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    menu->close();

    const CoilTexts coil{.coilDiameter = "20", .wireDiameter = "1", .turns = "5"};
    const std::string text = commandLineSearch(coil, "8", false).out;
    EXPECT_EQ(text.substr(0, text.find('\n')), "6. T     .16    μＨ     .   μＨ");
    EXPECT_EQ(clipboard("text/plain"), text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    EXPECT_EQ(clipboard(kTsvType), commandLineSearch(coil, "8", true).out);
}

TEST_F(TableCopy, CalculateClearsTheTableAndDisablesCopy) {
    window.search("20", "1", "5", "3");
    window.click("Command1");  // the boxes give a result; the print area is cleared all the same
    QMenu* menu = window.openPrintAreaMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(copyItem(menu)->isEnabled());
    menu->close();
    EXPECT_TRUE(window.form().printedTable().empty());
}

// With a huge step count the window prints only the rows it can show, and コピー copies those:
// the first rows of the command line's endless table.
TEST_F(TableCopy, HugeSearchCopiesThePrintedRows) {
    window.search("20", "1", "5", "1e300");
    const PrintArea& area = window.form().printArea();
    const int printedRows = area.position().y() / (2 * area.lineHeight());
    ASSERT_GT(printedRows, 10);
    window.button("Command4")->setFocus();
    QTest::keyClick(window.button("Command4"), Qt::Key_C, Qt::ControlModifier);
    const CoilTexts coil{.coilDiameter = "20", .wireDiameter = "1", .turns = "5"};
    const std::string steps = std::to_string(printedRows);
    EXPECT_EQ(clipboard("text/plain"), commandLineSearch(coil, steps.c_str(), false).out);
    EXPECT_EQ(clipboard(kTsvType), commandLineSearch(coil, steps.c_str(), true).out);
}

TEST_F(TableCopy, StoppedSearchCopiesTheRowsBeforeTheWarning) {
    window.search("20", "1e101", "0", "100");
    ASSERT_EQ(warnings.seen().size(), 3u);
    QApplication::setActiveWindow(&window.form());  // back from the last warning box
    window.button("Command1")->setFocus();
    QTest::keyClick(window.button("Command1"), Qt::Key_C, Qt::ControlModifier);
    const CommandOutput expected = commandLineSearch(
        {.coilDiameter = "20", .wireDiameter = "1e101", .turns = "0"}, "100", false);
    EXPECT_EQ(expected.status, cli::kExitRefused);
    EXPECT_EQ(clipboard("text/plain"), expected.out);
    EXPECT_EQ(std::count(expected.out.begin(), expected.out.end(), '\n'), 9);
}

// Ctrl+C in a box copies the box's selection, not the table.
TEST_F(TableCopy, CtrlCInABoxCopiesTheBox) {
    window.search("20", "1", "5", "8");
    QLineEdit* box = window.box("Text1");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "20");
    EXPECT_TRUE(clipboard(kTsvType).empty());
}

}  // namespace
}  // namespace aircoil
