/*
 * Builds a message dialog: a window title, an optional icon chosen by a kind letter, the message
 * lines as plain text, an optional one-line text box and a row of buttons. Each button records its
 * accelerator letter and accepts the dialog; closing it or pressing Escape records the last
 * button's letter instead. An accessibility factory, installed when the first dialog is made,
 * presents these dialogs to screen readers as alerts whose text is the message.
 */
#include "TMessageDialog.h"

#include "AnsiText.h"
#include "Dialogs.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vardel {

namespace {

const char* const kProgramTitle = "Vardel 5.0";
constexpr int kIconSize = 32;

QIcon iconOfKind(char kind, const QStyle* style)
{
    // The constructor has already made the letter uppercase; any letter not listed gives no icon.
    switch (kind) {
    case '!': return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case '?': return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case 'H': return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 'I': return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 'A': return QApplication::windowIcon();
    default: return QIcon();
    }
}

// Screen readers announce a message box by its alert role and read its text: the dialog
// presents itself that way instead of as a plain dialog.
class AccessibleMessageDialog : public QAccessibleWidget {
public:
    explicit AccessibleMessageDialog(QWidget* dialog)
        : QAccessibleWidget(dialog, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The factory builds this interface only for objects whose class name is TMessageDialog's.
        const auto* dialog = static_cast<const TMessageDialog*>(widget());
        switch (kind) {
        case QAccessible::Name: return dialog->windowTitle();
        case QAccessible::Value:
        case QAccessible::Description: return dialog->lines().join(QLatin1Char('\n'));
        default: return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* messageDialogAccessible(const QString& className, QObject* object)
{
    // Returning null for any other class leaves it to Qt's other factories.
    if (className == QLatin1String(TMessageDialog::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleMessageDialog(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

// Lowercase ASCII kind letters are folded to uppercase, so 'i' and 'I' give the same icon.
TMessageDialog::TMessageDialog(const std::string& caption, char kind, const std::string& text,
                               const std::string& buttons, bool withTextBox,
                               const std::string& initialText, QWidget* parent)
    : QDialog(parent), kind_(kind >= 'a' && kind <= 'z' ? static_cast<char>(kind - 32) : kind)
{
    // A static local is initialised once, so the factory is installed on the first dialog only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(messageDialogAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // An empty caption takes the program's title.
    setWindowTitle(caption.empty() ? programTitle() : toQString(caption));
    for (const std::string& line : messageLines(text))
        lines_ << toQString(line);

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    addIcon(row);
    auto* label = new QLabel(lines_.join('\n'), this);
    // Plain text, so the message's characters are never read as markup.
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    column->addLayout(row);
    if (withTextBox) {
        textBox_ = new QLineEdit(toQString(initialText), this);
        column->addWidget(textBox_);
    }
    addButtons(buttons, column);
}

QString TMessageDialog::programTitle()
{
    return kProgramTitle;
}

void TMessageDialog::addIcon(QHBoxLayout* row)
{
    QIcon icon = iconOfKind(kind_, style());
    if (icon.isNull())
        return;
    auto* picture = new QLabel(this);
    picture->setObjectName("icon");
    picture->setPixmap(icon.pixmap(kIconSize, kIconSize));
    row->addWidget(picture, 0, Qt::AlignTop);
}

void TMessageDialog::addButtons(const std::string& buttons, QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Buttons come in the order buttonCaptions gives, centred between two stretches.
    for (const std::string& caption : buttonCaptions(buttons)) {
        auto* button = new QPushButton(toQString(caption), this);
        const char letter = acceleratorOf(caption);
        connect(button, &QPushButton::clicked, this, [this, letter] { press(letter); });
        row->addWidget(button);
        buttons_ << button;
        // Overwritten on each pass, so reject records the last button's letter.
        cancelLetter_ = letter;
    }
    row->addStretch();
    column->addLayout(row);
    // The first button is the default one, the one Enter presses.
    buttons_.front()->setDefault(true);
}

void TMessageDialog::press(char letter)
{
    pressed_ = letter;
    accept();
}

void TMessageDialog::reject()
{
    pressed_ = cancelLetter_;
    QDialog::reject();
}

std::string TMessageDialog::editedText() const
{
    // Empty when no text box was asked for.
    return textBox_ ? fromQString(textBox_->text()) : std::string();
}

}  // namespace vardel
