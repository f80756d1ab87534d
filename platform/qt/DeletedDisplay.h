#pragma once

#include "DataSource.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <array>

class QAbstractButton;
class QLabel;

namespace vardel {

// How a record window shows a record marked deleted: the label reads "DELETED", the delete
// button is captioned "UnDelete" and every text editor turns light pink; on any other record
// the label is empty and the button and editors look as they did.
class DeletedDisplay : public QObject {
    Q_OBJECT

public:
    // The colour value 12695295 (red 255, green 182, blue 193).
    static const QColor kDeletedColour;

    // The button's caption and the editors' colours as they are now count as normal.
    DeletedDisplay(QLabel* label, QAbstractButton* deleteButton, QList<QWidget*> editors,
                   QObject* parent = nullptr);

    // Shows the current record of the source after every move and state change.
    void follow(DataSource* source);
    void show(bool deleted);
    // Shows the current record of the followed source.
    void update();

private:
    QPointer<QLabel> label_;
    QPointer<QAbstractButton> button_;
    QString normalCaption_;
    QList<QPointer<QWidget>> editors_;
    QList<QPalette> normalPalettes_;
    QPointer<DataSource> source_;
    std::array<QMetaObject::Connection, 2> connections_;
};

}  // namespace vardel
