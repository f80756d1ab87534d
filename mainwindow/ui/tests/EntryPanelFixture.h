#pragma once

#include "DbCheckBox.h"
#include "DbLineEdit.h"
#include "ShowPanel1.h"
#include "TMainForm.h"
#include "Tdmod.h"

#include "ActivatingDialogs.h"
#include "DataModuleFixture.h"
#include "ProgramSettings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace vardel {

// The main window on an open show offering agility on day 1 trial 1, obedience with Grad Novice
// on day 1 trial 1, rally on day 2 trial 1, family obedience on day 1 trial 2 and weight pull
// on day 1.
class EntryPanelFixture : public testing::DataModuleFixture {
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        dmod->preferences.armbands = "INPUTAUTOMATIC";
        form = std::make_unique<TMainForm>(*dmod);
        TTzDbf& dates = dmod->ShowDates;
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", 38);
        dates.PutFieldText("show_date", "03/07/2025");
        for (const char* flag : {"d1t1ag", "d1t1ob", "d1t1gn", "d2t1ro", "d1t2fo", "d1wp"})
            dates.PutFieldBool(flag, true);
        dates.AppendRec();
        appendRow(
            dmod->Owners,
            {{"owner_id", "00007"}, {"first", "Ann"}, {"last", "Smith"}, {"city", "Springfield"}});
        appendRow(dmod->Dogs, {{"reg", "LP500-1"},
                               {"dog", "Known Dog"},
                               {"owner_id", "00007"},
                               {"first", "Ann"},
                               {"last", "Smith"},
                               {"ht", "18"}});
        std::filesystem::path file = root / "shows" / "QRB-00038-03-07-2025.dbf";
        dmod->Show.CopyStruTo(file.string());
        scripted.answerPath(file);
        form->FileOpen();
        panel = form->entryPanel();
        panel->setOwnerEditWindow([](bool, const std::string&) { return false; });
        scripted.clear();
    }
    void TearDown() override
    {
        form.reset();
        setDialogs(&scripted);
        DataModuleFixture::TearDown();
    }
    // Shows the main window, active, with dialogs that deactivate and activate it as real ones do.
    void showActive()
    {
        activating.below = form.get();
        setDialogs(&activating);
        form->show();
        // The offscreen screen is small; the tool bar must not fold its buttons away.
        form->resize(1200, 900);
        form->activateWindow();
        QApplication::processEvents();
    }
    // Written to the settings file so that activating the window again keeps them.
    void setKeys(bool enterAsTab, bool pgdnAsSave, bool autoCaps)
    {
        ProgramSettings settings(dmod->folders().root());
        settings.setEnterAsTab(enterAsTab);
        settings.setPgdnAsSave(pgdnAsSave);
        settings.setAutoCaps(autoCaps);
        dmod->preferences.load(settings);
    }
    void focus(const char* name)
    {
        auto* widget = qobject_cast<QWidget*>(form->findChild<QObject*>(QString::fromLatin1(name)));
        ASSERT_NE(widget, nullptr) << name;
        widget->setFocus();
        QApplication::processEvents();
    }
    bool focused(const char* name) const
    {
        QWidget* widget = QApplication::focusWidget();
        return widget && widget->objectName() == QLatin1String(name);
    }
    static void press(QObject* target, int key, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &up);
    }
    static void type(QObject* target, const QString& text)
    {
        // Qt's key codes of letters are their capitals; of ASCII marks, the mark itself.
        for (QChar c : text)
            press(target, c.toUpper().unicode(), QString(c));
    }
    void pressKey(int key) { press(QApplication::focusWidget(), key); }

    template <typename T>
    T* get(const char* name)
    {
        return panel->control<T>(name);
    }
    bool enabled(const char* name) { return form->button(name)->isEnabled(); }
    void typeInto(const char* name, const QString& text)
    {
        auto* edit = get<DbLineEdit>(name);
        edit->setText(text);
        emit edit->textEdited(text);
    }
    void addEntry(const QString& reg, const char* flag)
    {
        form->AddButtonClick();
        typeInto("TzRegEdit", reg);
        panel->TzRegEditExit();
        get<DbCheckBox>(flag)->click();
        form->SaveButtonClick();
    }

    ActivatingDialogs activating;
    std::unique_ptr<TMainForm> form;
    ShowPanel1* panel = nullptr;
};

}  // namespace vardel
