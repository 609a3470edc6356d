#pragma once

#include <QByteArray>
#include <string>

#include "core/charts/ChartOptions.h"
#include "core/charts/ChartPage.h"

namespace holvinde {

// A laid-out chart as one SVG document, its pages one below the other
// (a gap between them), one unit one point, the page's physical size in
// millimetres. Written directly rather than through a QPainter, so that
// what a browser shows is what the PDF shows:
// - each picture is described once in <defs> in the chart's colours and
//   placed with <use>, so a page of a hundred fingerings stays small;
// - a picture kept to a cell or a staff measure is clipped by a
//   <clipPath>, so nothing runs over its neighbours;
// - in Black&White the trill holes are filled with a <pattern>, the hatch
//   the PDF shows;
// - texts are <text> in the chart's font at the layout's positions; a
//   custom staff's picture file is embedded as PNG (its fallback texts in
//   its place when it cannot be read).
QByteArray ChartSvg(const ChartDocument& document, const std::string& title, ChartColors colors);

}  // namespace holvinde
