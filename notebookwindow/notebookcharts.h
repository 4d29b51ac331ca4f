#pragma once

#include "graphsview.h"

#include <array>

class QChartView;
class QCheckBox;

// The notebook's three graphs, one a tab, drawn with Qt Charts from the
// graphs' series: stopping voltage against frequency with each known
// metal's line, photocurrent against voltage, photocurrent against
// intensity. Each view has an accessible name and a description in words.
// The stopping voltages' tab can show its axes from zero, where both of a
// line's intercepts are seen. It lives in the lumetra-charts module, whose
// one entry, lumetraNotebookGraphs, makes it.
class NotebookCharts : public GraphsView
{
public:
    explicit NotebookCharts(QWidget* parent = nullptr);

    void show(const Graphs& graphs) override;
    std::array<QWidget*, 3> views() const override;
    QImage picture() const override;

private:
    std::array<QChartView*, 3> views_{};
    QCheckBox* axesFromZero_;
    Graphs graphs_;
};
