/*
 * Implements StringGrid as a QTableWidget whose fixed top row, if any, is held in the horizontal
 * header's items, so that row 0 stays put while the table rows scroll; every other grid row r is
 * table row r - 1. Alongside it, FitColumns sizes a view's columns to their drawn texts, and
 * FitGridToColumns then sizes the view from the column widths already set, so it is called after
 * the columns are fitted.
 */
#include "platform/string_grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace platform {

// Any fixedRows above zero counts as one, and that row lives in the header, not the table: (5, 10,
// 2) gives 9 table rows, fixedRows_ = 1 and RowCount() = 10.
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
    // No edit trigger opens an editor, which keeps the grid read-only for the user while SetCell
    // still writes.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Columns are fitted to their texts; should one still be too narrow, the
    // text is cut, not replaced by an ellipsis.
    setTextElideMode(Qt::ElideNone);
    // With the corner button disabled, a click in the corner does not select the whole table.
    setCornerButtonEnabled(false);
}

// Out-of-range addresses give null. With a fixed row, grid row 0 maps to the header item and row r
// to table row r - 1. A table cell never written has no item, so it gives null too.
QTableWidgetItem* StringGrid::Item(int col, int row) const {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return nullptr;
    if (row < fixedRows_) return horizontalHeaderItem(col);
    return item(row - fixedRows_, col);
}

QString StringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* it = Item(col, row);
    return it ? it->text() : QString();
}

// An address outside the grid is ignored without error; an existing item keeps its settings and
// only gets the new text.
void StringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= columnCount() || row < 0 || row >= RowCount()) return;
    if (QTableWidgetItem* it = Item(col, row)) {
        it->setText(text);
        return;
    }
    // Here the cell had no item yet, so one is created and the grid takes it over.
    if (row < fixedRows_) setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    else setItem(row - fixedRows_, col, new QTableWidgetItem(text));
}

// Widths beyond the column count are dropped, and columns after the last width keep theirs.
void StringGrid::SetColWidths(std::initializer_list<int> widths) {
    int col = 0;
    for (int w : widths) {
        if (col >= columnCount()) break;
        setColumnWidth(col++, w);
    }
}

void StringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    // The header is as tall as a row, so the fixed row looks like the rows below it.
    horizontalHeader()->setFixedHeight(height);
}

namespace {

// The width a cell's text needs as the grid draws it: the delegate's size
// hint holds the style's margins on both sides of the text.
int CellWidthHint(const QTableView* grid, const QModelIndex& index) {
    // The option is filled from the grid, with its font and elide mode, so the delegate measures
    // the text the way the grid paints it.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.textElideMode = grid->textElideMode();
    return grid->itemDelegateForIndex(index)->sizeHint(option, index).width();
}

} // namespace

int FitColumns(QTableView* grid, const QList<int>& least) {
    const QAbstractItemModel* model = grid->model();
    QHeaderView* header = grid->horizontalHeader();
    const int columns = model ? model->columnCount() : 0;
    const int line = grid->showGrid() ? 1 : 0;
    // The header would widen a narrower column to its own least size.
    if (!least.isEmpty())
        header->setMinimumSectionSize(std::min(header->minimumSectionSize(), *std::ranges::min_element(least)));
    // Only columns that have a least width are touched. Without a model, columns is 0 and the loop
    // never reads the model.
    for (int c = 0; c < std::min<int>(columns, least.size()); ++c) {
        int width = least[c];
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            // An empty cell asks for nothing, so a spacer column stays narrow.
            if (!index.data(Qt::DisplayRole).toString().isEmpty())
                width = std::max(width, CellWidthHint(grid, index) + line);
        }
        // The header's hint counts only when the header shows a non-empty text for this column.
        if (!header->isHidden() && !model->headerData(c, Qt::Horizontal).toString().isEmpty())
            width = std::max(width, header->sectionSizeHint(c));
        grid->setColumnWidth(c, width);
    }
    // The header's length is the sum of all section widths.
    return header->length();
}

void FitGridToColumns(QTableView* grid, int maxWidth) {
    const int frame = 2 * grid->frameWidth();
    // The width is the columns, the frame on both sides, the row header if shown, and the vertical
    // bar only when it is always on.
    int needed = grid->horizontalHeader()->length() + frame;
    if (!grid->verticalHeader()->isHidden()) needed += grid->verticalHeader()->width();
    if (grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        needed += grid->verticalScrollBar()->sizeHint().width();
    int height = grid->verticalHeader()->length() + frame;
    if (!grid->horizontalHeader()->isHidden()) height += grid->horizontalHeader()->height();
    // The bar policy is forced either way: with needed 620 and maxWidth 600, the grid is 600 wide
    // and its height grows by the bar's height.
    const bool scrolls = needed > maxWidth;
    grid->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls) height += grid->horizontalScrollBar()->sizeHint().height();
    grid->resize(std::min(needed, maxWidth), height);
}

} // namespace platform
