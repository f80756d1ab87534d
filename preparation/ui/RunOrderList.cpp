/*
 * A run-order list widget that accepts drags only from RunOrderList widgets, its own included, and
 * never moves rows itself: on a drop it emits itemsDropped with the source list and the drop row,
 * leaving the window to change the lists and refill them.
 */
#include "RunOrderList.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace vardel {

RunOrderList::RunOrderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

int RunOrderList::rowAt(const QPoint& position) const
{
    QModelIndex index = indexAt(position);
    // -1 when no item is under the point, such as below the last row, which the list helpers treat
    // as "put last".
    return index.isValid() ? index.row() : -1;
}

void RunOrderList::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags from any other widget or program are refused on entry and on move, so only run-order
    // items can reach dropEvent.
    if (qobject_cast<RunOrderList*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RunOrderList::dragMoveEvent(QDragMoveEvent* event)
{
    if (qobject_cast<RunOrderList*>(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void RunOrderList::dropEvent(QDropEvent* event)
{
    auto* source = qobject_cast<RunOrderList*>(event->source());
    if (!source) {
        event->ignore();
        return;
    }
    // A copy action keeps the view from removing the dragged rows: the window owns the lists.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit itemsDropped(source, rowAt(event->position().toPoint()));
}

}  // namespace vardel
