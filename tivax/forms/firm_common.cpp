/*
 * Builds the radio groups of the input window and gives both result windows their shared show and
 * close behaviour. The main window stays disabled while a result window is open.
 */
#include "tivax/forms/firm_common.h"

#include "tivax/forms/loading.h"
#include "tivax/forms/main_window.h"
#include "tivax/model/work_state.h"
#include "platform/fonts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace tivax {

// checkedId gives the button's id, which MakeRadioGroup set to the item's index, or -1 when no
// button is checked.
int RadioGroup::ItemIndex() const { return items->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    // An index with no button is ignored.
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
    // The first item starts checked.
    g.SetItemIndex(0);
    return g;
}

void MarkLabStepDone() {
    if (LabStep >= 0 && LabStep < kStepCount) StepDone[LabStep] = 1;
}

FirmResultsForm::FirmResultsForm(const QString& caption)
    : platform::Form(caption, platform::StayOnTop | platform::NoCloseBox | platform::FixedSize | platform::NoMinimize) {}

// A hidden window is filled by FormShow as it appears, so only a visible one is filled here.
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
