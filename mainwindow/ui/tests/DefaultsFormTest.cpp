#include "ProgramSettings.h"
#include "TDefaultsForm.h"
#include "Tdmod.h"

#include "DataModuleFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vardel {
namespace {

using DefaultsFormTest = testing::DataModuleFixture;

QRadioButton* radio(TDefaultsForm& form, const char* group, int index)
{
    return form.findChild<QGroupBox*>(QString::fromLatin1(group))
        ->findChildren<QRadioButton*>()[index];
}

TEST_F(DefaultsFormTest, FreshInstallationShowsDefaultsAndApplyStoresThem)
{
    TDefaultsForm form(*dmod);
    EXPECT_FALSE(form.applyButton()->isEnabled());
    EXPECT_EQ(form.editor(QStringLiteral("ClubName"))->text(), QStringLiteral("Unknown"));
    EXPECT_TRUE(radio(form, "ArmbandCreation", 1)->isChecked());  // "Manual" when nothing is stored
    EXPECT_TRUE(radio(form, "ArmbandNumbers", 0)->isChecked());
    EXPECT_TRUE(radio(form, "ObedClasses", 1)->isChecked());
    EXPECT_EQ(
        form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"))->toPlainText(),
        QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible."));
    EXPECT_EQ(form.editor(QStringLiteral("ArmbandStart"))->text(), QStringLiteral("101"));

    form.editor(QStringLiteral("ClubName"))->setText(QString());
    EXPECT_TRUE(form.applyButton()->isEnabled());
    form.ApplyButton1Click();
    ProgramSettings settings(root);
    EXPECT_EQ(settings.clubName(), "");  // an empty club name is accepted
    EXPECT_EQ(settings.armbands("x"), "Manual");
    EXPECT_EQ(settings.armbandDigits(), 3);
    EXPECT_FALSE(form.applyButton()->isEnabled());
}

TEST_F(DefaultsFormTest, OkayAppliesOnlyAChangeAndUpdatesPreferences)
{
    TDefaultsForm form(*dmod);
    form.editor(QStringLiteral("ArmbandStart"))->setText(QStringLiteral("201"));
    form.findChild<QCheckBox*>(QStringLiteral("EnterCheckBox"))->setChecked(false);
    radio(form, "AgilClasses", 2)->setChecked(true);
    form.OkayBtnClick();
    ProgramSettings settings(root);
    EXPECT_EQ(settings.armbandStart(), "201");
    EXPECT_FALSE(settings.enterAsTab(true));
    EXPECT_EQ(settings.hiCombinedAgility(), "All");
    EXPECT_FALSE(dmod->preferences.enterAsTab);
}

TEST_F(DefaultsFormTest, ResetDefaultRestoresTheCommentLine)
{
    TDefaultsForm form(*dmod);
    auto* comment = form.findChild<QPlainTextEdit*>(QStringLiteral("CommentLine"));
    comment->setPlainText(QString(150, QLatin1Char('x')));
    EXPECT_EQ(comment->toPlainText().size(), 105);
    form.Button1Click();
    EXPECT_EQ(
        comment->toPlainText(),
        QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible."));
    EXPECT_TRUE(form.applyButton()->isEnabled());
}

TEST_F(DefaultsFormTest, PhoneMaskRefusesLetters)
{
    TDefaultsForm form(*dmod);
    QLineEdit* phone = form.editor(QStringLiteral("SecPhone"));
    phone->clear();
    phone->setFocus();
    phone->insert(QStringLiteral("abc5551234567"));
    EXPECT_EQ(phone->text(), QStringLiteral("555-123-4567"));
}

}  // namespace
}  // namespace vardel
