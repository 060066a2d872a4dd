/*
 * Builds the main window and handles its menu and tool buttons: file commands on the work, the
 * student's data window, the guide, the report and the help texts. The student's name, group,
 * teacher and variant are kept as the text of four labels, which the constructor registers through
 * SetStudentLabels so that Get and Set read and write them there; the destructor unregisters them.
 * A one-second timer copies StepDone onto the step icons, showing a green icon in place of a blue
 * one once a step is done. New, Open and closing the window first go through SavePrompt, and
 * closing the window ends the program.
 */
#include "tivax/forms/main_window.h"

#include "tivax/forms/about.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/loading.h"
#include "tivax/forms/report_list.h"
#include "tivax/forms/student_data.h"
#include "tivax/forms/text_window.h"
#include "tivax/forms/window_parts.h"
#include "tivax/model/institution.h"
#include "tivax/model/texts_file.h"
#include "tivax/model/work_file.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/guard.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <QToolButton>

namespace tivax {

TForm1* Form1 = nullptr;

namespace {

// Size of the client area below the menu bar; the window itself is made menuHeight taller than
// kClientHeight.
constexpr int kClientWidth = 625;
constexpr int kClientHeight = 425;

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

// A flat tool button of 28 by 28 pixels with a 22-pixel icon, whose hint is shown as its tooltip.
QToolButton* MakeSpeedButton(QWidget* parent, const QString& glyph, const QString& hint, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(glyph));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(hint);
    button->setGeometry(x, y, 28, 28);
    return button;
}

QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h) {
    auto* frame = new QFrame(parent);
    frame->setGeometry(x, y, w, h);
    // White with a 1-pixel border: a plain box frame draws in the text colour.
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x1d, 0x3b, 0x6e));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    // Lowered to the bottom of its siblings, so the labels and buttons placed over the panel draw
    // above its white fill whatever their order of creation.
    frame->lower();
    return frame;
}

} // namespace

TForm1::TForm1()
    : platform::Form(QStringLiteral("ЦЖ лабораторные работы"), platform::FixedSize | platform::NoMaximize) {
    MainMenu1 = new QMenuBar(this);
    N1 = MainMenu1->addMenu(QStringLiteral("Файл"));
    N6 = N1->addAction(QStringLiteral("Новая"));
    N1->addSeparator();
    N7 = N1->addAction(QStringLiteral("Открыть"));
    N8 = N1->addAction(QStringLiteral("Сохранить"));
    N9 = N1->addAction(QStringLiteral("Сохранить как..."));
    N1->addSeparator();
    N4 = N1->addAction(QStringLiteral("Выход"));
    N11 = MainMenu1->addMenu(QStringLiteral("Лабораторная работа"));
    N13 = N11->addAction(QStringLiteral("1. Данные студента"));
    N12 = N11->addAction(QStringLiteral("2. Выполнение лабораторных"));
    N18 = N11->addAction(QStringLiteral("3. Печать отчета"));
    N2 = MainMenu1->addMenu(QStringLiteral("Справка"));
    N17 = N2->addAction(QStringLiteral("Методические указания по курсу ЦЖ"));
    N2->addSeparator();
    N15 = N2->addAction(QStringLiteral("Задание на лабораторную работу 1"));
    N21 = N2->addAction(QStringLiteral("Задание на лабораторную работу 2"));
    N31 = N2->addAction(QStringLiteral("Задание на лабораторную работу 3"));
    N2->addSeparator();
    N3 = N2->addAction(QStringLiteral("О программе"));

    // All widgets below are children of client_, which starts under the menu bar, so their
    // coordinates count from the top of the client area and not from the top of the window.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, kClientWidth, menuHeight);
    client_ = new QWidget(this);
    client_->setGeometry(0, menuHeight, kClientWidth, kClientHeight);
    QWidget* c = client_;

    // Header strip with the course title and the file buttons.
    const parts::HeaderStrip header = parts::MakeHeaderPictures(c, kClientWidth);
    Image2 = header.left;
    Image3 = header.middle;
    Image4 = header.right;
    Label1 = MakeLabel(c, QStringLiteral("Лабораторный комплекс \"%1\"").arg(CourseTitle), 14, 3, 480, 22);
    Label1->setFont(platform::MakeFont(QStringLiteral("Arial"), 10, true, true));
    parts::SetTextColour(Label1, Qt::white);
    SpeedButton1 = MakeSpeedButton(c, QStringLiteral(":/images/btn_new.png"), QStringLiteral("Новая"), 14, 26);
    SpeedButton2 = MakeSpeedButton(c, QStringLiteral(":/images/btn_open.png"), QStringLiteral("Открыть"), 44, 26);
    SpeedButton3 = MakeSpeedButton(c, QStringLiteral(":/images/btn_save.png"), QStringLiteral("Сохранить"), 74, 26);
    SpeedButton4 = MakeSpeedButton(c, QStringLiteral(":/images/btn_saveas.png"), QStringLiteral("Сохранить как..."), 104, 26);

    const QFont bold = platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true);

    // Left panel: the student's data.
    Shape2 = MakePanel(c, 8, 65, 290, 352);
    Label13 = MakeLabel(c, QStringLiteral("Отчет по лабораторным работам"), 18, 73, 270, 18);
    Label13->setFont(bold);
    Label17 = MakeLabel(c, QStringLiteral("Данные студента"), 18, 103, 200, 18);
    Label17->setFont(bold);
    // Opens the same student data window as the menu item.
    SpeedButton6 = MakeSpeedButton(c, QStringLiteral(":/images/btn_person.png"), QStringLiteral("Данные студента"), 262, 98);
    // The caption column fits its longest word, "Преподаватель".
    const int captionW = 100, valueX = 120, valueW = 170;
    Label14 = MakeLabel(c, QStringLiteral("Студент"), 18, 135, captionW, 32);
    sStudent = MakeLabel(c, QString(), valueX, 135, valueW, 32);
    Label15 = MakeLabel(c, QStringLiteral("Группа"), 18, 175, captionW, 18);
    sGroup = MakeLabel(c, QString(), valueX, 175, valueW, 18);
    Label16 = MakeLabel(c, QStringLiteral("Преподаватель"), 18, 203, captionW, 32);
    sPrepod = MakeLabel(c, QString(), valueX, 203, valueW, 32);
    Label20 = MakeLabel(c, QStringLiteral("Вариант"), 18, 243, captionW, 18);
    sVar = MakeLabel(c, QString(), valueX, 243, valueW, 18);
    // The value labels wrap and align to the top, so a long name takes the second line of its
    // 32-pixel-high row instead of being cut off.
    for (QLabel* value : {sStudent, sGroup, sPrepod, sVar}) {
        // What the student typed or a work file held shows as it is, never as markup.
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setFont(bold);
    }
    // Captions align to the top as well, so each caption stays level with the first line of its
    // value.
    for (QLabel* caption : {Label14, Label15, Label16, Label20}) caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SpeedButton7 = MakeSpeedButton(c, QStringLiteral(":/images/btn_printer.png"), QStringLiteral("Печать отчета"), 18, 380);

    // Right panel: the status of the lab steps.
    Shape1 = MakePanel(c, 306, 65, 311, 352);
    Label12 = MakeLabel(c, QStringLiteral("Статистика выполнения лабораторных"), 316, 73, 260, 18);
    Label12->setFont(bold);
    SpeedButton5 = MakeSpeedButton(c, QStringLiteral(":/images/btn_go.png"), QStringLiteral("Выполнение лабораторных"), 582, 68);
    Label2 = MakeLabel(c, QStringLiteral("Лабораторная работа 1"), 316, 97, 280, 16);
    Label3 = MakeLabel(c, QStringLiteral("Лабораторная работа 2"), 316, 181, 280, 16);
    Label4 = MakeLabel(c, QStringLiteral("Лабораторная работа 3"), 316, 335, 280, 16);
    for (QLabel* heading : {Label2, Label3, Label4}) heading->setFont(bold);
    // Index k is one lab step throughout: StepDone[k], its icons, its caption and its row. Lab 1
    // has two steps, lab 2 four and lab 3 one, matching the icon names below.
    const std::array<QString, kStepCount> captions = {
        QStringLiteral("Расчет характеристик процессора"), QStringLiteral("Деловая игра"),
        QStringLiteral("Оценка характеристик задачи"), QStringLiteral("Расчет характеристик процессора"),
        QStringLiteral("Расчет характеристик памяти"), QStringLiteral("Расчет характеристик компьютера"),
        QStringLiteral("Моделирование деятельности компьютерной фирмы")};
    // The larger gaps, from 146 to 198 and from 294 to 352, leave room for the lab 2 and lab 3
    // headings at y 181 and 335.
    const std::array<int, kStepCount> rowY = {114, 146, 198, 230, 262, 294, 352};
    for (int k = 0; k < kStepCount; ++k) {
        // Both icons of a step sit on the same spot and only one of them is visible at a time: the
        // done icon starts hidden, and Timer1Timer switches between them.
        StepIcons[k] = MakeLabel(c, QString(), 322, rowY[k], 32, 32);
        DoneIcons[k] = MakeLabel(c, QString(), 322, rowY[k], 32, 32);
        StepCaptions[k] = MakeLabel(c, captions[k], 362, rowY[k], 248, 32);
        StepCaptions[k]->setWordWrap(true);
        DoneIcons[k]->hide();
    }
    const QList<QString> iconNames = {QStringLiteral("lab1p1"), QStringLiteral("lab1p2"), QStringLiteral("lab2p1"),
                                      QStringLiteral("lab2p2"), QStringLiteral("lab2p3"), QStringLiteral("lab2p4"),
                                      QStringLiteral("lab3p1")};
    for (int k = 0; k < kStepCount; ++k) {
        // For k = 2 the names are "lab2p1", "lab2p1d" and "Label7".
        StepIcons[k]->setObjectName(iconNames[k]);
        DoneIcons[k]->setObjectName(iconNames[k] + QLatin1Char('d'));
        StepCaptions[k]->setObjectName(QStringLiteral("Label%1").arg(5 + k));
    }
    for (QLabel* l : {sStudent, sGroup, sPrepod, sVar}) l->setObjectName(QString());
    sStudent->setObjectName(QStringLiteral("sStudent"));
    sGroup->setObjectName(QStringLiteral("sGroup"));
    sPrepod->setObjectName(QStringLiteral("sPrepod"));
    sVar->setObjectName(QStringLiteral("sVar"));

    SetClientSize(kClientWidth, kClientHeight + menuHeight);
    CenterOnScreen();

    // Handlers.
    for (auto [action, handler] : std::initializer_list<std::pair<QAction*, void (TForm1::*)()>>{
             {N6, &TForm1::N6Click}, {N7, &TForm1::N7Click}, {N8, &TForm1::N8Click}, {N9, &TForm1::N9Click},
             {N4, &TForm1::N4Click}, {N13, &TForm1::N13Click}, {N12, &TForm1::N12Click},
             {N18, &TForm1::N18Click}, {N3, &TForm1::N3Click}})
        platform::OnTriggered(action, [this, handler] { (this->*handler)(); });
    // Help text 0 is the course guide, and texts 1 to 3 are the tasks of labs 1 to 3.
    platform::OnTriggered(N17, [] { ShowHelpText(0); });
    platform::OnTriggered(N15, [] { ShowHelpText(1); });
    platform::OnTriggered(N21, [] { ShowHelpText(2); });
    platform::OnTriggered(N31, [] { ShowHelpText(3); });
    // The tool buttons run the same handlers as the matching menu items.
    platform::OnClick(SpeedButton1, [this] { N6Click(); });
    platform::OnClick(SpeedButton2, [this] { N7Click(); });
    platform::OnClick(SpeedButton3, [this] { N8Click(); });
    platform::OnClick(SpeedButton4, [this] { N9Click(); });
    platform::OnClick(SpeedButton5, [this] { N12Click(); });
    platform::OnClick(SpeedButton6, [this] { N13Click(); });
    platform::OnClick(SpeedButton7, [this] { N18Click(); });

    // The icons are polled rather than updated at once, so a finished step turns green within a
    // second.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { platform::RunHandler(nullptr, [this] { Timer1Timer(); }); });
    Timer1->start();

    // At creation, a new work, then the pictures of the loading window.
    SetStudentLabels(this);
    NewWork();
    // Without the loading window the step icons stay without pictures.
    if (Form3) {
        for (int k = 0; k < kStepCount; ++k) {
            StepIcons[k]->setPixmap(Form3->ImageBlue);
            DoneIcons[k]->setPixmap(Form3->ImageGreen);
        }
    }
}

TForm1::~TForm1() { SetStudentLabels(nullptr); }

// Each field returns its own label's text; any other value gives an empty string.
QString TForm1::Get(StudentField field) const {
    switch (field) {
    case StudentField::Student: return sStudent->text();
    case StudentField::Group: return sGroup->text();
    case StudentField::Prepod: return sPrepod->text();
    case StudentField::Var: return sVar->text();
    }
    return {};
}

void TForm1::Set(StudentField field, const QString& text) {
    switch (field) {
    case StudentField::Student: sStudent->setText(text); break;
    case StudentField::Group: sGroup->setText(text); break;
    case StudentField::Prepod: sPrepod->setText(text); break;
    case StudentField::Var: sVar->setText(text); break;
    }
}

void TForm1::FormShow() { LoadTexts(); }

// A step counts as done when its StepDone entry is nonzero. The icons are set on every tick, so
// they also follow a work that is opened or newly started.
void TForm1::Timer1Timer() {
    for (int k = 0; k < kStepCount; ++k) {
        const bool done = StepDone[k] != 0;
        DoneIcons[k]->setVisible(done);
        StepIcons[k]->setVisible(!done);
    }
}

// Returns true when the caller may go on and drop the current work. Unmodified work returns true
// without asking. "Yes" returns true only if the save succeeds, "No" returns true, and "Cancel" or
// any other answer returns false.
bool TForm1::SavePrompt() {
    if (!WorkModified) return true;
    switch (platform::MessageDlg(QStringLiteral("Сохранить данные текущей лабораторной ?"),
                                 platform::MsgIcon::Question, platform::MsgButtons::YesNoCancel)) {
    case platform::MsgResult::Yes:
        // The student asked to keep the work: without a completed save it stays.
        return SaveWork(WorkFileName);
    case platform::MsgResult::No:
        return true;
    default:
        return false;
    }
}

// The order matters: the old work is saved or dropped, then a new work is started. Then the
// student's data window opens, and the guide opens only after that window is closed.
void TForm1::N6Click() {
    if (!SavePrompt()) return;
    NewWork();
    N13Click();
    // The data window is not modal, so a local event loop runs until its Closed signal fires;
    // without the wait, the guide would open over a form that is still empty. If the window is not
    // visible, the wait is skipped.
    if (Form9->isVisible()) {
        QEventLoop wait;
        connect(Form9, &platform::Form::Closed, &wait, &QEventLoop::quit);
        wait.exec();
    }
    // With AutoGuide set, "Закрыть" in the lab-2 task and memory windows brings the guide back.
    AutoGuide = true;
    N12Click();
}

void TForm1::N7Click() {
    if (!SavePrompt()) return;
    OpenWork(QString());
}

void TForm1::N8Click() { SaveWork(WorkFileName); }
void TForm1::N9Click() { SaveWork(QString()); }
// Goes through FormCloseQuery, so unsaved work is offered for saving before the program ends.
void TForm1::N4Click() { Close(); }
void TForm1::N13Click() { Form9->Show(); }

void TForm1::N12Click() {
    // Opens the guide at its first step, where a lab is chosen, with that step's default choice
    // selected.
    SetGuideStep(0, -1);
    Form2->Show();
}

void TForm1::N18Click() { Form20->Show(); }
void TForm1::N3Click() { Form4->Show(); }

// A cancelled prompt or a failed save keeps the window open.
bool TForm1::FormCloseQuery() { return SavePrompt(); }

void TForm1::FormClose() {
    // The loading window is closed before the program exits.
    if (Form3) Form3->Close();
    // exit, not quit: quit first asks every window to close, and the secondary windows refuse.
    QCoreApplication::exit(0);
}

} // namespace tivax
