#pragma once

#include "EditMask.h"
#include "FieldLink.h"

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace vardel {

// A date editor bound to a date field: month/day/year typed into a mask, or picked from a
// calendar that drops down from the button at its right end. An empty date shows blank and may
// be stored; a date typed in part is stored once it is complete and valid.
class DbDateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DbDateEdit(QWidget* parent = nullptr);

    void bind(DataSource* source, const std::string& fieldName);
    DataSource* dataSource() const { return link_.source(); }
    const std::string& fieldName() const { return link_.fieldName(); }

    // The date the editor shows; empty when blank or not a valid date.
    DbfDate date() const;
    bool blank() const;
    bool hasValidDate() const { return !date().isEmpty(); }

    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }
    // What a click on a day of the calendar does.
    void pickDate(const QDate& date);

    void refresh();

private:
    void onTextEdited();
    void write(DbfDate value);

    FieldLink link_;
    EditMask mask_;
    QCalendarWidget* calendar_;
};

}  // namespace vardel
