#pragma once
// The table in which the result and data windows show their figures: text cells
// addressed as (column, row), read-only for the user. A fixed top row (at most one)
// stays in place when the grid scrolls and is addressed as row 0, so the windows
// count rows as the user sees them, header included.
#include <QList>
#include <QTableWidget>

class QTableView;

namespace platform {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return fixedRows_ + rowCount(); }
    int FixedRows() const { return fixedRows_; }

    // An empty text for a cell never written.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    void SetColWidths(std::initializer_list<int> widths);
    void SetDefaultRowHeight(int height);

private:
    QTableWidgetItem* Item(int col, int row) const;

    int fixedRows_;
};

// Gives each column the width its widest text needs as the grid draws it (the
// text of a header row included), so no digit is cut or elided; least[c] is the
// least width of column c, and a column shrinks back to it when its texts get
// shorter. Columns without a least width keep theirs. Returns the width of all
// columns together.
int FitColumns(QTableView* grid, const QList<int>& least);

// For a grid that shows all its rows: makes it as wide as its columns need, up
// to maxWidth; past that, its horizontal scroll bar shows below the rows, the
// grid growing by the bar's height.
void FitGridToColumns(QTableView* grid, int maxWidth);

} // namespace platform
