#include "platform/string_grid.h"

#include <QHeaderView>

namespace platform {

StringGrid::StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent)
    : QTableWidget(rowCount - (fixedRows > 0 ? 1 : 0), colCount, parent), fixedRows_(fixedRows > 0 ? 1 : 0) {
    verticalHeader()->hide();
    if (fixedRows_ == 0) horizontalHeader()->hide();
    // Without items of its own the header would show column numbers.
    else setHorizontalHeaderLabels(QStringList(colCount, QString()));
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // A cell too narrow for its text cuts it off, as the original grid does.
    setTextElideMode(Qt::ElideNone);
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 2px; }"));
    setCornerButtonEnabled(false);
}

QTableWidgetItem* StringGrid::Item(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return nullptr;
    if (row < fixedRows_) return horizontalHeaderItem(col);
    return item(row - fixedRows_, col);
}

QString StringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = Item(col, row);
    return it ? it->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return;
    if (QTableWidgetItem* it = Item(col, row)) {
        it->setText(text);
        return;
    }
    if (row < fixedRows_) setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    else setItem(row - fixedRows_, col, new QTableWidgetItem(text));
}

void StringGrid::SetColWidths(std::initializer_list<int> widths) {
    int col = 0;
    for (int w : widths) {
        if (col >= columnCount()) break;
        setColumnWidth(col++, w);
    }
}

void StringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

} // namespace platform
