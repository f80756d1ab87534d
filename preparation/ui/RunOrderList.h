#pragma once

#include <QListWidget>

namespace vardel {

// A multi-select list of the running order window. Items are dragged between these lists and
// within one; the list does not move items itself but reports the drop, and the window rebuilds
// the lists from its rules.
class RunOrderList : public QListWidget {
    Q_OBJECT

public:
    explicit RunOrderList(QWidget* parent = nullptr);

    // The row under a drop position; -1 below the last item.
    int rowAt(const QPoint& position) const;

signals:
    // `source` is the list the drag started in; `row` the drop row as rowAt gives it.
    void itemsDropped(RunOrderList* source, int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace vardel
