#pragma once
// Pieces the three firm windows share: the radio groups of the input window and
// the behaviour of the two result windows.
#include "tivax/forms/window_parts.h"
#include "platform/form.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QToolButton;

namespace tivax {

// The header strip and the "?" button are those of every lab window.
using parts::HeaderStrip;
using parts::MakeHeaderStrip;
using parts::MakeHintButton;

// A radio group: a framed box with one radio button per item.
struct RadioGroup {
    QGroupBox* box = nullptr;
    QButtonGroup* items = nullptr;
    int ItemIndex() const;
    void SetItemIndex(int index);
};
RadioGroup MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int x, int y, int w,
                          int h);

// Marks the firm step done, at the index the guide set.
void MarkLabStepDone();

// A firm result window: it disables the main window while shown and fills
// itself from FirmRec when it becomes visible.
class FirmResultsForm : public platform::Form {
    Q_OBJECT
public:
    explicit FirmResultsForm(const QString& caption);

    // Shows the window; one that is already open is filled again with the
    // latest results and brought to the front, without disabling anew.
    void ShowLatest();
    // Writes the results into the window.
    virtual void Fill() = 0;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace tivax
