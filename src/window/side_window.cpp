#include "window/side_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "window/colour_scheme.h"
#include "window/fonts.h"

namespace aircoil {

SideWindow::SideWindow(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone keeps the program running
    setModal(false);
    setPalette(lightScheme());
    setFont(defaultWindowFont());
}

void SideWindow::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    // The frame the window system adds, taken to be the main window's.
    const QMargins frame(mainWindow.geometry().left() - main.left(),
                         mainWindow.geometry().top() - main.top(),
                         main.right() - mainWindow.geometry().right(),
                         main.bottom() - mainWindow.geometry().bottom());
    const QSize outer = sizeHint().expandedTo(minimumSizeHint()).grownBy(frame);
    constexpr int kGap = 8;
    const QPoint candidates[] = {
        {main.right() + 1 + kGap, main.top()},
        {main.left() - kGap - outer.width(), main.top()},
        {main.left(), main.bottom() + 1 + kGap},
    };
    for (const QPoint corner : candidates) {
        if (room.contains(QRect(corner, outer))) {
            move(corner);  // a top-level widget's position is that of its frame
            return;
        }
    }
}

namespace side {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Field addField(QWidget* parent, QGridLayout* grid, int row, const char* name) {
    const Field field{new QLabel(parent), new QLineEdit(parent), new QLabel(parent)};
    field.box->setObjectName(QString::fromLatin1(name));
    field.box->setMaxLength(std::numeric_limits<int>::max());  // as Form1's boxes: no limit
    QPalette palette = field.box->palette();
    palette.setColor(QPalette::Base, fillColour(layout::Fill::LightBlue));
    field.box->setPalette(palette);
    field.caption->setBuddy(field.box);
    grid->addWidget(field.caption, row, 0);
    grid->addWidget(field.box, row, 1);
    grid->addWidget(field.unit, row, 2);
    return field;
}

void applyFieldTexts(const layout::FieldTexts& texts, const Field& field) {
    field.caption->setText(qtText(texts.caption));
    field.unit->setText(qtText(texts.unit));
    field.box->setAccessibleName(qtText(texts.accessibleName));
    field.box->setAccessibleDescription(qtText(texts.accessibleDescription));
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void applyButtonTexts(const layout::ButtonTexts& texts, QPushButton* button) {
    button->setText(qtText(texts.caption));
    button->setAccessibleDescription(qtText(texts.accessibleDescription));
}

QPlainTextEdit* makeLinesBox(QWidget* parent, const char* name,
                             const std::vector<std::string>& widest, int lines) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics = box->fontMetrics();
    const int margins = 2 * (box->frameWidth() + qCeil(box->document()->documentMargin()));
    int width = 0;
    for (const std::string& line : widest) {
        width = std::max(width, metrics.horizontalAdvance(qtText(line)));
    }
    box->setMinimumWidth(width + margins + box->verticalScrollBar()->sizeHint().width());
    box->setFixedHeight(lines * metrics.lineSpacing() + margins);
    return box;
}

void showLines(QPlainTextEdit* box, const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) shown << qtText(line);
    box->setPlainText(shown.join(QLatin1Char('\n')));
}

}  // namespace side
}  // namespace aircoil
