#pragma once
// Paints a window once on its showing, however its controls changed.
class QWidget;

namespace platform {

// Showing a window posts a delayed update for it and for each of its controls,
// and changing the controls' texts and visibility posts layout requests. Left
// to the event loop, they can arrive after the window's first paint, the one
// its exposure asks for, and paint it whole a second time; delivered at once,
// while the window waits for its exposure, they are painted with it. Call it
// after the window was shown and its controls were filled.
void DeliverPendingUpdates(QWidget* window);

} // namespace platform
