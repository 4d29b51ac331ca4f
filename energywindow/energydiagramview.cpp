/*
 * Shows an EnergyPicture in a focusable widget. The show method stores the picture and schedules a
 * repaint. The paint handler passes the picture, the widget's rect and its locale to
 * paintEnergyDiagram and adds a dotted frame while focused. The key handler turns arrow, page and
 * Home/End keys into Move requests through onMove. Screen readers see the widget as a graphic
 * through a factory that the first view built installs.
 */
#include "energydiagramview.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Screen readers present the diagram as an image, with its description.
QAccessibleInterface* accessibleDiagram(const QString&, QObject* object)
{
    // Other objects get nullptr, which leaves them to Qt's other factories and its default
    // handling.
    if (auto* view = dynamic_cast<EnergyDiagramView*>(object))
        return new QAccessibleWidget(view, QAccessible::Graphic);
    return nullptr;
}

} // namespace

EnergyDiagramView::EnergyDiagramView(QWidget* parent)
    : QWidget(parent)
{
    // A function-local static runs the installation once per process, however many views are
    // built.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleDiagram), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    // With this attribute Qt skips erasing the background, so every paint must cover the whole
    // rect or stale pixels remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(420, 300);
}

void EnergyDiagramView::show(const EnergyPicture& picture)
{
    picture_ = picture;
    update();
}

void EnergyDiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintEnergyDiagram(painter, rect(), picture_, locale());
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        // The rect is inset so the one-pixel dotted pen stays inside the widget's edges.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void EnergyDiagramView::keyPressEvent(QKeyEvent* event)
{
    // The pop-up menu opens from the keyboard too, as the picture's does.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        emit customContextMenuRequested(rect().center());
        return;
    }
    // Left acts as Down and Right as Up, so both key pairs move in the same direction.
    static const std::pair<int, Move> moves[] = {{Qt::Key_Left, Move::SmallDown},    {Qt::Key_Down, Move::SmallDown},
                                                 {Qt::Key_Right, Move::SmallUp},     {Qt::Key_Up, Move::SmallUp},
                                                 {Qt::Key_PageDown, Move::PageDown}, {Qt::Key_PageUp, Move::PageUp},
                                                 {Qt::Key_Home, Move::Lowest},       {Qt::Key_End, Move::Highest}};
    // Keypad arrows carry KeypadModifier, so they are accepted too. Any other modifier, or an
    // unset onMove, passes the key on to QWidget, which leaves it for the parent.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        for (const auto& [key, move] : moves) {
            if (event->key() == key && onMove) {
                onMove(move);
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}
