/*
 * Tests the processor input window (Form5) and the processor results window (Form6). LabStep
 * chooses the record the input window edits: step 0 edits the scheme selected by the radio buttons
 * in SchemeRecs, and step 3 edits Lab2Cpu. The field edits write into that record at once and do
 * not mark the work modified. Button2 runs CalcProcessor, copies the results back into the record
 * and WorkCpu, marks the step done and shows Form6. Many tests follow one text on its way into a
 * field: typed, pasted, dropped or committed. Each test then checks what the field shows and what
 * the calculation used.
 */
#include "app_fixture.h"

#include "tivax/forms/graph_window.h"
#include "tivax/forms/guide.h"
#include "tivax/forms/main_window.h"
#include "tivax/forms/processor_input.h"
#include "tivax/forms/processor_results.h"
#include "tivax/forms/quick_hint.h"
#include "tivax/model/texts_file.h"
#include "tivax/model/format.h"
#include "platform/spin_edit.h"
#include "support/arriving_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace tivax;

namespace {

class ProcessorWindowsTest : public AppTest {
protected:
    // Opens the input window as the guide does.
    static void Open(int labStep) {
        // LabStep must be set before Show, since showing the window reads it to pick the record.
        LabStep = labStep;
        Form5->Show();
    }
    static CpuRec Inputs(int technology, double d, double l, double s, int n) {
        CpuRec r;
        r.Technology = technology;
        r.DefectCoef = d;
        r.MinFeature = l;
        r.DieArea = s;
        r.DeviceSize = n;
        return r;
    }
    static QStringList Shown() {
        return {Form5->ComboBox1->currentText(), Form5->RxSpinEdit1->Text(), Form5->RxSpinEdit2->Text(),
                Form5->RxSpinEdit3->Text(), Form5->RxSpinEdit4->Text()};
    }
    // Puts the whole text into the combo box in one paste through the clipboard, replacing the
    // current text, rather than key by key.
    static void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Form5->ComboBox1->lineEdit()->selectAll();
        Form5->ComboBox1->lineEdit()->paste();
    }
    // The input fields 1..4: D, L, S, N.
    static platform::SpinEdit* Field(int field) {
        platform::SpinEdit* edits[] = {Form5->RxSpinEdit1, Form5->RxSpinEdit2, Form5->RxSpinEdit3, Form5->RxSpinEdit4};
        // Field numbers run from 1 to 4, so 1 gives the first edit.
        return edits[field - 1];
    }
    // The value of field 1..4 that the last calculation used.
    static double Used(int field) {
        const double used[] = {WorkCpu.DefectCoef, WorkCpu.MinFeature, WorkCpu.DieArea, double(WorkCpu.DeviceSize)};
        return used[field - 1];
    }
    static QLineEdit* LineOf(platform::SpinEdit* edit) { return edit->findChild<QLineEdit*>(); }
    // Closes the results and the input window and puts the default inputs back.
    static void CloseAfterCalculation() {
        Form6->Button1->click();
        AutoGuide = false;
        Form5->Button3->click();
        SchemeRecs[0] = Inputs(0, 1, 1, 1, 250);
    }
};

// Sets the default locale, and so the system's decimal separator, for its lifetime.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
    // The destructor puts back the C locale. Copying is deleted so that only one scope restores
    // it.
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

TEST_F(ProcessorWindowsTest, Lab1AlwaysOpensOnSchemeOne) {
    SchemeRecs[0] = Inputs(1, 0.5, 2.0, 0.3, 400);
    SchemeRecs[1] = Inputs(3, 2.5, 0.8, 0.6, 700);
    AutoGuide = false;
    Open(0);
    EXPECT_TRUE(Form1->IsDisabledByModality());
    // Lab 1 opens on scheme one each time. Doubles show with two decimals and the device size as
    // an integer.
    EXPECT_EQ(Shown(), (QStringList{"ТТЛШ", "0.50", "2.00", "0.30", "400"}));

    Form5->RadioButton2->click();
    EXPECT_EQ(Shown(), (QStringList{"БиКМОП", "2.50", "0.80", "0.60", "700"}));
    Form5->Button3->click();
    EXPECT_FALSE(Form1->IsDisabledByModality());

    Open(0);
    EXPECT_TRUE(Form5->RadioButton1->isChecked());
    EXPECT_EQ(Shown(), (QStringList{"ТТЛШ", "0.50", "2.00", "0.30", "400"}));
    for (QWidget* w : std::initializer_list<QWidget*>{Form5->RadioButton1, Form5->RadioButton2, Form5->Button1,
                                                      Form5->SpeedButton6, Form5->SpeedButton8})
        EXPECT_TRUE(w->isEnabled());
}

TEST_F(ProcessorWindowsTest, EditsAndTheCalculationGoToTheChosenSchemeOnly) {
    Open(0);
    Form5->RadioButton2->click();
    Form5->RxSpinEdit4->SetText(QStringLiteral("300"));
    Paste(QStringLiteral("КМОП"));
    EXPECT_EQ(SchemeRecs[1].DeviceSize, 300);
    EXPECT_EQ(SchemeRecs[1].Technology, 2);
    EXPECT_EQ(SchemeRecs[0].DeviceSize, 250);
    // The edits changed scheme two only and did not yet mark the work modified; only the
    // calculation does that.
    EXPECT_FALSE(WorkModified);

    Form5->Button2->click();
    EXPECT_EQ(SchemeRecs[1].ChipGates, 450000);
    EXPECT_EQ(SchemeRecs[1].AluCount, 2);
    EXPECT_EQ(WorkCpu.ChipGates, 450000);
    EXPECT_EQ(SchemeRecs[0].ChipGates, 0);
    EXPECT_TRUE(WorkModified);
    EXPECT_EQ(StepDone, (std::array<uint8_t, kStepCount>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Form6->isVisible());
    // The results window is modal over the input window until its close button is pressed.
    EXPECT_TRUE(Form5->IsDisabledByModality());
    EXPECT_EQ(Form6->countAlu->text(), QStringLiteral("2"));

    Form6->Button1->click();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_FALSE(Form5->IsDisabledByModality());
}

TEST_F(ProcessorWindowsTest, Lab2EditsItsOwnRecordWithTheSchemeControlsDisabled) {
    Lab2Cpu = Inputs(4, 1.0, 1.0, 1.0, 250);
    StepDone = {0, 0, 1, 0, 1, 1, 0};
    Open(3);
    EXPECT_EQ(Shown(), (QStringList{"GaAs", "1.00", "1.00", "1.00", "250"}));
    for (QWidget* w : std::initializer_list<QWidget*>{Form5->RadioButton1, Form5->RadioButton2, Form5->Button1,
                                                      Form5->SpeedButton6, Form5->SpeedButton8})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(Form5->Button2->isEnabled());

    Form5->RxSpinEdit1->SetText(QStringLiteral("2"));
    EXPECT_EQ(Lab2Cpu.DefectCoef, 2.0);
    EXPECT_EQ(SchemeRecs[0].DefectCoef, 1.0);
    // A click on the disabled graph button does nothing.
    Form5->Button1->click();
    EXPECT_FALSE(Form7->isVisible());

    Form5->Button2->click();
    // Calculating lab 2's processor marks step 3 done and clears steps 4 and 5, which were done
    // before.
    EXPECT_EQ(StepDone, (std::array<uint8_t, kStepCount>{0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Lab2Cpu.Yield, WorkCpu.Yield);
    EXPECT_GT(Lab2Cpu.ProcCost, 0.0);
    EXPECT_EQ(SchemeRecs[0].ProcCost, 0.0);
}

TEST_F(ProcessorWindowsTest, OnlyLabStepThreeLoadsTheLab2Record) {
    SchemeRecs[0] = Inputs(1, 0.5, 2.0, 0.3, 400);
    Lab2Cpu = Inputs(2, 3.0, 3.0, 0.5, 900);
    Open(0);
    Form5->Button3->click();
    // Another lab-2 step edits Lab2Cpu but shows what the controls held.
    Open(5);
    // At step 5 the fields keep the scheme-one values from the previous opening, but the edits
    // still go into Lab2Cpu.
    EXPECT_EQ(Shown(), (QStringList{"ТТЛШ", "0.50", "2.00", "0.30", "400"}));
    Form5->RxSpinEdit4->SetText(QStringLiteral("120"));
    EXPECT_EQ(Lab2Cpu.DeviceSize, 120);
    EXPECT_EQ(SchemeRecs[0].DeviceSize, 400);
}

TEST_F(ProcessorWindowsTest, TechnologyBoxMatchesWholeNamesWhateverTheirCase) {
    Open(0);
    Paste(QStringLiteral("кмоп"));
    EXPECT_EQ(SchemeRecs[0].Technology, 2);
    // A whole name matches whatever its case, and the box keeps the text as typed.
    EXPECT_EQ(Form5->ComboBox1->currentText(), QStringLiteral("кмоп"));

    Paste(QStringLiteral("gaas"));
    QTest::keyClick(Form5->ComboBox1, Qt::Key_Return);
    // Pressing Return does not add the typed text as a sixth item.
    EXPECT_EQ(Form5->ComboBox1->count(), 5);
    EXPECT_EQ(SchemeRecs[0].Technology, 4);

    // A single typed letter is no whole name: the box falls back to the first technology.
    Form5->ComboBox1->lineEdit()->clear();
    QTest::keyClicks(Form5->ComboBox1->lineEdit(), QStringLiteral("G"));
    EXPECT_EQ(Form5->ComboBox1->currentText(), QStringLiteral("ЭСЛ"));
    EXPECT_EQ(SchemeRecs[0].Technology, 0);
    EXPECT_EQ(Form5->ComboBox1->count(), 5);

    // Stepping through the list writes the index too.
    QTest::keyClick(Form5->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(Form5->ComboBox1->currentText(), QStringLiteral("ТТЛШ"));
    EXPECT_EQ(SchemeRecs[0].Technology, 1);
    EXPECT_FALSE(WorkModified);
}

TEST_F(ProcessorWindowsTest, LoadingWritesTheShownValuesBack) {
    SchemeRecs[1] = Inputs(0, 1.234, 7.0, 0.001, 5000);
    Open(0);
    Form5->RadioButton2->click();
    // The loaded values are clamped and rounded for display: 1.234 shows as 1.23, 7.0 as 5.00,
    // 0.001 as 0.01 and 5000 as 1000. The shown values are stored back in the record.
    EXPECT_EQ(Shown(), (QStringList{"ЭСЛ", "1.23", "5.00", "0.01", "1000"}));
    EXPECT_EQ(SchemeRecs[1].DefectCoef, 1.23);
    EXPECT_EQ(SchemeRecs[1].MinFeature, 5.0);
    EXPECT_EQ(SchemeRecs[1].DieArea, 0.01);
    EXPECT_EQ(SchemeRecs[1].DeviceSize, 1000);
    EXPECT_FALSE(WorkModified);
}

TEST_F(ProcessorWindowsTest, ClearedFieldsStoreTheirMinimum) {
    Open(0);
    struct Case { platform::SpinEdit* edit; double CpuRec::*field; double min; };
    for (const Case& c : {Case{Form5->RxSpinEdit1, &CpuRec::DefectCoef, 0.1},
                          Case{Form5->RxSpinEdit2, &CpuRec::MinFeature, 0.1},
                          Case{Form5->RxSpinEdit3, &CpuRec::DieArea, 0.01}}) {
        c.edit->SetText(QString());
        // Clearing a float field stores its minimum: 0.1 for D and L, 0.01 for S.
        EXPECT_EQ(SchemeRecs[0].*c.field, c.min);
    }
    Form5->RxSpinEdit4->SetText(QString());
    EXPECT_EQ(SchemeRecs[0].DeviceSize, 50);
    EXPECT_FALSE(WorkModified);
}

TEST_F(ProcessorWindowsTest, GraphButtonMarksTheStepAndOpensTheGraphs) {
    Open(0);
    Form5->RxSpinEdit2->SetText(QStringLiteral("2"));
    EXPECT_FALSE(WorkModified);
    Form5->Button1->click();
    // The graph button, not the field edit, marks the work modified and step 0 done.
    EXPECT_TRUE(WorkModified);
    EXPECT_EQ(StepDone[0], 1);
    EXPECT_TRUE(Form7->isVisible());
    EXPECT_TRUE(Form5->IsDisabledByModality());
}

TEST_F(ProcessorWindowsTest, CloseReopensTheGuideWhenItLoadsAutomatically) {
    for (bool autoGuide : {true, false}) {
        AutoGuide = autoGuide;
        Form2->hide();
        Open(0);
        Form5->Button3->click();
        EXPECT_FALSE(Form5->isVisible());
        // The guide reappears on close only when AutoGuide is set.
        EXPECT_EQ(Form2->isVisible(), autoGuide);
    }
}

TEST_F(ProcessorWindowsTest, ResultsOfTheDefaultInputs) {
    Open(0);
    Form5->Button2->click();
    // Each row pairs a results label with its expected text. The four-decimal figures show with
    // two decimals, padded to width 6. The yield shows with six decimals, the gate cost with four,
    // and the failure rate with seven.
    const std::pair<QLabel*, const char*> rows[] = {
        {Form6->sxem, "ЭСЛ"},          {Form6->kdef, "  1.00"},       {Form6->mlr, "  1.00"},
        {Form6->sq, "  1.00"},         {Form6->intUstr, "250"},       {Form6->integrBis, "62500"},
        {Form6->power, " 25.00"},      {Form6->zadle, "  0.10"},      {Form6->godn, "0.176777"},
        {Form6->stBis, "122.60"},      {Form6->stLe, "0.0020"},       {Form6->intOtk, "0.0000066"},
        {Form6->countBis, "5"},        {Form6->countAlu, "1"},        {Form6->mhz, "389.317886"},
        {Form6->narOtk, "1402.311186"}, {Form6->stProc, "1838.95"}};
    for (const auto& [label, text] : rows) EXPECT_EQ(label->text(), QString::fromUtf8(text)) << text;
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProcessorWindowsTest, NoGoodCrystalsWarnsOnceEveryRowIsFilled) {
    SchemeRecs[0] = Inputs(4, 5.0, 0.1, 1.0, 1000);
    Open(0);
    QString procCostWhenWarned;
    // The callback records the processor cost at the moment the warning opens. The cost is already
    // there, so the warning comes after every row is filled.
    dialogs.onShown = [&](const testing_support::ShownDialog&) { procCostWhenWarned = Form6->stProc->text(); };
    Form5->Button2->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("Внимание !\n\nНет выхода годных кристаллов с пластины !")});
    EXPECT_EQ(Form6->godn->text(), QStringLiteral("НЕТ"));
    EXPECT_EQ(procCostWhenWarned, FormatFixed(2, WorkCpu.ProcCost));
    EXPECT_FALSE(procCostWhenWarned.isEmpty());
    EXPECT_EQ(StepDone[0], 1);
    EXPECT_TRUE(Form6->isVisible());
}

TEST_F(ProcessorWindowsTest, TechnologyOutsideTheListShowsNoNameAndIsRefused) {
    SchemeRecs[0] = Inputs(7, 1.0, 1.0, 1.0, 250);
    Open(0);
    EXPECT_EQ(Form5->ComboBox1->currentText(), QString());
    // The combo box shows no name, yet the record keeps technology 7, and the calculation is
    // refused with an error.
    EXPECT_EQ(SchemeRecs[0].Technology, 7);
    Form5->Button2->click();
    EXPECT_EQ(dialogs.Errors(), QStringList{QStringLiteral("Недопустимый тип схемотехники: 7")});
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(StepDone[0], 0);
}

TEST_F(ProcessorWindowsTest, HintButtonsAndTheTaskShowTheirTexts) {
    for (int i = 0; i < kTextCount; ++i) LabTexts[i] = QStringLiteral("text %1").arg(i);
    auto hint = [] { return Form15->Memo1()->toPlainText(); };
    Open(0);
    // Each hint button paired with the LabTexts entry it shows.
    const std::pair<QAbstractButton*, int> buttons[] = {
        {Form5->SpeedButton6, 1}, {Form5->SpeedButton1, 2}, {Form5->SpeedButton2, 3}, {Form5->SpeedButton3, 4},
        {Form5->SpeedButton4, 5}, {Form5->SpeedButton5, 6}, {Form5->SpeedButton7, 7}, {Form5->SpeedButton8, 8},
        {Form6->SpeedButton1, 9}};
    for (const auto& [button, index] : buttons) {
        button->click();
        EXPECT_EQ(hint(), LabTexts[index]) << index;
    }
    // The variant's task: lab 1 from text 33 on, lab 2 from text 43 on.
    Student().Set(StudentField::Var, QStringLiteral("7"));
    Form5->Button4->click();
    // The task text for variant v is entry 33 + v − 1 in lab 1 and 43 + v − 1 in lab 2. Variant 7
    // gives entries 39 and 49.
    EXPECT_EQ(hint(), LabTexts[39]);
    AutoGuide = false;
    Form5->Button3->click();
    Open(3);
    Form5->Button4->click();
    EXPECT_EQ(hint(), LabTexts[49]);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProcessorWindowsTest, VariantThatIsNoNumberFailsTheTask) {
    Open(0);
    Student().Set(StudentField::Var, QStringLiteral("x1"));
    Form5->Button4->click();
    ASSERT_EQ(dialogs.Errors().size(), 1);
    // The error message contains the text that could not be read as a number.
    EXPECT_TRUE(dialogs.Errors()[0].contains(QStringLiteral("x1")));
}

// Typos in the fields: the field shows, after the calculation, what was computed.
TEST_F(ProcessorWindowsTest, FieldsShowWhatTheCalculationUsed) {
    struct Case {
        int field;   // 1..4: D, L, S, N
        bool typed;  // typed key by key, or pasted whole
        const char* text;
        const char* shown;
        double used;
    };
    const Case cases[] = {
        {1, true, "2..5", "2.5", 2.5},      {1, false, "2..5", "0.10", 0.1},
        {2, true, "1-2", "5.00", 5.0},      {3, false, "", "0.01", 0.01},
        {4, true, "3000000000", "1000", 1000}, {4, true, "-3000000000", "50", 50},
        {4, true, "3-00", "300", 300},
    };
    for (const Case& c : cases) {
        Open(0);
        platform::SpinEdit* edit = Field(c.field);
        edit->SetText(QString());
        if (c.typed) QTest::keyClicks(edit, QString::fromLatin1(c.text));
        else edit->SetText(QString::fromLatin1(c.text));
        Form5->Button2->click();
        // The check runs after the calculation, so the field shows the clamped value the
        // calculation used.
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_DOUBLE_EQ(Used(c.field), c.used) << c.text;
        CloseAfterCalculation();
    }
}

// The labels write their ranges with a comma whatever the system's separator:
// in the float fields the other decimal key enters the system's separator, by
// the separator's own rules, and text brought in whole is mapped alike.
TEST_F(ProcessorWindowsTest, TheOtherDecimalKeyEntersTheSystemSeparator) {
    enum class How { Typed, PasteKeys, MenuPaste, InputMethod, Dropped };
    struct Case {
        const char* locale;
        int field;  // 1..4: D, L, S, N
        How how;
        const char* text;
        const char* shown;  // before the calculation
        double used;
    };
    const Case cases[] = {
        {"C", 1, How::Typed, "0,5", "0.5", 0.5},
        {"ru_RU", 1, How::Typed, "0.5", "0,5", 0.5},
        {"C", 3, How::Typed, "0,25", "0.25", 0.25},
        {"ru_RU", 3, How::Typed, "0.25", "0,25", 0.25},
        // A second separator is refused, whichever key would bring it.
        {"C", 1, How::Typed, "2.,5", "2.5", 2.5},
        {"C", 1, How::Typed, ",5,", ".5", 0.5},
        {"ru_RU", 2, How::Typed, "2,.5", "2,5", 2.5},
        // The integer field refuses both keys.
        {"C", 4, How::Typed, "3,0.0", "300", 300},
        {"ru_RU", 4, How::Typed, "3.0,0", "300", 300},
        {"C", 1, How::PasteKeys, "0,5", "0.5", 0.5},
        {"ru_RU", 3, How::MenuPaste, "0.25", "0,25", 0.25},
        {"C", 1, How::InputMethod, "0,5", "0.5", 0.5},
        {"ru_RU", 2, How::Dropped, "2.5", "2,5", 2.5},
        // The integer field takes pasted text as it comes.
        {"C", 4, How::PasteKeys, "3,5", "3,5", 50},
    };
    for (const Case& c : cases) {
        // The scope lives for one pass of the loop, so each case starts back in the C locale.
        const LocaleScope locale(c.locale);
        const QString text = QString::fromLatin1(c.text);
        // The names are in the same order as the How enumerators, so int(c.how) indexes the
        // matching one.
        const char* ways[] = {"typed", "pasted by key", "pasted from the menu", "committed", "dropped"};
        const std::string name = QStringLiteral("%1 field %2 \"%3\" %4")
                                     .arg(QLatin1String(c.locale)).arg(c.field).arg(text)
                                     .arg(QLatin1String(ways[int(c.how)]))
                                     .toStdString();
        Open(0);
        platform::SpinEdit* edit = Field(c.field);
        edit->SetText(QString());
        switch (c.how) {
        case How::Typed: QTest::keyClicks(edit, text); break;
        case How::PasteKeys:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case How::MenuPaste: testing_support::PasteFromContextMenu(LineOf(edit), text); break;
        case How::InputMethod: testing_support::CommitInputMethod(LineOf(edit), text); break;
        case How::Dropped: testing_support::Drop(LineOf(edit), text); break;
        }
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown)) << name;
        Form5->Button2->click();
        EXPECT_DOUBLE_EQ(Used(c.field), c.used) << name;
        CloseAfterCalculation();
    }
}

// A drop gives the field the focus, as a click does, so that leaving it clamps the value.
TEST_F(ProcessorWindowsTest, ADropGivesTheFieldTheFocus) {
    Open(0);
    Form5->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    Form5->RxSpinEdit1->setFocus(Qt::MouseFocusReason);
    testing_support::Drop(LineOf(Form5->RxSpinEdit4), QStringLiteral("9"));
    // The 9 is dropped after the existing 250, giving 2509. Leaving the field by Tab then clamps
    // it to 1000 and stores that in scheme one.
    EXPECT_EQ(Form5->RxSpinEdit4->Text(), QStringLiteral("2509"));
    EXPECT_TRUE(Form5->RxSpinEdit4->hasFocus());
    Form5->RxSpinEdit1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Form5->RxSpinEdit4->Text(), QStringLiteral("1000"));
    EXPECT_EQ(SchemeRecs[0].DeviceSize, 1000);
}

// A refused key changes nothing, the undo history included.
TEST_F(ProcessorWindowsTest, ARefusedKeyLeavesTheUndoHistory) {
    Open(0);
    platform::SpinEdit* edit = Form5->RxSpinEdit1;
    ASSERT_EQ(edit->Text(), QStringLiteral("1.00"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The 5 replaces the removed 0. The comma would be a second separator and is refused, and so
    // is the letter.
    QTest::keyClicks(edit, QStringLiteral("5,a"));  // a second separator and a letter: refused
    EXPECT_EQ(edit->Text(), QStringLiteral("1.05"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // The first undo removes only the typed 5, and the second brings back the removed 0, so the
    // refused keys left no undo steps.
    EXPECT_EQ(edit->Text(), QStringLiteral("1.0"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral("1.00"));
}

// A damaged work file's 0 or NaN is shown as the field's limit and is what the
// record then holds, also where the field showed that limit already.
TEST_F(ProcessorWindowsTest, LoadingADamagedRecordStoresTheShownLimits) {
    AutoGuide = false;
    for (int labStep : {0, 3}) {
        CpuRec& target = labStep == 0 ? SchemeRecs[0] : Lab2Cpu;
        // The record is first opened with the limit values, so the fields already show those
        // limits when the damaged values arrive.
        target = Inputs(0, 0.1, 0.1, 0.01, 50);
        Open(labStep);
        Form5->Button3->click();
        target = Inputs(0, NAN, 0.0, 0.0, 0);
        Open(labStep);
        EXPECT_EQ(Shown(), (QStringList{"ЭСЛ", "0.10", "0.10", "0.01", "50"})) << labStep;
        EXPECT_EQ(target.DefectCoef, 0.1) << labStep;
        EXPECT_EQ(target.MinFeature, 0.1) << labStep;
        EXPECT_EQ(target.DieArea, 0.01) << labStep;
        EXPECT_EQ(target.DeviceSize, 50) << labStep;
        // With the limits stored, the calculation succeeds without an error.
        Form5->Button2->click();
        EXPECT_TRUE(dialogs.Errors().isEmpty()) << labStep;
        EXPECT_TRUE(Form6->isVisible()) << labStep;
        Form6->Button1->click();
        Form5->Button3->click();
    }
}

} // namespace
