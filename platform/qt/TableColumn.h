#pragma once

#include <QColor>
#include <qnamespace.h>

#include <string>

namespace vardel {

// One column of a grid over a table.
struct TableColumn {
    std::string field;
    std::string title;  // empty: the field name
    int width = 0;      // pixels; 0: from the field's width
    Qt::Alignment alignment = Qt::AlignLeft;
    bool readOnly = false;

    bool operator==(const TableColumn&) const = default;
};

// Colours of one grid row; an invalid colour leaves the grid's own.
struct RowColours {
    QColor background;
    QColor foreground;
};

}  // namespace vardel
