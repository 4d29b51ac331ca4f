#pragma once

#include "notebook/graphs.h"

#include <QImage>
#include <QTabWidget>
#include <QWidget>
#include <array>

// The notebook's three graphs, one a tab. Qt Charts draws them
// (notebookcharts.h) from a module of their own, lumetra-charts, opened
// when the notebook's window is first made: a session that never opens the
// notebook never loads Qt Charts.
class GraphsView : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

    // Draws the graphs anew; called only when the rows change.
    virtual void show(const Graphs& graphs) = 0;
    // The three graphs' views, each with an accessible name and a
    // description in words.
    virtual std::array<QWidget*, 3> views() const = 0;
    // The three graphs one below the other, as copied and printed.
    virtual QImage picture() const = 0;

    // The graphs from the module. Where it cannot be opened, an empty view,
    // and `problem` says why.
    static GraphsView* open(QWidget* parent, QString& problem);
};
