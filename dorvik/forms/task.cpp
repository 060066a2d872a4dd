/*
 * Builds the lab 2 task window and works out the program's duration in cycles from N, the
 * complexity formula and the data structure's class. The constructor stacks five frames inside
 * Bevel6, top to bottom. The two fields check their text on exit and store N and the parsed
 * formula in the shared Unit14. Button1Click reads N again, parses the formula again, takes
 * DataCoef from the checked button and writes the result of CalcTaskCycles into Label4. Closing
 * the window shows Form07 again.
 */
#include "dorvik/forms/task.h"

#include "dorvik/forms/fields.h"
#include "dorvik/forms/lab2_look.h"
#include "dorvik/forms/lab2_menu.h"
#include "platform/fixed_text.h"
#include "platform/gradient.h"
#include "platform/numeric.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dorvik {

// This one state is shared with the other task windows. Edit1Exit and Button1Click write its
// InputCount, and ParseComplexity fills it from the formula text.
TaskParserState Unit14;
TForm14* Form14 = nullptr;

namespace {
// Every wrapped caption gets the same fixed width, so the fields pushed to the right by the
// stretch line up in one column.
constexpr int kTextWidth = 440;   // the wrapped captions

// A frame of its own around a wrapped caption with its input field on the right.
QFrame* FieldFrame(QWidget* parent, QLabel*& label, const QString& caption, platform::CheckedEdit*& edit,
                   int maxLength, const QString& text) {
    // lab2::Bevel hands back the frame's own layout here, and the caption row goes into it.
    QBoxLayout* inner = nullptr;
    QFrame* bevel = lab2::Bevel(parent, inner);
    auto* row = new QHBoxLayout();
    label = lab2::Caption(bevel, caption, true);
    label->setFixedWidth(kTextWidth);
    edit = lab2::Field(bevel, maxLength, text);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(edit, 0, Qt::AlignVCenter);
    inner->addLayout(row);
    return bevel;
}
} // namespace

TForm14::TForm14()
    : platform::Form(QStringLiteral("ОЦЕНКА   ПРОГРАММНОГО ОБЕСПЕЧЕНИЯ"), platform::kDialogStyles) {
    QBoxLayout* outer = nullptr;
    Image1 = lab2::Background(this, outer);
    QBoxLayout* all = nullptr;
    Bevel6 = lab2::Bevel(this, all);
    outer->addWidget(Bevel6);
    all->setSpacing(8);

    // In the order of the window, which is also the order of the Tab key.
    CreateFields();
    // Bevel1 and Bevel2 stay null until CreateFields has run just above.
    all->addWidget(Bevel1);
    all->addWidget(Bevel2);
    all->addWidget(CreateStructureFrame());
    all->addWidget(CreateResultsFrame());
    all->addWidget(CreateButtonFrame());

    FitToLayout(outer, {.background = Image1});
}

void TForm14::CreateFields() {
    // Edit1 takes at most three characters and starts at 40. Edit2 takes at most eight and starts
    // at 10*n.
    Bevel1 = FieldFrame(Bevel6, Label1,
                        QStringLiteral("Введите    число    независимых    входных    переменных N    для     "
                                       "создаваемого     программного     обеспечения:"),
                        Edit1, 3, QStringLiteral("40"));
    Bevel2 = FieldFrame(Bevel6, Label2,
                        QStringLiteral("Сложность алгоритма обработки данных объема N , пример: 10*N**5, 2*N,  где (* "
                                       "- умножение, ** - возведение в степень):"),
                        Edit2, 8, QStringLiteral("10*n"));
    // Each field gets its key filter and its Exit handler. Edit2's true or false result is ignored
    // here.
    WireField(Edit1, IntegerFilter, [this](platform::CheckedEdit&) { Edit1Exit(); });
    WireField(Edit2, FormulaFilter, [this](platform::CheckedEdit&) { Edit2Exit(); });
}

QFrame* TForm14::CreateStructureFrame() {
    QBoxLayout* structure = nullptr;
    Bevel3 = lab2::Bevel(Bevel6, structure);
    Label6 = lab2::Heading(Bevel3, QStringLiteral("УКАЖИТЕ  ОЦЕНКУ  СЛОЖНОСТИ  СТРУКТУРЫ  ДАННЫХ"));
    structure->addWidget(Label6);
    RadioButton1 = new QRadioButton(QStringLiteral("Низкая сложность - используются обычные переменные"), Bevel3);
    RadioButton2 = new QRadioButton(QStringLiteral("Средняя сложность - структура типа реляционной базы данных"), Bevel3);
    RadioButton3 = new QRadioButton(QStringLiteral("Высокая сложность - иерархическая структура баз данных"), Bevel3);
    // With the low class checked from the start, one of the three sibling radio buttons is always
    // checked, so Button1Click always finds a class.
    RadioButton1->setChecked(true);
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) structure->addWidget(button);
    return Bevel3;
}

QFrame* TForm14::CreateResultsFrame() {
    QBoxLayout* results = nullptr;
    Bevel4 = lab2::Bevel(Bevel6, results);
    Label5 = lab2::Heading(Bevel4, QStringLiteral("РЕЗУЛЬТАТЫ  РАСЧЕТОВ"));
    results->addWidget(Label5);
    auto* resultRow = new QHBoxLayout();
    Label3 = lab2::Caption(Bevel4,
                           QStringLiteral("Длительность  выполнения  программы,  определяемая числом циклов "
                                          "выполнения команд программы, циклов:"),
                           true);
    // The caption is 80 narrower than the others (360), which leaves room for the
    // sixteen-character value label beside it.
    Label3->setFixedWidth(kTextWidth - 80);
    // Room for every digit of the longest duration at precision 16.
    Label4 = lab2::ValueLabel(Bevel4, QStringLiteral("0000000000000000"));
    resultRow->addWidget(Label3);
    resultRow->addStretch();
    resultRow->addWidget(Label4, 0, Qt::AlignVCenter);
    results->addLayout(resultRow);
    return Bevel4;
}

QFrame* TForm14::CreateButtonFrame() {
    QBoxLayout* buttons = nullptr;
    Bevel5 = lab2::Bevel(Bevel6, buttons);
    Button1 = new QPushButton(QStringLiteral("Расчет"), Bevel5);
    Button2 = new QPushButton(QStringLiteral("Возврат в главное меню"), Bevel5);
    buttons->addLayout(platform::ButtonRow({Button1, Button2}, lab2::kButtonRow));
    platform::OnClick(Button1, [this] { Button1Click(); });
    platform::OnClick(Button2, [this] { Button2Click(); });
    return Bevel5;
}

void TForm14::Alarm(platform::CheckedEdit* field) { RefuseValue(*field); }

void TForm14::Edit1Exit() {
    if (Edit1->text().isEmpty()) return Alarm(Edit1);
    const int32_t n = platform::StrToInt(Edit1->text());
    // Both an empty text and 0 are refused. A refused value leaves Unit14.InputCount as it was,
    // and any nonzero number that reaches this line is stored.
    if (n == 0) return Alarm(Edit1);
    Unit14.InputCount = n;
}

bool TForm14::Edit2Exit() {
    if (ParseComplexity(Unit14, Edit2->text())) return true;
    Alarm(Edit2);
    return false;
}

void TForm14::Button1Click() {
    // The step counts as done once a calculation is asked for, whatever follows.
    if (Form07) Form07->TaskDone = 1;
    // The N of this window, not the one another window's field left behind.
    Unit14.InputCount = platform::StrToInt(Edit1->text());
    // A refused formula stops the calculation here, so TaskCycles and Label4 keep their last
    // values.
    if (!Edit2Exit()) return;
    // The three classes map to DataCoefOf(0), (1) and (2).
    if (RadioButton1->isChecked()) DataCoef = DataCoefOf(0);
    else if (RadioButton2->isChecked()) DataCoef = DataCoefOf(1);
    else if (RadioButton3->isChecked()) DataCoef = DataCoefOf(2);
    TaskCycles = CalcTaskCycles(Unit14.InputCount, Unit14.ComplexityValue).Cycles;
    // The result is shown as a whole number at precision 16.
    Label4->setText(platform::FixedText(TaskCycles, 16, 0));
    // The focus goes back to N, ready for the next entry.
    Edit1->setFocus();
}

void TForm14::Button2Click() { Close(); }

void TForm14::FormShow() { Edit1->setFocus(); }

void TForm14::FormClose() {
    // Form07 is only shown again if it exists.
    if (Form07) Form07->MakeVisible();
}

} // namespace dorvik
