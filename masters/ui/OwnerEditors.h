#pragma once

#include <QList>

class QFormLayout;
class QLabel;
class QWidget;

namespace vardel {

class AutoCapitals;
class DataSource;
class DbLabel;
class DbLineEdit;

// The owner editors shared by the owners window and the owner information dialog, each limited
// to its field's width; the phones take the phone mask, the zip code capitals.
struct OwnerEditors {
    DbLineEdit* ownerId = nullptr;
    DbLineEdit* first = nullptr;
    DbLineEdit* last = nullptr;
    DbLineEdit* address = nullptr;
    DbLineEdit* city = nullptr;
    DbLineEdit* state = nullptr;
    DbLineEdit* zip = nullptr;
    DbLineEdit* country = nullptr;
    DbLineEdit* phone = nullptr;
    DbLineEdit* cellphone = nullptr;
    DbLineEdit* email = nullptr;
    DbLineEdit* notes = nullptr;  // owners window only
    DbLabel* lastdate = nullptr;  // owners window only

    // Builds the editors on `panel` with their captions; `full` adds notes and the date.
    static OwnerEditors build(QWidget* panel, DataSource* source, bool full);
    // Every text editor, for the deleted display.
    QList<QWidget*> textEditors() const;
    // The editors with automatic capitals.
    void watchCapitals(AutoCapitals& capitals) const;
};

}  // namespace vardel
