#pragma once
// A window disabled by the hand-made modality takes no input, but it keeps its
// normal look: it is disabled only while a window it opened is up, and a greyed-out
// window behind that one would look broken. Only the controls disabled on their
// own are drawn disabled.
#include <QPalette>
#include <QPointer>
#include <QList>

#include <initializer_list>

class QWidget;

namespace platform {

class ModalLook {
public:
    // Called when the window is disabled by the first modal window / enabled by the last.
    void Apply(QWidget* window);
    void Restore(QWidget* window);

private:
    bool applied_ = false;
    bool hadOwnPalette_ = false;
    QPalette savedPalette_;
    QList<QPointer<QWidget>> disabledChildren_;
};

// Installs, once, the application style that draws the icons and pictures of a
// window disabled only by the modality as if it were enabled.
void InstallModalLookStyle();

// `look` with the colours of its Active group also in each of `groups`: a window
// that keeps one look whether it is active, inactive or disabled.
QPalette WithActiveColours(QPalette look, std::initializer_list<QPalette::ColorGroup> groups);

// The palette the application gives `widget`, with every role set explicitly, so that
// the widget keeps it whatever its window's palette (a palette with nothing set would
// inherit the window's): what keeps a control disabled on its own looking disabled.
QPalette OwnPalette(const QWidget* widget);

// Whether the widget is disabled only because its window is disabled by the modality.
bool DisabledOnlyByModality(const QWidget* widget);

} // namespace platform
