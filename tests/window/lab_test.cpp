// The teacher's lab in the window: the New Lab dialog's answer key against
// the derivation, its files written whole; a locked item's reason read by a
// screen reader, gone again once the lab is closed.

#include "lab/workfunctions.h"
#include "labdialogs/newlabdialog.h"
#include "mainwindow/razorez.h"
#include "support/testwindow.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the whole file at `path`. A file that cannot be opened yields an empty array, so a missing
// file never matches expected contents that are not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(NewLab, AnswerKeyAndFilesAgreeWithTheDerivation)
{
    QStringList errors;
    // The dialog's error callback collects every message, so the failed save at the end can be
    // counted.
    NewLabDialog dialog(nullptr, [&errors](const QString& message) { errors << message; });
    // The list holds a blank line, a name padded with spaces and a name with a comma and quotes;
    // the assertion below expects blank lines dropped, padding trimmed and the quoted name kept as
    // typed.
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("classList"))
        ->setPlainText(QStringLiteral("Ana Silva\n\n  Ben Okafor  \nSilva, \"Ana\"\n"));
    const Lab lab = dialog.lab();
    ASSERT_EQ(dialog.classList(), (QStringList{"Ana Silva", "Ben Okafor", "Silva, \"Ana\""}));
    ASSERT_EQ(dialog.answerKey()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // Each student's three work functions come from the lab and that name; the key's columns 1
        // to 3 must show them in the current locale with two decimals, for example 2.3 as "2.30"
        // in English.
        const std::array<double, 3> w = labanswers::workFunctions(lab, dialog.classList()[row]);
        for (int metal = 0; metal < 3; ++metal)
            EXPECT_EQ(dialog.answerKey()->item(row, metal + 1)->text(), QLocale().toString(w[metal], 'f', 2));
    }

    const QTemporaryDir folder;
    const QString key = folder.filePath(QStringLiteral("key.csv"));
    const QString labFile = folder.filePath(QStringLiteral("class.lumetralab"));
    ASSERT_TRUE(dialog.saveKeyTo(key));
    EXPECT_EQ(contents(key), labanswers::answerKeyCsv(lab, dialog.classList()));
    ASSERT_TRUE(dialog.saveLabTo(labFile));
    // Saving and loading again must give back an equal lab.
    EXPECT_EQ(labfile::load(labFile).lab, lab);
    // A folder that is not there: one message, no file.
    EXPECT_FALSE(dialog.saveLabTo(folder.filePath(QStringLiteral("none/class.lumetralab"))));
    EXPECT_EQ(errors.size(), 1);
}

TEST(LabWindow, LockedItemsTellWhyUntilTheLabCloses)
{
    RecordingPrinter printer;
    const std::unique_ptr<Tphotofrm> window = startedWindow(testSeams(printer, [](const QString&, const QString&) {}));
    Lab lab;
    lab.title = QStringLiteral("Class 11B");
    lab.seed = QStringLiteral("s");
    lab.unknownMetals = {{{1, 2}, {1, 2}, {1, 2}}};
    lab.hide = Lab::Frequency;
    // Finds the Options menu's accessible child at the ShowFrequency1 action's index and reads its
    // description, as a screen reader would.
    const auto description = [&window] {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window->widgets.Options1);
        const int index = static_cast<int>(window->widgets.Options1->actions().indexOf(window->widgets.ShowFrequency1));
        return menu->child(index)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(), QString());
    window->guarded([&] { window->openLab(lab, QStringLiteral("Ana")); });
    EXPECT_EQ(description(), QStringLiteral("The lab \u201cClass 11B\u201d keeps this hidden."));
    EXPECT_FALSE(window->widgets.ShowFrequency1->isEnabled());
    // A later activation of the window must not enable the locked item again.
    window->guarded([&] { window->FormActivate(); });
    EXPECT_FALSE(window->widgets.ShowFrequency1->isEnabled());
    window->guarded([&] { window->closeLab(); });
    EXPECT_EQ(description(), QString());
    EXPECT_TRUE(window->widgets.ShowFrequency1->isEnabled());
    // Once the lab is closed, the item comes back both enabled and checked.
    EXPECT_TRUE(window->widgets.ShowFrequency1->isChecked());
}

} // namespace
