#pragma once

#include "energypainter.h"
#include "notebook/notebook.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class Announcer;
class Controls;
class EnergyDiagramView;
class PrinterPort;
class QMenu;
struct Experiment;

// The energy diagram's window, a companion beside the main window: the
// photon's energy, the work function, what is left to the electron and the
// hill of the retarding voltage, for the settings of the main window. It
// reads the controls and the state, and redraws only when what it shows
// changes.
class EnergyWindow : public QWidget, private Notebook::Listener
{
public:
    struct Wiring
    {
        // Runs a user's command as the main window runs its events: an error
        // goes to the application's error report.
        std::function<void(const std::function<void()>&)> guarded;
        std::function<void(const QImage&)> copyToClipboard; // raises AppError when it cannot
        PrinterPort* printer;
        std::function<void()> closed; // however it was closed
    };

    EnergyWindow(Controls& controls, const Experiment& state, Notebook& notebook, Wiring wiring);
    ~EnergyWindow() override;

    // Reads the settings again; redraws, and tells a screen reader, only
    // where the diagram changes.
    void refresh();

    EnergyDiagramView* view() const { return view_; }
    QMenu* popupMenu() const { return popup_; }
    QString description() const;
    // The diagram as copied and printed.
    QImage picture() const;
    void copy();
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edited() override { refresh(); }
    void move(int position);

    Controls& controls_;
    const Experiment& state_;
    Notebook& notebook_;
    Wiring wiring_;
    EnergyDiagramView* view_;
    QMenu* popup_;
    Announcer* announcer_;
    // A change is told once the bars that make it have rested.
    QTimer settle_;
};
