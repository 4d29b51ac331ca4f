#pragma once

#include "clipboard.h"

#include <QChar>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class CanvasObserver;
class ClickSound;
class PrinterPort;
class QDialog;
class QWidget;

// What the main window takes from the platform. The program uses the real
// desktop; tests and the scenario runner stand in for it.
struct Seams
{
    std::function<QSize()> screenSize; // the whole primary screen, pixels
    std::function<void(const QString& caption, const QString& text)> showError;
    std::function<void(QDialog& dialog)> runModal;
    std::function<void(const QImage& picture)> copyToClipboard = ::copyToClipboard;
    PrinterPort* printer = nullptr; // the default printer's port
    QChar decimalSeparator = u'.';  // of the user's regional settings
    CanvasObserver* drawingObserver = nullptr;
    ClickSound* clicks = nullptr;               // none: silent
    std::function<void(bool on)> rememberSound; // none: the choice is not kept
    std::function<void(bool on)> rememberEnergyDiagram; // likewise
    // File > Open Lab's file dialog (none or empty: nothing chosen), and the
    // student's name for the lab of a title (none: cancelled).
    std::function<QString(QWidget* parent)> chooseLabFile;
    std::function<std::optional<QString>(QWidget* parent, const QString& labTitle, const QString& suggested)>
        askStudentName;
    // Whether the program may place and activate its own windows: a Wayland
    // compositor does both itself.
    bool placesWindows = true;
};

// The desktop's own screen, message box, modal loop and regional settings,
// with the given printer; no sound until the program gives it one.
Seams desktopSeams(PrinterPort& printer);
