// The teacher's lab in the main window: the teacher's dialog, a student's
// file and name, the instructions, and the locks shown with their reason.

#include "core/texts.h"
#include "lab/lablocks.h"
#include "lab/labtext.h"
#include "lab/workfunctions.h"
#include "labdialogs/labinstructions.h"
#include "labdialogs/newlabdialog.h"
#include "notebookwindow/notebookwindow.h"
#include "razorez.h"
#include "screenreader/lockedmenuitem.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>

// The dialog reports its own errors in the seams' error box, under the application's title, and is
// run modally through the seams.
void Tphotofrm::NewLab1Click()
{
    NewLabDialog dialog(this, [this](const QString& message) { seams_.showError(texts::applicationTitle(), message); });
    seams_.runModal(dialog);
}

void Tphotofrm::OpenLab1Click()
{
    // With no chooser in the seams the path is empty; an empty path, as from a cancelled choice,
    // opens nothing.
    const QString path = seams_.chooseLabFile ? seams_.chooseLabFile(this) : QString();
    if (path.isEmpty())
        return;
    // The name is asked for only after the file has loaded, so the question can carry the lab's
    // title; the last student's name is offered again, and with no asking seam the answer is no
    // name and no lab is opened.
    openLabFile(path, [this](const QString& title) {
        return seams_.askStudentName ? seams_.askStudentName(this, title, lastStudent_) : std::nullopt;
    });
}

// A file that fails to load is reported and nothing else changes; a refused name also leaves the
// open lab and the remembered student as they were.
void Tphotofrm::openLabFile(const QString& path,
                            const std::function<std::optional<QString>(const QString& title)>& askName)
{
    const labfile::Read read = labfile::load(path);
    if (!read.ok())
        return reportError(read.problem);
    const std::optional<QString> name = askName(read.lab.title);
    if (!name)
        return;
    // Kept before the lab opens, so the next opening offers this name.
    lastStudent_ = *name;
    openLab(read.lab, *name);
}

void Tphotofrm::LabInstructions1Click()
{
    // With no lab open there are no instructions, and the command does nothing.
    if (!lab())
        return;
    const std::unique_ptr<QMessageBox> box = labInstructionsBox(this, lab()->lab);
    seams_.runModal(*box);
}

// Each item the lab holds out of use says why, in its tool tip and to a
// screen reader; so does the unknown-metals box where the lab keeps it on.
void Tphotofrm::labChanged()
{
    // Every lockable item loses its reason first, so that items a new lab, or no lab, leaves in
    // use do not keep the previous lab's reason.
    for (MenuItem* item : lablocks::lockableItems(controls))
        setLockReason(qobject_cast<QAction*>(widgetOf(*item)), QString());
    QString keepReason;
    if (lab()) {
        const QString reason = labText("The lab \u201c%1\u201d keeps this hidden.").arg(lab()->lab.title);
        for (MenuItem* item : lablocks::lockedItems(controls, lab()->lab))
            setLockReason(qobject_cast<QAction*>(widgetOf(*item)), reason);
        if (lab()->lab.keepUnknownMetals)
            keepReason = labText("The lab \u201c%1\u201d keeps unknown metals on.").arg(lab()->lab.title);
    }
    widgets.unknownrb->setToolTip(keepReason);
    widgets.unknownrb->setAccessibleDescription(keepReason);
    showLabOnNotebook();
    // When this is set it takes over what follows, and no notebook is swapped here.
    if (labOpenedOrClosed)
        return labOpenedOrClosed();
    // Each lab and student has its own notebook file name, and no lab has an empty one. The rows
    // on show are set aside under the old name, and the rows kept under the new name are taken out
    // and shown, so each set is held in one place only.
    const QString shown = lab() ? labanswers::notebookFileName(lab()->lab, lab()->student) : QString();
    if (shown == shownNotebook_)
        return;
    notebooksAside_[shownNotebook_] = notebook.rows();
    notebook.replace(notebooksAside_.take(shown));
    shownNotebook_ = shown;
}

void Tphotofrm::showLabOnNotebook()
{
    // The notebook window is made only on demand, and when it is made it calls this itself, so an
    // absent window misses nothing.
    if (!notebookWindow_)
        return;
    if (lab())
        notebookWindow_->setLab(lab()->lab.title, lab()->student, labHidesFit());
    else
        notebookWindow_->setLab(QString(), QString(), false);
}
