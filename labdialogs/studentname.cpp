/*
 * Asks for the student's name in a modal dialog titled with the lab, returning the name as typed
 * or nothing.
 */
#include "studentname.h"

#include "lab/labtext.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<QString> askStudentName(QWidget* parent, const QString& labTitle, const QString& suggested)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("studentName"));
    dialog.setWindowTitle(labTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(labText("Your &name:"), &dialog);
    auto* name = new QLineEdit(suggested, &dialog);
    name->setObjectName(QStringLiteral("studentNameEdit"));
    label->setBuddy(name);
    name->setAccessibleName(labText("Your name"));
    auto* explanation = new QLabel(
        labText("Your unknown metals are drawn from your name: type it as your teacher has it."), &dialog);
    explanation->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(explanation);
    layout->addWidget(label);
    layout->addWidget(name);
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK is enabled only while the name holds more than white space. The first call sets it for
    // the suggested name, which may itself be blank.
    const auto follow = [ok, name] { ok->setEnabled(!name->text().simplified().isEmpty()); };
    follow();
    QObject::connect(name, &QLineEdit::textChanged, &dialog, follow);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(360, dialog.sizeHint().height());
    // The blank check is repeated after exec, so no way of accepting returns an empty name. A name
    // that passes is returned with its spacing untouched, not simplified.
    if (dialog.exec() != QDialog::Accepted || name->text().simplified().isEmpty())
        return std::nullopt;
    return name->text();
}
