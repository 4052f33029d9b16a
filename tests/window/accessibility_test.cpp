// A screen reader user hears what each box holds and what each button does.
#include <gtest/gtest.h>

#include <QAccessible>

#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

struct Spoken {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* mentions;  // a word the description must contain
};

TEST(Accessibility, EveryBoxAndButtonHasAJapaneseNameAndDescription) {
    ShownForm window;
    const Spoken spoken[] = {
        {"Text1", QAccessible::EditableText, "コイルの直径 b", "ミリメートル"},
        {"Text2", QAccessible::EditableText, "線径", "ミリメートル"},
        {"Text3", QAccessible::EditableText, "コイルの長さ a", "ミリメートル"},
        {"Text4", QAccessible::EditableText, "巻数", "ターン"},
        {"Text5", QAccessible::EditableText, "インダクタンス", "マイクロヘンリー"},
        {"Command1", QAccessible::Button, "計算", "インダクタンス"},
        {"Command2", QAccessible::Button, "終わり", "終了"},
        {"Text8", QAccessible::EditableText, "サーチの回数", "段"},
        {"Command4", QAccessible::Button, "サーチ", "表"},
    };
    for (const Spoken& s : spoken) {
        QWidget* widget = window.form().findChild<QWidget*>(s.control);
        ASSERT_NE(widget, nullptr) << s.control;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << s.control;
        EXPECT_EQ(face->role(), s.role) << s.control;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(s.name)) << s.control;
        EXPECT_TRUE(face->text(QAccessible::Description).contains(QString::fromUtf8(s.mentions)))
            << s.control << ": " << face->text(QAccessible::Description).toStdString();
    }
}

// A screen reader announces a window when one opens, by its caption; a plain client area it
// passes over in silence.
TEST(Accessibility, TheWindowIsAWindowNamedByItsCaption) {
    ShownForm window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.form());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Form1"));
}

TEST(Accessibility, TheWindowTreeReachesEveryControl) {
    ShownForm window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.form());
    ASSERT_NE(root, nullptr);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) names << root->child(i)->text(QAccessible::Name);
    for (const char* name : {"コイルの直径 b", "線径", "巻数", "インダクタンス", "計算", "サーチ", "終わり"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
}

}  // namespace
}  // namespace aircoil
