#pragma once

#include "energypainter.h"

#include <QWidget>
#include <functional>

// The diagram on screen: it takes the focus, so that a screen reader reads
// its name and description, and its keys move the retarding voltage as the
// voltage bar's keys do, so that the hill can be raised with the diagram in
// view.
class EnergyDiagramView : public QWidget
{
public:
    explicit EnergyDiagramView(QWidget* parent);

    void show(const EnergyPicture& picture);
    const EnergyPicture& picture() const { return picture_; }

    // Asked for a key that moves the voltage: by steps of the bar, or to an end.
    enum class Move { SmallDown, SmallUp, PageDown, PageUp, Lowest, Highest };
    std::function<void(Move)> onMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    EnergyPicture picture_;
};
