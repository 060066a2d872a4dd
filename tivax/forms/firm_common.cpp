#include "forms/firm_common.h"

#include "forms/loading.h"
#include "forms/main_window.h"
#include "model/work_state.h"
#include "platform/fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace tivax {

namespace {
constexpr int kHeaderHeight = 57;
constexpr int kHeaderLeftWidth = 10;
constexpr int kHeaderRightWidth = 127;
} // namespace

HeaderStrip MakeHeaderStrip(QWidget* parent, int width, const QString& title) {
    HeaderStrip h;
    h.left = new QLabel(parent);
    h.left->setGeometry(0, 0, kHeaderLeftWidth, kHeaderHeight);
    h.middle = new QLabel(parent);
    h.middle->setGeometry(kHeaderLeftWidth, 0, width - kHeaderLeftWidth - kHeaderRightWidth, kHeaderHeight);
    h.middle->setScaledContents(true);
    h.right = new QLabel(parent);
    h.right->setGeometry(width - kHeaderRightWidth, 0, kHeaderRightWidth, kHeaderHeight);
    if (Form3) {
        h.left->setPixmap(Form3->ImageLeft);
        h.middle->setPixmap(Form3->ImageMiddle);
        h.right->setPixmap(Form3->ImageRight);
    }
    h.title = new QLabel(title, parent);
    h.title->setFont(platform::MakeFont(QStringLiteral("Arial"), 14, true, true));
    h.title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    h.title->setGeometry(16, 14, width - kHeaderRightWidth - 24, 28);
    return h;
}

QToolButton* MakeHintButton(QWidget* parent, int x, int y) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("?"));
    button->setAutoRaise(true);
    button->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
    button->setGeometry(x, y, 23, 22);
    return button;
}

int RadioGroup::ItemIndex() const { return items->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* b = items->button(index)) b->setChecked(true);
}

RadioGroup MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int x, int y, int w,
                          int h) {
    RadioGroup g;
    g.box = new QGroupBox(caption, parent);
    g.box->setGeometry(x, y, w, h);
    g.items = new QButtonGroup(g.box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], g.box);
        b->setGeometry(12, 20 + 20 * i, w - 20, 18);
        g.items->addButton(b, i);
    }
    g.SetItemIndex(0);
    return g;
}

void MarkLabStepDone() {
    if (LabStep >= 0 && LabStep < kStepCount) StepDone[LabStep] = 1;
}

FirmResultsForm::FirmResultsForm(const QString& caption)
    : platform::Form(caption, platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {}

void FirmResultsForm::ShowLatest() {
    if (!isVisible()) {
        Show();
        return;
    }
    Fill();
    raise();
    activateWindow();
}

void FirmResultsForm::FormShow() {
    DisableOwner(Form1);
    Fill();
}

void FirmResultsForm::FormClose() { EnableOwner(Form1); }

} // namespace tivax
