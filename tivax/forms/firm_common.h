#pragma once
// Pieces the three firm windows share: the header strip, the "?" buttons, the
// radio groups of the input window and the behaviour of the two result windows.
#include "platform/form.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QToolButton;

namespace tivax {

// The header strip of a lab window (left end, stretched middle, right end, with
// the pictures of the loading window) and the title over it.
struct HeaderStrip {
    QLabel* left = nullptr;
    QLabel* middle = nullptr;
    QLabel* right = nullptr;
    QLabel* title = nullptr;
};
HeaderStrip MakeHeaderStrip(QWidget* parent, int width, const QString& title);

// A flat "?" button.
QToolButton* MakeHintButton(QWidget* parent, int x, int y);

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
