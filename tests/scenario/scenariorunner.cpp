/*
 * Turns each script line into an action on one main window and prints what follows through
 * out::line. run splits the line on single spaces, checks that a window exists (only create or
 * start make one) and has not closed, then hands the words to one handler. A handler that cannot
 * do its work calls refuse, which prints an error and sets refused_, and main turns that flag into
 * its exit status. Controls are looked up by object name through control, which refuses an unknown
 * name itself; this is why step, type, key, focus and pixel check refused_ before refusing again.
 * Calls into the window's own handlers go through window().guarded, and after a line is handled
 * reportClosing prints once that the window has closed.
 */
#include "scenariorunner.h"

#include "mainwindow/aboutbox.h"
#include "mainwindow/imagecontrol.h"
#include "mainwindow/radiogroup.h"
#include "mainwindow/razorez.h"
#include "output.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// A whole number, or nothing when the word is not one.
std::optional<int> number(const QString& word)
{
    // toInt reports failure for empty text, a fraction or a value outside int, so "3" gives 3
    // while "3.5" and "" give nothing.
    bool ok = false;
    const int value = word.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

ScenarioRunner::ScenarioRunner() = default;

ScenarioRunner::~ScenarioRunner()
{
    // With no window there are no canvases to detach.
    if (!window_)
        return;
    // Detaches the three canvases from their drawing observer while window_ and its canvases still
    // exist.
    for (Canvas* canvas : {&window_->pictures.tube, &window_->pictures.colourim, &window_->pictures.intentim})
        canvas->setObserver(nullptr);
}

void ScenarioRunner::refuse(const QString& reason)
{
    out::line(QStringLiteral("error: ") + reason);
    // The flag is only ever set, never cleared, so main exits with 1 once any line of the script
    // has been refused.
    refused_ = true;
}

Tphotofrm& ScenarioRunner::window()
{
    // Precondition: window_ is set; run refuses most commands until create or start has made it.
    return *window_;
}

void ScenarioRunner::run(const QString& line)
{
    // Blank lines and lines starting with # are comments: they reach no handler and no
    // reportClosing.
    if (line.isEmpty() || line.startsWith(u'#'))
        return;
    // Splits on each single space, so two spaces in a row make an empty word and change the word
    // count the branches check; set, type, student and lab take the rest of the line with mid
    // instead, which keeps its spaces.
    const QStringList words = line.split(u' ');
    const QString& command = words[0];
    const QString name = words.value(1);

    // Once the window has closed only get still runs, so its final state can still be read.
    if (window_ && window_->closed() && command != QStringLiteral("get"))
        return refuse(QStringLiteral("the window is closed"));
    // These five commands set up the runner itself or make the window, so they are let through
    // before any window exists.
    const bool needsWindow = command != QStringLiteral("create") && command != QStringLiteral("start")
        && command != QStringLiteral("screen") && command != QStringLiteral("trace")
        && command != QStringLiteral("printer");
    // A line starting with a space has an empty command, skips this check and ends as an unknown
    // command.
    if (needsWindow && !window_ && !command.isEmpty())
        return refuse(QStringLiteral("no window yet: %1 needs create or start first").arg(command));

    // Each branch also checks the word count, so a known command with the wrong number of words
    // falls through to unknown command.
    if (command == QStringLiteral("create") && words.size() == 1) {
        create();
    } else if (command == QStringLiteral("show") && words.size() == 1) {
        show();
    } else if (command == QStringLiteral("start") && words.size() == 1) {
        create();
        show();
    } else if (command == QStringLiteral("resize") && words.size() == 1) {
        window().guarded([this] { window().FormResize(); });
    } else if (command == QStringLiteral("activate") && words.size() == 1) {
        window().guarded([this] { window().FormActivate(); });
    } else if (command == QStringLiteral("screen") && words.size() == 3 && number(words[1]) && number(words[2])) {
        // screen_ is read by the seams' screenSize lambda on each call, so a screen line also
        // changes what an existing window is told from then on.
        screen_ = QSize(*number(words[1]), *number(words[2]));
    } else if (command == QStringLiteral("set") && words.size() >= 2) {
        set(name, line.mid(command.size() + name.size() + 2));
    } else if (command == QStringLiteral("step") && words.size() == 3) {
        step(name, words[2]);
    } else if (command == QStringLiteral("type") && words.size() >= 2) {
        // For "type wfeb 12" the text starts at 4 + 4 + 2 = 10, after the command, the name and
        // both spaces, giving "12".
        type(name, line.mid(command.size() + name.size() + 2));
    } else if (command == QStringLiteral("key") && words.size() == 3) {
        key(name, words[2]);
    } else if (command == QStringLiteral("focus") && words.size() == 2) {
        focus(name);
    } else if (command == QStringLiteral("click") && words.size() == 2) {
        click(name);
    } else if (command == QStringLiteral("invoke") && words.size() == 2) {
        invoke(name);
    } else if (command == QStringLiteral("tick") && words.size() <= 2) {
        // "tick" alone means one tick and "tick 0" runs none; a negative or non-number count is
        // refused.
        const std::optional<int> count = words.size() == 2 ? number(name) : 1;
        if (!count || *count < 0)
            return refuse(QStringLiteral("tick takes a whole number of ticks: %1").arg(name));
        tick(*count);
    } else if (command == QStringLiteral("trace") && words.size() == 2
               && (name == QStringLiteral("on") || name == QStringLiteral("off"))) {
        trace_.on = name == QStringLiteral("on");
    } else if (command == QStringLiteral("get") && name.startsWith(QStringLiteral("notebook."))) {
        // Everything after "get " is passed on, so a notebook question may contain spaces.
        getNotebook(line.mid(command.size() + 1));
    } else if (command == QStringLiteral("student") && words.size() >= 2) {
        // The rest of the line, spaces kept, is the name a later lab line answers the name dialog
        // with.
        student_ = line.mid(command.size() + 1);
    } else if (command == QStringLiteral("lab") && words.size() >= 2) {
        openLab(line.mid(command.size() + 1));
    } else if (command == QStringLiteral("get") && line == QStringLiteral("get lab")) {
        // This exact match must come before the general get below, which would also accept the two
        // words "get lab".
        const auto& lab = window().lab();
        out::line(lab ? QStringLiteral("lab = %1 %2").arg(out::quoted(lab->lab.title), out::quoted(lab->student))
                      : QStringLiteral("lab = none"));
    } else if (command == QStringLiteral("get") && words.size() == 2) {
        // Only the first dot splits: "get tube.width" asks get("tube", "width"), and "get tube"
        // passes an empty property.
        const qsizetype dot = name.indexOf(u'.');
        get(dot < 0 ? name : name.left(dot), dot < 0 ? QString() : name.mid(dot + 1));
    } else if (command == QStringLiteral("pixel") && words.size() == 4 && number(words[2]) && number(words[3])) {
        pixel(name, *number(words[2]), *number(words[3]));
    } else if (command == QStringLiteral("printer") && words.size() == 2) {
        // none clears the width; a whole number sets it; anything else is refused.
        if (name == QStringLiteral("none"))
            printer_.width.reset();
        else if (number(name))
            printer_.width = *number(name);
        else
            refuse(QStringLiteral("printer takes none or a width: %1").arg(name));
    } else {
        refuse(QStringLiteral("unknown command: %1").arg(line));
    }
    // Runs after every branch that does not return early, including those that refused without
    // returning.
    reportClosing();
}

void ScenarioRunner::reportClosing()
{
    if (window_ && window_->closed() && !closedReported_) {
        out::line(QStringLiteral("window closed"));
        closedReported_ = true;
    }
}

void ScenarioRunner::create()
{
    // A second create or start is refused rather than replacing the window.
    if (window_)
        return refuse(QStringLiteral("the window exists already"));
    // The seams turn error boxes into printed lines, let modal dialogs return at once, print
    // through printer_ with echo on, use '.' as the decimal separator and report drawing to
    // trace_.
    Seams seams;
    seams.screenSize = [this] { return screen_; };
    seams.showError = [](const QString& caption, const QString& text) {
        out::line(QStringLiteral("error box %1 %2").arg(out::quoted(caption), out::quoted(text)));
    };
    seams.runModal = [](QDialog&) {};
    seams.printer = &printer_;
    printer_.echo = true;
    seams.decimalSeparator = u'.';
    seams.drawingObserver = &trace_;
    try {
        window_ = std::make_unique<Tphotofrm>(seams);
    } catch (const std::exception& error) {
        out::line(QStringLiteral("error: the window could not be created: %1").arg(QString::fromUtf8(error.what())));
        refused_ = true;
        return;
    }
    // The About box is parented to the window; control also matches it by its object name.
    window_->aboutboxp = new Taboutboxp(window_.get());
}

void ScenarioRunner::show()
{
    // Resize first, then activate, for every show and start.
    window().guarded([this] { window().FormResize(); });
    window().guarded([this] { window().FormActivate(); });
}

QObject* ScenarioRunner::control(const QString& name)
{
    // photofrm names the window itself, which is not among its own children.
    if (name == QStringLiteral("photofrm"))
        return window_.get();
    // findChild searches all descendants and returns the first object with this name.
    QObject* found = window().findChild<QObject*>(name);
    if (!found && window().aboutboxp && window().aboutboxp->objectName() == name)
        found = window().aboutboxp;
    // An unknown name is refused here, so callers only need to return when they get null.
    if (!found)
        refuse(QStringLiteral("unknown name: %1").arg(name));
    return found;
}

void ScenarioRunner::set(const QString& name, const QString& value)
{
    // The widget's Qt type decides how the value is read, and the value is written through the
    // core Control of the same name in window().controls, not through the widget.
    QObject* target = control(name);
    if (!target)
        return;
    Control* core = window().controls.find(name);
    // An edit box takes the rest of the line as its text, spaces included; every other kind needs
    // a whole number.
    if (qobject_cast<QLineEdit*>(target))
        return window().guarded([&] { static_cast<EditBox*>(core)->setText(value); });
    const std::optional<int> n = number(value);
    if (!n)
        return refuse(QStringLiteral("%1 takes a whole number: %2").arg(name, value));
    if (qobject_cast<QScrollBar*>(target))
        return window().guarded([&] { static_cast<ScrollBar*>(core)->setValue(*n); });
    if (qobject_cast<QCheckBox*>(target)) {
        // Check boxes take only 0 or 1, so "2" is refused rather than read as checked.
        if (*n != 0 && *n != 1)
            return refuse(QStringLiteral("%1 takes 1 or 0: %2").arg(name, value));
        return window().guarded([&] { static_cast<CheckBox*>(core)->setChecked(*n == 1); });
    }
    if (auto* group = dynamic_cast<RadioGroupBox*>(target)) {
        // Accepts -1 up to one less than the item count: with three items, -1, 0, 1 and 2 pass and
        // 3 is refused.
        if (*n < -1 || *n >= group->items().size())
            return refuse(QStringLiteral("%1 has no item %2").arg(name, value));
        return static_cast<RadioGroup*>(core)->setItemIndex(*n);
    }
    // Only a checkable menu action has a value; a plain action falls through to the refusal below.
    if (auto* action = qobject_cast<QAction*>(target); action && action->isCheckable()) {
        if (*n != 0 && *n != 1)
            return refuse(QStringLiteral("%1 takes 1 or 0: %2").arg(name, value));
        return static_cast<MenuItem*>(core)->setChecked(*n == 1);
    }
    // Reached by any known control with no value to hold, such as a button or label.
    refuse(QStringLiteral("%1 has no value to set").arg(name));
}

void ScenarioRunner::step(const QString& name, const QString& amount)
{
    auto* bar = qobject_cast<QScrollBar*>(control(name));
    // An unknown name was already refused by control; only a known name of another kind is refused
    // here.
    if (!bar)
        return refused_ ? void() : refuse(QStringLiteral("%1 is not a scroll bar").arg(name));
    // The keys a user presses on a focused scroll bar for its arrows and
    // page areas.
    Qt::Key key;
    if (amount == QStringLiteral("+1"))
        key = Qt::Key_Right;
    else if (amount == QStringLiteral("-1"))
        key = Qt::Key_Left;
    else if (amount == QStringLiteral("+page"))
        key = Qt::Key_PageUp;
    else if (amount == QStringLiteral("-page"))
        key = Qt::Key_PageDown;
    else
        return refuse(QStringLiteral("step takes +1, -1, +page or -page: %1").arg(amount));
    // The bar's own key handling decides how far it moves, so a step moves by whatever its single
    // or page step is.
    QTest::keyClick(bar, key);
}

void ScenarioRunner::type(const QString& name, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control(name));
    if (!edit)
        return refused_ ? void() : refuse(QStringLiteral("%1 is not an edit box").arg(name));
    // Each character is a separate key press with key code 0 and the character as its text, so
    // each keystroke runs the box's handlers on its own.
    for (const QChar c : text) {
        // The cursor goes to the end without selecting before each key, so text is always appended
        // whatever moved the cursor in between.
        edit->end(false);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        // Stops as soon as a keystroke closes the window, leaving the remaining characters unsent.
        if (window().closed())
            return;
    }
}

void ScenarioRunner::key(const QString& name, const QString& key)
{
    auto* edit = qobject_cast<QLineEdit*>(control(name));
    if (!edit)
        return refused_ ? void() : refuse(QStringLiteral("%1 is not an edit box").arg(name));
    // backspace is the only named key.
    if (key != QStringLiteral("backspace"))
        return refuse(QStringLiteral("unknown key: %1").arg(key));
    edit->end(false);
    // With the cursor at the end, Backspace removes the last character: "123" becomes "12".
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
}

void ScenarioRunner::focus(const QString& name)
{
    auto* widget = qobject_cast<QWidget*>(control(name));
    if (!widget)
        return refused_ ? void() : refuse(QStringLiteral("%1 cannot take the focus").arg(name));
    // Sends FocusIn straight to the widget instead of moving the application's focus, so the
    // widget's own focus handling runs.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &focusIn);
}

void ScenarioRunner::click(const QString& name)
{
    QObject* target = control(name);
    if (!target)
        return;
    // A menu action is triggered directly, after the same hidden and disabled checks a user meets.
    if (auto* action = qobject_cast<QAction*>(target)) {
        if (!action->isVisible())
            return refuse(QStringLiteral("%1 is hidden").arg(name));
        if (!action->isEnabled())
            return refuse(QStringLiteral("%1 is disabled").arg(name));
        action->trigger();
        return afterAbout(target);
    }
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (!button)
        return refuse(QStringLiteral("%1 cannot be clicked").arg(name));
    // Visibility is judged relative to the window, so a hidden parent hides the button too.
    if (!button->isVisibleTo(&window()))
        return refuse(QStringLiteral("%1 is hidden").arg(name));
    if (!button->isEnabled())
        return refuse(QStringLiteral("%1 is disabled").arg(name));
    // A check box is hit on its mark, a button anywhere on its face.
    const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
    // For a check box 17 pixels high the click lands at (8, 8).
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// Calls the bound handler directly, without the hidden or disabled checks click makes, so a hidden
// or disabled control can still be driven.
void ScenarioRunner::invoke(const QString& name)
{
    QObject* target = control(name);
    if (!target)
        return;
    // The click handler bound to the control, if it has one.
    const Control* core = window().controls.find(name);
    const Handler* handler = nullptr;
    if (const auto* button = dynamic_cast<const Button*>(core))
        handler = &button->onClick;
    else if (const auto* box = dynamic_cast<const CheckBox*>(core))
        handler = &box->onClick;
    else if (const auto* item = dynamic_cast<const MenuItem*>(core))
        handler = &item->onClick;
    // A handler that tests false counts as none; the guarded call still runs and does nothing, and
    // the name is refused after it.
    const bool known = handler && *handler;
    window().guarded([&] {
        if (known)
            (*handler)();
    });
    if (!known)
        return refuse(QStringLiteral("%1 has no click handler").arg(name));
    // As with click, invoking About1 is followed by the window's activation.
    afterAbout(target);
}

// Closing the About dialog gives the main window the focus back, which
// activates it.
void ScenarioRunner::afterAbout(QObject* control)
{
    // Only About1 brings the extra FormActivate, and only while the window is still open.
    if (control == window().widgets.About1 && !window().closed())
        window().guarded([this] { window().FormActivate(); });
}

void ScenarioRunner::tick(int count)
{
    // Each tick fires at most one timer: photons if its timer is enabled, otherwise zoomtimer,
    // otherwise nothing. For "tick 3" with only zoomtimer enabled, zoomtimerTimer runs three
    // times, unless one of those calls enables photons; the ticks after that go to photonsTimer.
    // The loop stops early once the window closes.
    for (int i = 0; i < count && !window().closed(); ++i) {
        if (window().controls.photons.isEnabled())
            window().guarded([this] { window().photonsTimer(); });
        else if (window().controls.zoomtimer.isEnabled())
            window().guarded([this] { window().zoomtimerTimer(); });
    }
}

// A lab as File > Open Lab opens it: the file is read, then the name
// dialog is answered with the `student` name, or cancelled before any
// `student`. A file named relative to nothing that exists here is looked
// for beside the script.
void ScenarioRunner::openLab(const QString& file)
{
    QString path = file;
    // A relative name that exists from the working directory is kept; otherwise, with the script
    // in folder s, a relative name n becomes s/n.
    if (QFileInfo(path).isRelative() && !QFileInfo::exists(path) && !scriptFolder_.isEmpty())
        path = QDir(scriptFolder_).filePath(file);
    // The name is copied into the dialog callback, so a later student line does not change the
    // answer for this lab.
    const std::optional<QString> name = student_;
    window().guarded([&] { window().openLabFile(path, [name](const QString&) { return name; }); });
}

void ScenarioRunner::pixel(const QString& image, int x, int y)
{
    QImage picture;
    if (image == QStringLiteral("clipboard")) {
        // The system clipboard is read, so a bitmap copied by the window is what is checked.
        picture = QApplication::clipboard()->image();
        if (picture.isNull())
            return refuse(QStringLiteral("the clipboard holds no bitmap"));
    } else if (auto* control = dynamic_cast<ImageControl*>(this->control(image))) {
        picture = control->picture();
    } else {
        return refused_ ? void() : refuse(QStringLiteral("%1 is not an image").arg(image));
    }
    // Coordinates count from 0 at the top left, so in a 100-pixel-wide picture x 99 is the last
    // column and x 100 is refused.
    if (!picture.rect().contains(x, y))
        return refuse(QStringLiteral("%1 %2 lies outside %3").arg(x).arg(y).arg(image));
    out::line(
        QStringLiteral("pixel %1 %2 %3 = %4").arg(image).arg(x).arg(y).arg(out::colour(fromQRgb(picture.pixel(x, y)))));
}
