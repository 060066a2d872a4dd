#pragma once
// Drawing of the processor's dependency graphs into GraphBitmap, and the pixel
// mapping of the sweep's points. Callable without a window: the graph window
// and the report's graph page both draw through DrawProcessorGraph.
#include <QString>

#include <cstdint>

class QPainter;

namespace tivax {

// Pixel coordinates of the points in a drawing of width x height.
int32_t SeriesPointX(int i, int width);
int32_t SeriesPointY(int s, int i, int height);
int32_t AreaPointX(int k, int width);
int32_t AreaPointY(int k, int height);

// The ticks of the axes: y ticks i = 1..9; x ticks i = 0..9 over the size,
// i = 1..9 over the crystal area (by GraphType).
int32_t YTickRow(int i, int height);
int32_t XTickColumn(int i, int width);
QString YTickLabel(int i, int decimals);
QString XTickLabel(int i);

// The title of the graph: the technology and device integration of the
// swept scheme.
QString GraphTitle();

// The x-axis title by GraphType, and the left of its text in a drawing of
// the given width.
QString XAxisTitle();
int32_t XAxisTitleLeft(int width);

// The y-axis title, the decimals of the y tick labels and the name the mouse
// readout gives the value, for graph type t (0..9).
QString GraphAxisTitle(int32_t t);
int GraphDecimals(int32_t t);
QString GraphReadoutName(int32_t t);

// Draws graph GraphType of the current sweep into the top-left width x height
// pixels of GraphBitmap and sets GraphYMax. Touches no window.
void DrawProcessorGraph(int width, int height);

// The white drawing with its frame and nothing on it, for a sweep that could
// not be completed.
void DrawEmptyGraph(int width, int height);

// Copies the top-left width x height pixels of GraphBitmap to (0, 0) of the
// surface the painter paints.
void BlitGraph(QPainter& painter, int width, int height);

} // namespace tivax
