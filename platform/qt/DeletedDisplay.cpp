/*
 * Marks a record window when its source's current record is flagged deleted, by changing the label
 * text, the button caption and the editors' base colour. The constructor saves the button caption
 * and each editor's palette as the normal look. follow() points two signal connections at
 * update(), which works out whether the record is deleted and hands that to show(), and show()
 * restores or tints from the saved copies.
 */
#include "DeletedDisplay.h"

#include "ColourValue.h"
#include "DataSource.h"

#include <QAbstractButton>
#include <QLabel>

namespace vardel {

const QColor DeletedDisplay::kDeletedColour = colourFromValue(12695295);

DeletedDisplay::DeletedDisplay(QLabel* label, QAbstractButton* deleteButton,
                               QList<QWidget*> editors, QObject* parent)
    : QObject(parent), label_(label), button_(deleteButton)
{
    // With no button the saved caption stays empty, and show() skips the button anyway.
    if (deleteButton)
        normalCaption_ = deleteButton->text();
    // editors_ and normalPalettes_ grow together, so index i of one always matches index i of the
    // other. show() relies on that pairing, and every editor passed in here must be non-null
    // because palette() is called on it.
    for (QWidget* editor : editors) {
        editors_ << editor;
        normalPalettes_ << editor->palette();
    }
}

void DeletedDisplay::follow(DataSource* source)
{
    // Cuts the links to the previously followed source, so it no longer drives update().
    for (const auto& connection : connections_)
        disconnect(connection);
    source_ = source;
    if (source) {
        connections_[0] =
            connect(source, &DataSource::recordChanged, this, &DeletedDisplay::update);
        connections_[1] = connect(source, &DataSource::stateChanged, this, &DeletedDisplay::update);
    }
    // Runs for a null source too, which puts the normal look back.
    update();
}

void DeletedDisplay::update()
{
    TTzDbf* table = source_ ? source_->table() : nullptr;
    // The table is dereferenced only once the source is known and active, and a record number of 0
    // is never shown as deleted.
    show(source_ && source_->active() && table->RecNo() != 0 && table->Deleted());
}

void DeletedDisplay::show(bool deleted)
{
    if (label_)
        label_->setText(deleted ? "DELETED" : "");
    if (button_)
        button_->setText(deleted ? "UnDelete" : normalCaption_);
    for (qsizetype i = 0; i < editors_.size(); ++i) {
        if (!editors_[i])
            continue;
        // Starts from the saved palette each time, so clearing the mark restores the exact
        // original colours.
        QPalette palette = normalPalettes_[i];
        if (deleted)
            palette.setColor(QPalette::Base, kDeletedColour);
        editors_[i]->setPalette(palette);
    }
}

}  // namespace vardel
