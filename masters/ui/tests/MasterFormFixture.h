/*
 * Prepares a started data module with three owners and two dogs for form tests, and sends key
 * presses to widgets. SetUp turns off the enter-as-tab, page-down-as-save and automatic-capitals
 * preferences, so each test begins from plain key handling and sets any preference it needs
 * itself.
 */
#pragma once

#include "DataModuleFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vardel::testing {

// A started data module with three owners and two dogs.
class MasterFormFixture : public DataModuleFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the owner and dog tables exist before rows are appended to
        // them.
        DataModuleFixture::SetUp();
        dmod->preferences.enterAsTab = false;
        dmod->preferences.pgdnAsSave = false;
        dmod->preferences.autoCaps = false;
        // Rows are appended in this order, so Smith is owner record 1, Adams 2 and Jones 3.
        appendRow(dmod->Owners, {{"owner_id", "00041"},
                                 {"first", "John"},
                                 {"last", "Smith"},
                                 {"address", "12 Elm St"},
                                 {"city", "Dayton"},
                                 {"state", "OH"},
                                 {"zip", "45402"},
                                 {"country", "USA"},
                                 {"phone", "937-555-0101"},
                                 {"email", "js@example.com"}});
        appendRow(dmod->Owners, {{"owner_id", "00007"},
                                 {"first", "Mary"},
                                 {"last", "Adams"},
                                 {"zip", "10001"},
                                 {"email", "ma@example.com"},
                                 {"phone", "212-555-0199"}});
        appendRow(dmod->Owners, {{"owner_id", "00012"},
                                 {"first", "Ann"},
                                 {"last", "Jones"},
                                 {"zip", "60601"},
                                 {"email", "aj@example.com"}});
        appendRow(dmod->Dogs, {{"reg", "QR100"},
                               {"dog", "Rex Of Elm"},
                               {"breed", "Boxer"},
                               {"owner_id", "00041"},
                               {"first", "John"},
                               {"last", "Smith"}});
        // The second dog's owner id matches none of the three owners.
        appendRow(dmod->Dogs, {{"reg", "QR200"},
                               {"dog", "Bella"},
                               {"breed", "Beagle"},
                               {"owner_id", "00099"},
                               {"first", "Nobody"},
                               {"last", "Known"}});
    }

    // Types the text into the widget, one key press per character.
    static void type(QWidget* widget, const QString& text)
    {
        for (QChar ch : text) {
            // Letters are sent with the upper-case key code, as Qt uses one key code per letter;
            // the event text keeps the character's actual case, so "oh" reaches the widget as
            // lower case.
            const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
        }
    }

    // Sends a key press with no text, for keys such as Page Down and Escape that act as commands.
    static void press(QWidget* widget, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

}  // namespace vardel::testing
