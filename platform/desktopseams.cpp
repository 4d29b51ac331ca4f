/*
 * Fills a Seams set with the desktop's own ways: the screen's size, a critical message box, a
 * modal run, a lab-file chooser in Documents, the given printer, whether the program may place
 * windows, and the system's decimal separator.
 */
#include "seams.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

Seams desktopSeams(PrinterPort& printer)
{
    Seams seams;
    seams.screenSize = [] { return QGuiApplication::primaryScreen()->geometry().size(); };
    seams.showError = [](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText); // the message exactly as raised, never markup
        box.exec();
    };
    seams.runModal = [](QDialog& dialog) { dialog.exec(); };
    seams.chooseLabFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Lab", "Open a Lab"),
                                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            QCoreApplication::translate("Lab", "Lumetra labs (*.lumetralab)"));
    };
    seams.printer = &printer;
    // Any platform name starting with "wayland" turns placing off.
    seams.placesWindows = !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    const QString separator = QLocale::system().decimalPoint();
    // An empty decimal point falls back to '.'; otherwise its first character is used.
    seams.decimalSeparator = separator.isEmpty() ? QChar(u'.') : separator.front();
    return seams;
}
