/*
 * A modal About dialog whose contents are built lazily. The constructor only names and titles it;
 * setVisible builds the labels and OK button the first time the dialog is shown.
 */
#include "aboutbox.h"

#include "lumetra_version.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

Taboutboxp::Taboutboxp(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutboxp"));
    setWindowTitle(QCoreApplication::translate("About", "About"));
    setModal(true);
}

void Taboutboxp::setVisible(bool visible)
{
    // layout() stays null until createContents installs one, so it marks whether the contents
    // exist; later showings reuse the same widgets.
    if (visible && !layout())
        createContents();
    QDialog::setVisible(visible);
}

void Taboutboxp::createContents()
{
    auto* layout = new QVBoxLayout(this);
    const QString name = QCoreApplication::translate("About", "Lumetra Photoelectric Effect");
    // The name is HTML-escaped because this label is shown as rich text for the bold title.
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()), this);
    layout->addWidget(title);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("About", "Version %1").arg(QStringLiteral(LUMETRA_VERSION)), this));
    layout->addWidget(new QLabel(QCoreApplication::translate("About", "Lumetra Developers"), this));
    layout->addWidget(
        new QLabel(QCoreApplication::translate("About", "A teaching simulation of the photoelectric effect."), this));
    layout->addWidget(new QLabel(QCoreApplication::translate("About",
                                                             "Free software under the GNU General Public "
                                                             "License, version 3 or later."),
                                 this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Fixing the size at the built contents' preferred size keeps the box from being resized.
    setFixedSize(sizeHint());
}
