#include "tivax/forms/lab2_common.h"

#include "tivax/forms/firm_common.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"
#include "platform/numeric.h"
#include "platform/spin_edit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>


namespace tivax {

LabWindow::LabWindow(const QString& caption, int width, int height, const QString& title)
    : platform::Form(caption, platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
    SetClientSize(width, height);
    // At creation, the pictures of the loading window.
    const HeaderStrip header = MakeHeaderStrip(this, width, title);
    Image1 = header.left;
    Image2 = header.middle;
    Image3 = header.right;
    Label1 = header.title;
    CenterOnScreen();
}

InputButtons MakeInputButtons(QWidget* window, int width, int height) {
    InputButtons b;
    b.calculate = new QPushButton(QStringLiteral("Расчитать"), window);
    b.calculate->setGeometry(8, height - 42, 110, 27);
    b.calculateHint = MakeHintButton(window, 124, height - 40);
    b.task = new QPushButton(QStringLiteral("Задание"), window);
    b.task->setGeometry(width - 212, height - 42, 96, 27);
    b.close = new QPushButton(QStringLiteral("Закрыть"), window);
    b.close->setGeometry(width - 108, height - 42, 96, 27);
    return b;
}

void MakeResultRows(QWidget* window, std::initializer_list<ResultRow> rows, int top, int step, int captionWidth) {
    const QFont bold = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true);
    int y = top;
    for (const ResultRow& row : rows) {
        *row.caption = new QLabel(row.text, window);
        (*row.caption)->setGeometry(16, y, captionWidth, 20);
        *row.value = new QLabel(QStringLiteral("0"), window);
        (*row.value)->setGeometry(24 + captionWidth, y, 120, 20);
        (*row.value)->setFont(bold);
        y += step;
    }
}

QLabel* MakeBullet(QWidget* parent, int x, int y) {
    auto* bullet = new QLabel(parent);
    bullet->setGeometry(x, y, 32, 32);
    if (Form3) bullet->setPixmap(Form3->ImageBlue);
    return bullet;
}

platform::SpinEdit* MakeIntSpinEdit(QWidget* parent, double min, double max, double step, double initial, int x,
                                    int y, int w) {
    auto* edit = new platform::SpinEdit(platform::SpinEdit::Kind::Integer, parent);
    edit->SetRange(min, max);
    edit->SetIncrement(step);
    edit->SetValue(initial);
    edit->setGeometry(x, y, w, 24);
    return edit;
}

QTableWidget* MakeStringGrid(QWidget* parent, int columns, int rows, int fixedRows, int rowHeight) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            if (row < fixedRows) item->setBackground(grid->palette().button());
            grid->setItem(row, column, item);
        }
    return grid;
}

QString Cell(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetCell(QTableWidget* grid, int column, int row, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, column)) item->setText(text);
    else grid->setItem(row, column, new QTableWidgetItem(text));
}

void ShowLab2Variant() {
    ShowQuickHint(platform::WrapAdd(platform::StrToInt(Student().Get(StudentField::Var)), 42));
}

void ReturnToGuide() {
    if (AutoGuide) Form1->N12Click();
}

} // namespace tivax
