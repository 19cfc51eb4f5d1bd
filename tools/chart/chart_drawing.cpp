/*
 * Builds a chart from ChartData and renders one to a PNG or PDF file. saveChart calls drawChart
 * for a chart of its own, renders its scene without showing it, and writes through a QSaveFile
 * that replaces the target only at commit. The Qt chart takes over the axes and series added to
 * it, so whoever holds the chart holds them too.
 */
#include "chart_drawing.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QValueAxis>
#include <algorithm>

namespace chart {

// The caller owns the result until a view takes it over.
QChart* drawChart(const ChartData* data, Kind kind) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    if (!data) {
        chart->setTitle("Paste cells to draw a chart");
        return chart;
    }
    QStringList labels;
    for (const std::string& l : data->labels) labels << QString::fromStdString(l);
    auto* xAxis = new QBarCategoryAxis;
    xAxis->append(labels);
    auto* yAxis = new QValueAxis;
    // Both start at 0, so the range includes the zero line that bars grow from: values 5 to 9 give
    // 0 to 9, values -3 to -1 give -3 to 0.
    double low = 0, high = 0;
    for (const Series& s : data->series)
        for (double v : s.values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // Equal only when no value differs from 0; the axis then runs from 0 to 1 instead of having no
    // height.
    if (low == high) high = low + 1;
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    if (kind == Kind::Bar) {
        auto* bars = new QBarSeries;
        for (const Series& s : data->series) {
            auto* set = new QBarSet(QString::fromStdString(s.name));
            for (double v : s.values) *set << v;
            bars->append(set);
        }
        // attachAxis works only for a series and an axis that already belong to the chart, so both
        // are added first.
        chart->addSeries(bars);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    } else {
        for (const Series& s : data->series) {
            auto* line = new QLineSeries;
            line->setName(QString::fromStdString(s.name));
            // The category axis counts its categories from 0, so the row's index serves as x.
            for (size_t i = 0; i < s.values.size(); ++i) line->append(double(i), s.values[i]);
            line->setPointsVisible(true);
            chart->addSeries(line);
            line->attachAxis(xAxis);
            line->attachAxis(yAxis);
        }
    }
    yAxis->setRange(low, high);
    // Widens the range to round tick values, so it has to follow setRange.
    yAxis->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

bool saveChart(const ChartData* data, Kind kind, const QString& path, int width, int height,
               QString* why) {
    // Tested before a file is opened, so a wrong name leaves nothing behind. Lower case lets
    // ".PNG" pass. Unlike in readCells, `why` must not be null.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "pdf") {
        *why = "can save only .png or .pdf files, not " + path;
        return false;
    }
    // A chart of its own, drawn at the size asked for whatever a window shows.
    QChartView view(drawChart(data, kind));
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setRenderHint(QPainter::Antialiasing);
    view.chart()->resize(width, height);
    const QRectF area(0, 0, width, height);
    // Written whole or not at all: whoever waits for the file never reads half of it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = "could not write " + path + ": " + file.errorString();
        return false;
    }
    bool ok = false;
    if (suffix == "png") {
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.scene()->render(&painter, area, area);
        painter.end();
        ok = image.save(&file, "PNG");
    } else {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10)));
        pdf.setTitle("VELM chart");
        QPainter painter;
        ok = painter.begin(&pdf);
        if (ok) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The empty target rectangle stands for the whole page; the chart is fitted into it
            // with its proportions kept.
            view.scene()->render(&painter, QRectF(), area);
            ok = painter.end();
        }
    }
    // Both writers are gone by now, so their output is in the file. Without the commit QSaveFile
    // drops what was written and an older file at `path` stays as it was.
    if (ok) ok = file.commit();
    if (!ok) *why = "could not write " + path;
    return ok;
}

}  // namespace chart
