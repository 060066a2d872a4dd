#pragma once
// The string grid of the original form library: a table of text cells addressed
// as (column, row), read-only for the user. A fixed top row (at most one) stays
// in place when the grid scrolls and is addressed as row 0.
#include <QTableWidget>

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

} // namespace platform
