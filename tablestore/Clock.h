#pragma once

#include "DbfDate.h"

namespace vardel {

// Today's date as the table store writes it into headers and DATE() returns it. Tests fix it.
class Clock {
public:
    static DbfDate today();
    // A non-empty date fixes today; the empty date returns to the system clock.
    static void setToday(DbfDate fixed);
};

}  // namespace vardel
