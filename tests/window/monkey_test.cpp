// Monkey test: a reproducible random stream of 20,000 user events on the window (typing
// mixed text into every box, clicking 計算 and サーチ, resizing, Tab, Enter), with warning
// boxes answered at once. After every click the output boxes hold only texts the program's
// patterns can produce, or the warning came exactly three times; the window stays alive and
// memory stays flat. Replay a run with AIRCOIL_MONKEY_KEY=<key printed at the start>.
#include <gtest/gtest.h>

#include <malloc.h>
#include <QGuiApplication>
#include <cstdio>
#include <random>
#include <string>

#include "support/number_shape.h"
#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasurable = false;  // the sanitizer's allocator bypasses malloc's books
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapMeasurable = false;
#else
constexpr bool kHeapMeasurable = true;
#endif
#else
constexpr bool kHeapMeasurable = true;
#endif

// Bytes of heap in use: resident size also counts freed pages malloc keeps, so it is not flat
// even when nothing leaks.
long liveHeapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

std::uint64_t streamKey() {
    if (qEnvironmentVariableIsSet("AIRCOIL_MONKEY_KEY")) {
        return qEnvironmentVariable("AIRCOIL_MONKEY_KEY").toULongLong();
    }
    return std::random_device{}();
}

// Pieces of text a user might type, ASCII and Japanese input mixed.
const char* const kPieces[] = {
    "0",  "1",  "2",  "5",  "9",  "20", ".",    ",",     "-",       "+",          "e",
    "E",  "d",  "D",  " ",  "x",  "mm", "e308", "e-324", "e999999", "9999999999", "0.00005",
    "２", "０", "．", "Ｅ", "－", "　", "㎜",   "μＨ",   "ターン",  "\t"};

class Monkey {
public:
    explicit Monkey(std::uint64_t key) : random_(key) {}

    void run(int events) {
        for (int i = 0; i < events && !::testing::Test::HasFailure(); ++i) {
            step();
            if (i == kWarmUp) baselineKiB_ = measureHeap();
        }
        ASSERT_TRUE(window_.form().isVisible());
        const long growthKiB = measureHeap() - baselineKiB_;
        std::printf(
            "monkey: %d events, %d calculations, %d searches, %zu warnings, heap growth %ld KiB\n",
            events, calculations_, searches_, warnings_.seen().size(), growthKiB);
        if (kHeapMeasurable) {
            // Qt itself keeps about 130 bytes per modal box shown (measured with a bare
            // QMessageBox loop on this platform) and the boxes keep their undo capacity; the
            // budget covers those for 10,000 events, not the program growing with its work.
            EXPECT_LT(growthKiB, 4 * 1024) << "memory must stay flat";
        } else {
            std::printf(
                "monkey: heap not measurable under the address sanitizer; LeakSanitizer checks "
                "leaks\n");
        }
    }

private:
    static constexpr int kWarmUp = 10000;  // Qt fills its caches and pools first

    // Live heap at the window's own size, after the boxes' undo histories are dropped: both
    // grow with typing by design and are not the program's memory.
    long measureHeap() {
        window_.form().resize(logicalRect(layout::kClientArea).size());
        for (const char* name : kBoxes) window_.box(name)->setText(window_.box(name)->text());
        QApplication::processEvents();
        return liveHeapKiB();
    }
    static constexpr const char* kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8"};

    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    void step() {
        const int what = pick(100);
        if (what < 40) {
            typeInto(kBoxes[pick(6)]);
        } else if (what < 50) {
            QLineEdit* box = window_.box(kBoxes[pick(6)]);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (what < 65) {
            calculate();
        } else if (what < 75) {
            search();
        } else if (what < 82) {
            window_.form().resize(200 + pick(1400), 150 + pick(850));
        } else if (what < 91) {
            QWidget* focus =
                QApplication::focusWidget() ? QApplication::focusWidget() : &window_.form();
            QTest::keyClick(focus, Qt::Key_Tab);
        } else {
            QWidget* focus =
                QApplication::focusWidget() ? QApplication::focusWidget() : &window_.form();
            const std::string before = window_.box("Text5")->text().toStdString();
            QTest::keyClick(focus, pick(2) ? Qt::Key_Return : Qt::Key_Enter);
            if (qobject_cast<QLineEdit*>(focus)) {
                EXPECT_EQ(window_.box("Text5")->text().toStdString(), before)
                    << "Enter ran a command";
            }
        }
    }

    void typeInto(const char* name) {
        QLineEdit* box = window_.box(name);
        box->setFocus();
        const int count = 1 + pick(4);
        for (int i = 0; i < count; ++i) {
            const QString piece =
                QString::fromUtf8(kPieces[pick(static_cast<int>(std::size(kPieces)))]);
            bool ascii = true;
            for (QChar c : piece) ascii = ascii && c.unicode() < 0x80;
            if (ascii) {
                QTest::keyClicks(box, piece);
            } else {
                box->insert(piece);  // as the input method commits it
            }
        }
    }

    void calculate() {
        ++calculations_;
        const QString text3 = window_.box("Text3")->text();
        const QString text5 = window_.box("Text5")->text();
        const std::size_t warningsBefore = warnings_.seen().size();
        window_.click("Command1");
        const std::size_t shown = warnings_.seen().size() - warningsBefore;
        if (shown == 0) {
            EXPECT_TRUE(
                hasNumberShape(window_.box("Text5")->text().toStdString(), kInductancePattern))
                << window_.box("Text5")->text().toStdString();
            EXPECT_TRUE(hasNumberShape(window_.box("Text3")->text().toStdString(), kLengthPattern))
                << window_.box("Text3")->text().toStdString();
        } else {
            EXPECT_EQ(shown, 3u);
            EXPECT_EQ(window_.box("Text3")->text(), text3);
            EXPECT_EQ(window_.box("Text5")->text(), text5);
        }
        EXPECT_EQ(window_.form().printArea().position(), QPoint(0, 0));
    }

    void search() {
        ++searches_;
        const std::size_t warningsBefore = warnings_.seen().size();
        window_.click("Command4");
        const std::size_t shown = warnings_.seen().size() - warningsBefore;
        EXPECT_TRUE(shown == 0 || shown == 3) << shown;
    }

    std::mt19937_64 random_;
    ShownForm window_;
    WarningWatcher warnings_;
    long baselineKiB_ = 0;
    int calculations_ = 0;
    int searches_ = 0;
};

TEST(Memory, HugeSearchesKeepTheHeapFlat) {
    if (!kHeapMeasurable) GTEST_SKIP() << "heap not measurable under the address sanitizer";
    ShownForm window;
    window.type("Text1", "20");
    window.type("Text2", "1");
    window.type("Text4", "5");
    window.type("Text8", "1e300");
    for (int i = 0; i < 20; ++i) window.click("Command4");
    const long before = liveHeapKiB();
    for (int i = 0; i < 300; ++i) window.click("Command4");
    const long growth = liveHeapKiB() - before;
    std::printf("300 searches of 1e300 steps: heap growth %ld KiB\n", growth);
    EXPECT_LT(growth, 64);
}

TEST(Monkey, TwentyThousandEventsLeaveTheWindowSound) {
    const std::uint64_t key = streamKey();
    std::printf("monkey key: %llu (replay with AIRCOIL_MONKEY_KEY=%llu)\n",
                static_cast<unsigned long long>(key), static_cast<unsigned long long>(key));
    std::fflush(stdout);
    Monkey monkey(key);
    monkey.run(20000);
}

}  // namespace
}  // namespace aircoil
