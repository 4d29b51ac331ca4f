// What a screen reader is told: the bars' readings as the window shows them,
// and one phrase for each change in the experiment.

#include "mainwindow/razorez.h"
#include "screenreader/spokenwords.h"
#include "support/recordingprinter.h"
#include "support/testwindow.h"

#include <gtest/gtest.h>

TEST(Speech, EachChangeIsToldByOnePhraseAndTheLightSpeaksForTheCurrent)
{
    // The three flags read, by the cases below, as light on, zoomed in and current flowing.
    const ShownExperiment off{}, on{true, false, false}, flowing{true, false, true}, zoomed{true, true, false};
    // Where two things change at once only one phrase is spoken: the light's change wins over the
    // current's, and a zoom change wins over the current's; no change speaks the empty string.
    const struct
    {
        ShownExperiment before, after;
        const char* phrase;
    } cases[] = {
        {off, on, "Light on"},       {on, flowing, "Current flowing"}, {flowing, on, "No current"},
        {flowing, off, "Light off"}, {flowing, zoomed, "Zoomed in"},   {zoomed, on, "Zoomed out"},
        {flowing, flowing, ""},      {off, flowing, "Light on"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changeSpoken(c.before, c.after), QString::fromUtf8(c.phrase)) << c.phrase;
}

TEST(Speech, TheBarsSpeakWhatTheWindowShowsInTheUsersNumbers)
{
    // The reading keeps three decimals, and the locale chooses the decimal sign, as German's comma
    // shows.
    EXPECT_EQ(spokenVoltage(0, QLocale::c()), "0.000 V");
    EXPECT_EQ(spokenVoltage(3000, QLocale::c()), "3.807 V");
    EXPECT_EQ(spokenVoltage(1, QLocale(QLocale::German)), "0,070 V");

    RecordingPrinter printer;
    Tphotofrm window(testSeams(printer, [](const QString&, const QString&) {}));
    // One bar position, read four ways: the spoken text follows whichever menu item was invoked
    // last, the last one giving only the colour's name.
    window.controls.coloursb.setValue(700);
    const QLocale c = QLocale::c();
    EXPECT_EQ(spokenColour(window.controls, window.state, c), "511 nm");
    window.controls.ShowWavelength1.invoke();
    EXPECT_EQ(spokenColour(window.controls, window.state, c), QString::fromUtf8("5.86 × 10¹⁴ Hz"));
    window.controls.ShowFrequency1.invoke();
    EXPECT_EQ(spokenColour(window.controls, window.state, c), "2.43 eV");
    window.controls.ShowEnergyev1.invoke();
    EXPECT_EQ(spokenColour(window.controls, window.state, c), "green");
    EXPECT_EQ(colourName(400), "violet");
    EXPECT_EQ(colourName(660), "red");
}
