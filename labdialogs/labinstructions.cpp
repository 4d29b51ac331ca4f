/*
 * Builds an information box without showing it; its caption is the lab's title and its text is the
 * instructions as plain text, or a translated notice when they are empty, and the caller owns and
 * runs it.
 */
#include "labinstructions.h"

#include "lab/lab.h"
#include "lab/labtext.h"

#include <QMessageBox>

std::unique_ptr<QMessageBox> labInstructionsBox(QWidget* parent, const Lab& lab)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, lab.title,
                                             lab.instructions.isEmpty() ? labText("This lab has no instructions.")
                                                                        : lab.instructions,
                                             QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("labInstructions"));
    box->setTextFormat(Qt::PlainText); // the teacher's text as written, never markup
    return box;
}
