#pragma once

#include "DbfDate.h"

#include <QDate>

namespace vardel {

// The one crossing between the program's dates and Qt's. An empty date becomes an invalid QDate,
// and an invalid QDate the empty date.
inline QDate toQDate(DbfDate date)
{
    return date.isEmpty() ? QDate() : QDate(date.year(), date.month(), date.day());
}
inline DbfDate fromQDate(const QDate& date)
{
    return date.isValid() ? DbfDate::fromYmd(date.year(), date.month(), date.day()) : DbfDate();
}

}  // namespace vardel
