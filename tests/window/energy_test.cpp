// The energy diagram's window beside the main window: opened and closed with
// its menu item, never resetting the experiment, following the settings and
// the notebook, copied and printed, and out of use for unknown metals.

#include "energywindow/energydiagramview.h"
#include "energywindow/energywindow.h"
#include "mainwindow/razorez.h"
#include "support/recordingprinter.h"
#include "support/testwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

void pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(EnergyWindow, ACompanionThatFollowsTheSettingsAndGivesNoHiddenMetalAway)
{
    RecordingPrinter printer;
    QStringList errors;
    std::vector<bool> remembered;
    QImage copied;
    Seams seams = testSeams(printer, [&errors](const QString&, const QString& text) { errors << text; });
    seams.copyToClipboard = [&copied](const QImage& picture) { copied = picture; };
    seams.rememberEnergyDiagram = [&remembered](bool on) { remembered.push_back(on); };
    Tphotofrm w(seams);
    w.show();
    w.activateWindow();
    pump();

    w.widgets.photonbt->click();
    w.widgets.retardsb->setValue(100);
    w.widgets.EnergyDiagram1->trigger();
    pump();
    EnergyWindow* energy = w.energyWindow();
    ASSERT_NE(energy, nullptr);
    EXPECT_TRUE(energy->isVisible());
    EXPECT_EQ(energy->windowTitle(), QStringLiteral("Energy Diagram"));
    EXPECT_EQ(remembered, std::vector<bool>{true});
    energy->activateWindow();
    pump();
    ASSERT_EQ(QGuiApplication::focusWindow(), energy->windowHandle());
    EXPECT_TRUE(w.controls.photons.isEnabled()) << "the focus moving to the diagram reset the experiment";
    EXPECT_EQ(energy->view()->accessibleDescription(),
              QStringLiteral("Photon energy 2.43 eV, work function 1.50 eV: electrons leave with up to 0.93 eV. The "
                             "retarding energy 0.70 eV is less: they reach the collector."));

    // Its keys move the voltage as the bar's do. A stopping voltage that
    // the notebook finds for this colour is marked.
    energy->view()->setFocus();
    QTest::keyClick(energy->view(), Qt::Key_End);
    EXPECT_EQ(w.widgets.retardsb->value(), 3000);
    EXPECT_TRUE(energy->description().endsWith(QStringLiteral("3.81 eV is as large or larger: they turn back before "
                                                              "the collector.")));
    for (const auto& [position, ticks] : {std::pair{177, 412}, std::pair{178, 2}}) {
        w.widgets.retardsb->setValue(position);
        for (int tick = 0; tick < ticks; ++tick)
            w.controls.photons.tick();
        w.widgets.Record1->trigger();
    }
    EXPECT_TRUE(energy->description().endsWith(QStringLiteral(
        "0.93 eV is only a little less, yet this apparatus turns them back just short of the collector: no "
        "current. Your stopping voltage 0.926 V: eV = 0.93 eV.")))
        << energy->description().toStdString();

    // Copied and printed as the picture is, or the error told.
    QTest::keyClick(energy, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied.size(), QSize(640, 480));
    QTest::keyClick(energy, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(errors, QStringList{QStringLiteral("There is no default printer currently selected.")});
    printer.width = 2000;
    energy->popupMenu()->actions().at(1)->trigger();
    EXPECT_EQ(printer.calls.size(), 5) << printer.calls.join(u'\n').toStdString();
    EXPECT_EQ(printer.lastImage.size(), QSize(640, 480));

    // Unknown metals close it and take the item out of use; it comes back unchecked.
    w.widgets.unknownrb->click();
    pump();
    EXPECT_FALSE(energy->isVisible());
    EXPECT_FALSE(w.widgets.EnergyDiagram1->isChecked());
    EXPECT_FALSE(w.widgets.EnergyDiagram1->isEnabled());
    w.widgets.unknownrb->click();
    EXPECT_TRUE(w.widgets.EnergyDiagram1->isEnabled());
    EXPECT_FALSE(w.widgets.EnergyDiagram1->isChecked());

    // Closed by the student: unchecked and remembered so; the main window's
    // closing closes it and leaves the choice as it was.
    w.widgets.EnergyDiagram1->trigger();
    energy->close();
    EXPECT_FALSE(w.widgets.EnergyDiagram1->isChecked());
    w.widgets.EnergyDiagram1->trigger();
    w.close();
    pump();
    EXPECT_FALSE(energy->isVisible());
    EXPECT_EQ(remembered, (std::vector<bool>{true, true, false, true}));
}
