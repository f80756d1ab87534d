#pragma once

#include "ActivatingDialogs.h"
#include "BookFixture.h"

#include <initializer_list>
#include <string>

namespace vardel::testing {

// Dialogs that deactivate the window below while they are open, the preview too.
class PreviewingDialogs : public ActivatingDialogs {
public:
    void previewReport(const ReportDocument& document) override
    {
        cycle();
        ScriptedDialogs::previewReport(document);
    }
};

// Show 38 (Saturday 03/07/2026) with the sections offered as each test says, its running order
// and entries added by the test, and dialogs that behave as the desktop's do.
class ReportWindowFixture : public BookFixture {
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        setDialogs(&shown);
        dmod->openRunOrder(38);
    }
    void TearDown() override
    {
        setDialogs(&scripted);
        BookFixture::TearDown();
    }

    // The show's days and offered flags, only these.
    void offer(int days, std::initializer_list<const char*> flags)
    {
        TTzDbf& dates = dmod->ShowDates;
        dates.First();
        dates.Edit();
        dates.PutFieldInteger("num_days", days);
        for (const char* section : {"ag", "ob", "ro", "fo"})
            for (const char* dayTrial : {"d1t1", "d1t2", "d2t1", "d2t2"})
                dates.PutFieldBool(std::string(dayTrial) + section, false);
        for (const char* flag : flags)
            dates.PutFieldBool(flag, true);
        dates.Post();
    }
    // A running order row.
    void addClass(const char* dayTrial, const char* section, const char* name, const char* division,
                  const char* dbKey, const char* ring = "1")
    {
        appendRow(dmod->RunOrder, {{"day_num", std::string(1, dayTrial[0])},
                                   {"trial_num", std::string(1, dayTrial[1])},
                                   {"section", section},
                                   {"classname", name},
                                   {"div", division},
                                   {"db_key", dbKey},
                                   {"ring", ring}});
    }

    PreviewingDialogs shown;
};

}  // namespace vardel::testing
