/*
 * Returns a process-wide fixed date when one is set, and otherwise today's local date from the
 * system clock.
 */
#include "Clock.h"

#include <ctime>

namespace vardel {

namespace {
DbfDate g_fixed;
}

DbfDate Clock::today()
{
    if (!g_fixed.isEmpty())
        return g_fixed;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DbfDate::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void Clock::setToday(DbfDate fixed)
{
    g_fixed = fixed;
}

}  // namespace vardel
