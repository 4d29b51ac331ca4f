/*
 * Builds the seams a window under test runs with, and a window resized then activated in that
 * order, as ScenarioRunner::show does.
 */
#include "testwindow.h"

#include "mainwindow/razorez.h"

Seams testSeams(PrinterPort& printer, ErrorSink showError)
{
    Seams seams;
    seams.screenSize = [] { return QSize(1024, 768); };
    seams.showError = std::move(showError);
    // Modal dialogs return at once without waiting for input.
    seams.runModal = [](QDialog&) {};
    seams.printer = &printer;
    return seams;
}

std::unique_ptr<Tphotofrm> startedWindow(const Seams& seams)
{
    auto window = std::make_unique<Tphotofrm>(seams);
    window->FormResize();
    window->FormActivate();
    return window;
}
