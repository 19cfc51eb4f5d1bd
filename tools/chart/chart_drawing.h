#pragma once

#include <QString>

#include "chart_data.h"

class QChart;

// Drawing ChartData as a bar or line chart, and saving a chart as a picture.
namespace chart {

enum class Kind { Bar, Line };

// A new chart of `data`; the labels along the bottom, the series' names in
// the legend. An empty chart without data.
QChart* drawChart(const ChartData* data, Kind kind);

// Draws `data` into `path`: PNG or PDF by the name's extension, `width` by
// `height` pixels (on the PDF's A4 landscape page). False with `why` set.
bool saveChart(const ChartData* data, Kind kind, const QString& path, int width, int height,
               QString* why);

}  // namespace chart
