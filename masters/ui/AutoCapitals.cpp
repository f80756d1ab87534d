/*
 * Watches line editors through an event filter and replaces a lower-case key press with its
 * capital when the owner rules ask for one. The enabled callback is checked on each key press, and
 * the replacement key is sent straight back to the same editor.
 */
#include "AutoCapitals.h"

#include "AnsiText.h"
#include "OwnerRules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vardel {

AutoCapitals::AutoCapitals(std::function<bool()> enabled, QObject* parent)
    : QObject(parent), enabled_(std::move(enabled))
{
}

void AutoCapitals::watch(QLineEdit* editor)
{
    editor->installEventFilter(this);
}

bool AutoCapitals::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    // While the capital is being re-sent, resending_ lets it reach the editor unfiltered.
    if (!editor || event->type() != QEvent::KeyPress || resending_ || !enabled_())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Only a single typed lower-case character qualifies, so shifted letters, control keys and
    // multi-character input pass through unchanged.
    if (typed.size() != 1 || !typed.front().isLower())
        return false;
    // When the whole text is selected, the key replaces everything, so the rules are told to treat
    // it as a fresh start.
    const bool wholeSelected =
        editor->hasSelectedText() && editor->selectedText() == editor->text();
    if (!OwnerRules::capitalizes(fromQString(editor->text()), wholeSelected))
        return false;
    // The capital keeps the original key code and modifiers. Returning true drops the lower-case
    // original.
    QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper());
    resending_ = true;
    QCoreApplication::sendEvent(editor, &capital);
    resending_ = false;
    return true;
}

}  // namespace vardel
