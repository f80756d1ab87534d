#pragma once

#include "PreferencesValues.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vardel {

class ProgramSettings;
class Tdmod;

// "Default Settings - Preferences": club and secretary information, data entry preferences,
// armband numbering, the slips' comment line and the high combined classes.
class TDefaultsForm : public QDialog {
    Q_OBJECT

public:
    TDefaultsForm(Tdmod& dmod, QWidget* parent = nullptr);
    ~TDefaultsForm() override;

    void FormActivate();
    // False when the settings file could not be written (the user was told).
    bool ApplyButton1Click();
    void OkayBtnClick();
    void Button1Click();  // "Reset Default"

    QPushButton* applyButton() const { return apply_; }
    QLineEdit* editor(const QString& objectName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* clubPage();
    QWidget* secretaryPage();
    QWidget* dataEntryPage();
    QWidget* armbandsPage();
    QWidget* slipsPage();
    QWidget* hiCombinedPage();
    QLineEdit* addEditor(QFormLayout* form, const char* caption, const char* name, int maxLength);
    QButtonGroup* addRadioGroup(QWidget* page, const char* title, const char* name,
                                const QStringList& items);
    PreferencesValues values() const;
    void showValues(const PreferencesValues& values);
    void changed();

    Tdmod& dmod_;
    std::unique_ptr<ProgramSettings> settings_;
    QTabWidget* pages_ = nullptr;
    QPushButton* apply_ = nullptr;
    QCheckBox* enterAsTab_ = nullptr;
    QCheckBox* pgdnAsSave_ = nullptr;
    QCheckBox* autoCaps_ = nullptr;
    QCheckBox* useCallName_ = nullptr;
    QButtonGroup* creation_ = nullptr;
    QButtonGroup* digits_ = nullptr;
    QButtonGroup* obedience_ = nullptr;
    QButtonGroup* agility_ = nullptr;
    QPlainTextEdit* comment_ = nullptr;
    bool loading_ = false;
    std::string loadedPhone_;
};

}  // namespace vardel
