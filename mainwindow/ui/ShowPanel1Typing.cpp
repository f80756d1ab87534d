// Typing in the entry panel's pick lists (drop-down and automatic capitals) and the colouring of
// the radio groups while they hold the focus.
#include "ShowPanel1.h"

#include "AnsiText.h"
#include "DbComboBox.h"
#include "Tdmod.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace vardel {

namespace {

const QColor kEnteredGroupColour(0, 255, 255);  // aqua

QGroupBox* radioGroupBox(QObject* watched)
{
    auto* radio = qobject_cast<QRadioButton*>(watched);
    auto* box = radio ? qobject_cast<QGroupBox*>(radio->parentWidget()) : nullptr;
    return box && box->objectName().startsWith(QStringLiteral("RadioGroup")) ? box : nullptr;
}

int radioGroupNumber(const QGroupBox* box)
{
    return box->objectName().mid(QStringLiteral("RadioGroup").size()).toInt();
}

void paintGroup(QWidget* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

}  // namespace

// The lists' completers show every item beneath the field as soon as something is typed, while
// the keys keep going to the field.
void ShowPanel1::setUpPickListTyping()
{
    for (QComboBox* list : {OwnerdxPickEdit1, static_cast<QComboBox*>(BreedComboBox)}) {
        QCompleter* completer = list->completer();
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        // Keys typed while the drop-down is open reach the popup first.
        completer->popup()->installEventFilter(this);
    }
}

bool ShowPanel1::pickListKeyPress(QObject* watched, QKeyEvent* key)
{
    QComboBox* list = nullptr;
    for (QComboBox* candidate : {OwnerdxPickEdit1, static_cast<QComboBox*>(BreedComboBox)})
        if (watched == candidate || watched == candidate->completer()->popup())
            list = candidate;
    const QString text = key->text();
    if (!list || !dmod_.preferences.autoCaps || text.size() != 1 ||
        !capitalisePickListKey(fromQString(list->currentText()), text[0].toLatin1(),
                               list == OwnerdxPickEdit1 ? '&' : '('))
        return false;
    QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(),
                    key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(watched, &upper);
    return true;
}

void ShowPanel1::radioGroupFocus(QObject* watched, QEvent* event)
{
    QGroupBox* box = radioGroupBox(watched);
    if (!box)
        return;
    if (event->type() == QEvent::FocusIn) {
        radioGroupEnter(radioGroupNumber(box));
        return;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    // Moving between the group's own buttons or to another window is not leaving it.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        (next && box->isAncestorOf(next)))
        return;
    radioGroupExit(radioGroupNumber(box));
}

void ShowPanel1::radioGroupEnter(int number)
{
    auto* box = control<QGroupBox>(QStringLiteral("RadioGroup%1").arg(number).toLatin1().data());
    startEditing();
    paintGroup(box, kEnteredGroupColour);
}

void ShowPanel1::radioGroupExit(int number)
{
    auto* box = control<QGroupBox>(QStringLiteral("RadioGroup%1").arg(number).toLatin1().data());
    paintGroup(box, QApplication::palette().color(QPalette::Button));
    if (number == 1) {
        RadioGroup1Exit();
        return;
    }
    classSectionExit(number - 1);
    if (focusSave)
        focusSave();
}

}  // namespace vardel
