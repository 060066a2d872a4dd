#pragma once
// Pieces the lab-2 windows share: the bullets before the inputs, the integer
// spin edits, the string grids of the result windows, the variant task and the
// guide's return.
#include "platform/form.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace platform {
class SpinEdit;
}

namespace tivax {

// A lab-2 window: on top of the others, without border icons, of a fixed
// size, with the header strip and its title.
class LabWindow : public platform::Form {
    Q_OBJECT
public:
    LabWindow(const QString& caption, int width, int height, const QString& title);

    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Label1 = nullptr;
};

// The bottom row of an input window: "Расчитать" with its "?", "Задание" and
// "Закрыть".
struct InputButtons {
    QPushButton* calculate = nullptr;
    QToolButton* calculateHint = nullptr;
    QPushButton* task = nullptr;
    QPushButton* close = nullptr;
};
InputButtons MakeInputButtons(QWidget* window, int width, int height);

// Result rows: each caption with its value label beside it, which reads "0"
// until the window is first shown.
struct ResultRow {
    QLabel** caption;
    QLabel** value;
    QString text;
};
void MakeResultRows(QWidget* window, std::initializer_list<ResultRow> rows, int top, int step, int captionWidth);

// The blue bullet before an input, from the loading window's pictures.
QLabel* MakeBullet(QWidget* parent, int x, int y);

// An integer spin edit with its range, step and initial value.
platform::SpinEdit* MakeIntSpinEdit(QWidget* parent, double min, double max, double step, double initial, int x,
                                    int y, int w = 80);

// A read-only string grid with grid lines, without headers and selection;
// a fixed top row is drawn in the colour of the fixed cells.
QTableWidget* MakeStringGrid(QWidget* parent, int columns, int rows, int fixedRows, int rowHeight);
QString Cell(const QTableWidget* grid, int column, int row);
void SetCell(QTableWidget* grid, int column, int row, const QString& text);

// "Задание": the student's lab-2 variant task.
void ShowLab2Variant();

// "Закрыть" of the task and memory input windows: the guide returns at its
// first step when it loads automatically.
void ReturnToGuide();

// Puts a value back when it goes out of scope, also when a calculation that
// tried other values failed.
template <class T>
class KeepValue {
public:
    explicit KeepValue(T& value) : value_(value), saved_(value) {}
    ~KeepValue() { value_ = std::move(saved_); }
    KeepValue(const KeepValue&) = delete;
    KeepValue& operator=(const KeepValue&) = delete;

private:
    T& value_;
    T saved_;
};

} // namespace tivax
