/*
 * Shows the energy diagram in a window of its own and keeps it in step with the main window's
 * controls, the experiment's state and the notebook. The constructor builds the view, a popup with
 * copy and print, and a single-shot settle timer, then registers the window with the notebook, so
 * that each edit reaches refresh through edited(). refresh reads the settings and the measured
 * stopping voltage, redraws only when the picture differs from the one shown, and starts the timer
 * when the spoken description has changed. Keys on the view and the user's commands run through
 * the wiring's guarded call, and copy and print both render picture() at one fixed size.
 */
#include "energywindow.h"

#include "core/controls.h"
#include "core/printerport.h"
#include "core/texts.h"
#include "energy/energytext.h"
#include "energydiagramview.h"
#include "measuredstopping.h"
#include "screenreader/announcer.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <cmath>

namespace {

// As long as the main window waits before it tells of a current.
constexpr int settleMs = 600;
// Copied and printed at one size, whatever the window's.
constexpr QSize pictureSize(640, 480);

} // namespace

EnergyWindow::EnergyWindow(Controls& controls, const Experiment& state, Notebook& notebook, Wiring wiring)
    : QWidget(nullptr, Qt::Window)
    , controls_(controls)
    , state_(state)
    , notebook_(notebook)
    , wiring_(std::move(wiring))
    , view_(new EnergyDiagramView(this))
    , popup_(new QMenu(this))
    , announcer_(new Announcer(this))
{
    setObjectName(QStringLiteral("energyDiagram"));
    setWindowTitle(energytext::windowTitle());
    resize(600, 460);
    view_->setObjectName(QStringLiteral("diagram"));
    view_->setAccessibleName(energytext::accessibleName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // Each action is added to the window as well as to the popup, so that its shortcut works while
    // anything in the window has the focus; the member pointer lets copy and print share this one
    // wiring.
    const auto command = [this](const QString& caption, QKeySequence key, void (EnergyWindow::*run)()) {
        auto* action = new QAction(caption, this);
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
        return action;
    };
    popup_->setObjectName(QStringLiteral("energyPopup"));
    popup_->addAction(command(texts::copy(), QKeySequence(Qt::CTRL | Qt::Key_C), &EnergyWindow::copy));
    popup_->addAction(command(texts::print(), QKeySequence(Qt::CTRL | Qt::Key_P), &EnergyWindow::print));
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request's point is in the view's own coordinates, so it is mapped to the screen before
    // the popup opens there.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(view_->mapToGlobal(at)); });

    // Each key becomes a target position from the bar's current value and its steps, or one of its
    // ends: at a value of 50 with a single step of 1, SmallUp asks for 51. Every target goes
    // through move, so the bar is set under the guarded call.
    view_->onMove = [this](EnergyDiagramView::Move step) {
        const ScrollBar& bar = controls_.retardsb;
        switch (step) {
        case EnergyDiagramView::Move::SmallDown:
            return move(bar.value() - bar.singleStep());
        case EnergyDiagramView::Move::SmallUp:
            return move(bar.value() + bar.singleStep());
        case EnergyDiagramView::Move::PageDown:
            return move(bar.value() - bar.pageStep());
        case EnergyDiagramView::Move::PageUp:
            return move(bar.value() + bar.pageStep());
        case EnergyDiagramView::Move::Lowest:
            return move(bar.minimum());
        case EnergyDiagramView::Move::Highest:
            return move(bar.maximum());
        }
    };

    // start() on a running timer begins the 600 ms again, so a run of changes is told once, after
    // the last one; it is told only if the view still has the focus when the timer fires.
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (view_->hasFocus())
            announcer_->announce(description());
    });
    // Removed again in the destructor, so the notebook does not call edited() on a destroyed
    // window.
    notebook_.addListener(this);
}

EnergyWindow::~EnergyWindow()
{
    notebook_.removeListener(this);
}

void EnergyWindow::refresh()
{
    // A closed window reads nothing: it reads again as it opens.
    const std::optional<EnergyDiagram> diagram = isVisible() ? readEnergyDiagram(controls_, state_) : std::nullopt;
    // With no diagram, the view keeps its picture and description unchanged.
    if (!diagram)
        return;
    const EnergyPicture now{*diagram, measuredStopping(notebook_.rows(), controls_, state_)};
    // The empty-description test makes the first refresh set a description even when the new
    // picture equals the view's initial one.
    if (now == view_->picture() && !view_->accessibleDescription().isEmpty())
        return;
    view_->show(now);
    const QString words = description();
    // A new picture whose words are unchanged is redrawn but neither re-described nor announced.
    if (words == view_->accessibleDescription())
        return;
    view_->setAccessibleDescription(words);
    if (view_->hasFocus())
        settle_.start();
}

QString EnergyWindow::description() const
{
    return energytext::description(view_->picture().diagram, view_->picture().measured, locale());
}

QImage EnergyWindow::picture() const
{
    // The view's font and the window's locale are used, but not the window's size, so a copy or a
    // print looks the same however large the window is.
    return energyDiagramImage(pictureSize, view_->font(), view_->picture(), locale());
}

void EnergyWindow::move(int position)
{
    // Setting the bar inside the guarded call sends any error it raises to the application's error
    // report.
    wiring_.guarded([this, position] { controls_.retardsb.setValue(position); });
}

void EnergyWindow::copy()
{
    wiring_.guarded([this] { wiring_.copyToClipboard(picture()); });
}

// On the default printer, as large as a whole factor lets it stand on the
// page, as the main window prints its picture.
void EnergyWindow::print()
{
    wiring_.guarded([this] {
        PrinterPort& printer = *wiring_.printer;
        const QImage image = picture();
        // The integer division gives the largest whole factor by which the 640-pixel-wide picture
        // fits across the page, and never less than 1: a printable width of 4960 gives 7, a print
        // of 4480 by 3360.
        const int factor = std::max(1, printer.printableWidth() / image.width());
        printer.startDoc(windowTitle());
        // Once the document has started, a failure on the page aborts it and is rethrown, so that
        // the guarded call still reports it.
        try {
            printer.startPage();
            printer.stretchDIBits(QRect(0, 0, image.width() * factor, image.height() * factor), image, image.rect());
            printer.endPage();
            printer.endDoc();
        } catch (...) {
            printer.abortDoc();
            throw;
        }
    });
}

void EnergyWindow::closeEvent(QCloseEvent* event)
{
    // Stopping the timer keeps a pending description from being announced after the window has
    // closed; the closed callback may be empty, and is run only when set.
    settle_.stop();
    if (wiring_.closed)
        wiring_.closed();
    QWidget::closeEvent(event);
}
