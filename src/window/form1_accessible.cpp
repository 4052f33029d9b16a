#include "window/form1_accessible.h"

#include <QAccessibleWidget>

#include "window/form1.h"

namespace aircoil {
namespace {

// Qt asks the factory once per class of an object, most derived first; answering for Form1
// alone leaves every other widget, and every other window, to Qt's own interfaces. The name
// stays Qt's: a window is named by its caption.
QAccessibleInterface* form1Interface(const QString& className, QObject* object) {
    if (className != QLatin1String(Form1::staticMetaObject.className())) return nullptr;
    auto* form = qobject_cast<Form1*>(object);
    if (form == nullptr) return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}

}  // namespace

void installForm1Accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(form1Interface);
        return true;
    }();
    (void)installed;
}

}  // namespace aircoil
