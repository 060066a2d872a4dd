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

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    static void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Form5->ComboBox1->lineEdit()->selectAll();
        Form5->ComboBox1->lineEdit()->paste();
    }
};

TEST_F(ProcessorWindowsTest, Lab1AlwaysOpensOnSchemeOne) {
    SchemeRecs[0] = Inputs(1, 0.5, 2.0, 0.3, 400);
    SchemeRecs[1] = Inputs(3, 2.5, 0.8, 0.6, 700);
    AutoGuide = false;
    Open(0);
    EXPECT_TRUE(Form1->IsDisabledByModality());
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
    EXPECT_FALSE(WorkModified);

    Form5->Button2->click();
    EXPECT_EQ(SchemeRecs[1].ChipGates, 450000);
    EXPECT_EQ(SchemeRecs[1].AluCount, 2);
    EXPECT_EQ(WorkCpu.ChipGates, 450000);
    EXPECT_EQ(SchemeRecs[0].ChipGates, 0);
    EXPECT_TRUE(WorkModified);
    EXPECT_EQ(StepDone, (std::array<uint8_t, kStepCount>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Form6->isVisible());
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
    EXPECT_EQ(Shown(), (QStringList{"ТТЛШ", "0.50", "2.00", "0.30", "400"}));
    Form5->RxSpinEdit4->SetText(QStringLiteral("120"));
    EXPECT_EQ(Lab2Cpu.DeviceSize, 120);
    EXPECT_EQ(SchemeRecs[0].DeviceSize, 400);
}

TEST_F(ProcessorWindowsTest, TechnologyBoxMatchesWholeNamesWhateverTheirCase) {
    Open(0);
    Paste(QStringLiteral("кмоп"));
    EXPECT_EQ(SchemeRecs[0].Technology, 2);
    EXPECT_EQ(Form5->ComboBox1->currentText(), QStringLiteral("кмоп"));

    Paste(QStringLiteral("gaas"));
    QTest::keyClick(Form5->ComboBox1, Qt::Key_Return);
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
        EXPECT_EQ(Form2->isVisible(), autoGuide);
    }
}

TEST_F(ProcessorWindowsTest, ResultsOfTheDefaultInputs) {
    Open(0);
    Form5->Button2->click();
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
        platform::SpinEdit* edits[] = {Form5->RxSpinEdit1, Form5->RxSpinEdit2, Form5->RxSpinEdit3, Form5->RxSpinEdit4};
        platform::SpinEdit* edit = edits[c.field - 1];
        edit->SetText(QString());
        if (c.typed) QTest::keyClicks(edit, QString::fromLatin1(c.text));
        else edit->SetText(QString::fromLatin1(c.text));
        Form5->Button2->click();
        const double used[] = {WorkCpu.DefectCoef, WorkCpu.MinFeature, WorkCpu.DieArea, double(WorkCpu.DeviceSize)};
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_DOUBLE_EQ(used[c.field - 1], c.used) << c.text;
        Form6->Button1->click();
        AutoGuide = false;
        Form5->Button3->click();
        SchemeRecs[0] = Inputs(0, 1, 1, 1, 250);
    }
}

// A damaged work file's 0 or NaN is shown as the field's limit and is what the
// record then holds, also where the field showed that limit already.
TEST_F(ProcessorWindowsTest, LoadingADamagedRecordStoresTheShownLimits) {
    AutoGuide = false;
    for (int labStep : {0, 3}) {
        CpuRec& target = labStep == 0 ? SchemeRecs[0] : Lab2Cpu;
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
        Form5->Button2->click();
        EXPECT_TRUE(dialogs.Errors().isEmpty()) << labStep;
        EXPECT_TRUE(Form6->isVisible()) << labStep;
        Form6->Button1->click();
        Form5->Button3->click();
    }
}

} // namespace
