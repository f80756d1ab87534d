#pragma once

#include "DataModuleFixture.h"
#include "Tdmod.h"

#include <initializer_list>
#include <string>

namespace vardel::testing {

// A started data module whose show dates table holds show 38 (from Saturday 03/08/2025),
// current and positioned on.
class PreparationFixture : public DataModuleFixture {
protected:
    void addShow(int days, std::initializer_list<const char*> flags)
    {
        TTzDbf& dates = dmod->ShowDates;
        dates.ClearRecord();
        dates.PutFieldInteger("show_num", 38);
        dates.PutFieldInteger("num_days", days);
        dates.PutFieldText("show_date", "03/08/2025");
        dates.PutFieldText("location", "Fairgrounds");
        for (const char* flag : flags)
            dates.PutFieldBool(flag, true);
        dates.AppendRec();
        dmod->currentShowNumber = 38;
    }

    // Turns the offered-section flags of the show's row on or off.
    void setFlags(std::initializer_list<const char*> flags, bool on)
    {
        TTzDbf& dates = dmod->ShowDates;
        dates.SetOrderToTag("SHOWNUM");
        ASSERT_TRUE(dates.Find("   38"));
        dates.Edit();
        for (const char* flag : flags)
            dates.PutFieldBool(flag, on);
        dates.Post();
    }

    // The texts of one field of every running order row, in record order.
    std::vector<std::string> runOrderColumn(const std::string& field)
    {
        std::vector<std::string> texts;
        TTzDbf& order = dmod->RunOrder;
        order.SetOrderToTag("");
        for (order.First(); !order.Eof(); order.Next())
            texts.push_back(order.GetFieldString(field));
        return texts;
    }
};

}  // namespace vardel::testing
