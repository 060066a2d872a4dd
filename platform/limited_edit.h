#pragma once
// The edit of the original form library with a limit on its length: the limit
// holds for what the user types, pastes (also the X11 selection with the middle
// button) or drops, while a text set from code is kept whole, however long
// (QLineEdit's maxLength would cut it).
#include <QLineEdit>

#include <functional>
#include <optional>

namespace platform {

class LimitedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LimitedEdit(int maxLength, QWidget* parent = nullptr);

    int MaxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The text of the selection that a middle-button click pastes; none where
    // the platform has no selection.
    virtual std::optional<QString> SelectionText() const;

private:
    // Runs a user edit and takes it back when it made the text longer than the limit.
    void Limited(const std::function<void()>& edit);

    int maxLength_;
};

} // namespace platform
