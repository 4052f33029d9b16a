// A screen reader user hears what each box holds and what each button does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <iterator>
#include <string>

#include "window_probe.h"

namespace aircoil {
namespace {

using namespace testing_support;

// A word each control's description must contain, in focus order.
constexpr const char* kMentions[] = {
    "ミリメートル",   "ミリメートル", "ミリメートル", "ターン", "マイクロヘンリー",
    "インダクタンス", "終了",         "段",           "表"};
static_assert(std::size(kMentions) == layout::kFocusOrder.size());

// Names and descriptions are the layout table's, word for word.
TEST(Accessibility, EveryBoxAndButtonHasAJapaneseNameAndDescription) {
    ShownForm window;
    for (std::size_t i = 0; i < layout::kFocusOrder.size(); ++i) {
        const layout::ControlEntry& entry = layout::kFocusOrder[i];
        const std::string control(entry.name);
        QWidget* widget = window.form().findChild<QWidget*>(QString::fromStdString(control));
        ASSERT_NE(widget, nullptr) << control;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << control;
        const QAccessible::Role role = entry.kind == layout::ControlKind::Button
                                           ? QAccessible::Button
                                           : QAccessible::EditableText;
        EXPECT_EQ(face->role(), role) << control;
        const std::string description = face->text(QAccessible::Description).toStdString();
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), entry.accessibleName) << control;
        EXPECT_EQ(description, entry.accessibleDescription) << control;
        EXPECT_NE(description.find(kMentions[i]), std::string::npos)
            << control << ": " << description;
    }
}

// A screen reader announces a window when one opens, by its caption; a plain client area it
// passes over in silence.
TEST(Accessibility, TheWindowIsAWindowNamedByItsCaption) {
    ShownForm window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.form());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name).toStdString(), layout::kWindowCaption);
}

TEST(Accessibility, TheWindowTreeReachesEveryControl) {
    ShownForm window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window.form());
    ASSERT_NE(root, nullptr);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i) names << root->child(i)->text(QAccessible::Name);
    for (const layout::ControlEntry& entry : layout::kFocusOrder) {
        const std::string name(entry.accessibleName);
        EXPECT_TRUE(names.contains(QString::fromStdString(name))) << name;
    }
}

}  // namespace
}  // namespace aircoil
