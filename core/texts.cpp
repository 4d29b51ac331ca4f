/*
 * Builds every text the experiment shows a user through QCoreApplication::translate, with one
 * function per text. Each call looks its string up in the installed translator at that moment and
 * returns the source text when nothing matches; nothing is cached, so a translator installed later
 * changes what the next call returns. The first argument groups the texts by where they appear:
 * window, apparatus, light, unknown-metals input, output errors. The reading functions format
 * their numbers first and then substitute them into the translated pattern.
 */
#include "texts.h"

#include "formatting.h"

#include <QCoreApplication>
#include <cmath>

namespace texts {

// Qt matches a translation by both the context and the exact source text, so editing either string
// leaves the text untranslated until the translation files are updated.
QString applicationTitle()
{
    return QCoreApplication::translate("Window", "Lumetra Photoelectric Effect");
}

QString controlsGroup()
{
    return QCoreApplication::translate("Window", "Controls");
}

QString photonProperties()
{
    return QCoreApplication::translate("Window", "Photon Properties");
}

QString retardingVoltage()
{
    return QCoreApplication::translate("Window", "Retarding Voltage");
}

QString intensity()
{
    return QCoreApplication::translate("Window", "Intensity");
}

QString photonEnergy()
{
    return QCoreApplication::translate("Window", "Photon Energy");
}

// An ampersand in a caption marks the next letter as the keyboard mnemonic; a literal ampersand
// would have to be written doubled.
QString lightOn()
{
    return QCoreApplication::translate("Window", "Light &On");
}

QString lightOff()
{
    return QCoreApplication::translate("Window", "Light &Off");
}

QString zoomIn()
{
    return QCoreApplication::translate("Window", "&Zoom In");
}

QString zoomOut()
{
    return QCoreApplication::translate("Window", "&Zoom Out");
}

QString slowerPhotoelectrons()
{
    return QCoreApplication::translate("Window", "Slower Photoelectrons");
}

QString metal()
{
    return QCoreApplication::translate("Window", "Metal");
}

// The third caption ends with a blank until unknown-metals mode first
// rewrites the captions.
QStringList knownMetalCaptions()
{
    return {
        QCoreApplication::translate("Window", "&1 (1.50 eV)"), QCoreApplication::translate("Window", "&2 (1.75 eV)"),
        QCoreApplication::translate("Window", "&3 (2.10 eV) "), QCoreApplication::translate("Window", "&4 (2.60 eV)")};
}

// The metal index is zero-based and shown one-based, so metal 2 is captioned with the number 3.
// The work function goes through formatFixed before arg fills it in as %2.
QString knownMetalCaption(int metal, double workFunction)
{
    return QCoreApplication::translate("Window", "&%1 (%2 eV)").arg(metal + 1).arg(formatFixed(workFunction, 4, 2));
}

// Unknown-metals captions carry only the one-based number, so no work function appears in them.
QString unknownMetalCaption(int metal)
{
    return QCoreApplication::translate("Window", "&%1").arg(metal + 1);
}

QString unknownMetals()
{
    return QCoreApplication::translate("Window", " &Unknown Metals");
}

QString fileMenu()
{
    return QCoreApplication::translate("Window", "&File");
}

QString copy()
{
    return QCoreApplication::translate("Window", "&Copy");
}

QString print()
{
    return QCoreApplication::translate("Window", "&Print");
}

QString exit()
{
    return QCoreApplication::translate("Window", "E&xit");
}

QString optionsMenu()
{
    return QCoreApplication::translate("Window", "&Options");
}

QString showWavelength()
{
    return QCoreApplication::translate("Window", "Show &Wavelength");
}

QString showFrequency()
{
    return QCoreApplication::translate("Window", "Show &Frequency");
}

QString showEnergy()
{
    return QCoreApplication::translate("Window", "Show &Energy(eV)");
}

QString showPhotoelectrons()
{
    return QCoreApplication::translate("Window", "Show &Photoelectrons");
}

QString newLab()
{
    return QCoreApplication::translate("Window", "New &Lab…");
}

QString openLab()
{
    return QCoreApplication::translate("Window", "&Open Lab…");
}

QString closeLab()
{
    return QCoreApplication::translate("Window", "&Close Lab");
}

QString labInstructions()
{
    return QCoreApplication::translate("Window", "Lab &Instructions");
}

QString sound()
{
    return QCoreApplication::translate("Window", "&Sound");
}

QString showEnergyDiagram()
{
    return QCoreApplication::translate("Window", "Show Energy &Diagram");
}

QString notebookMenu()
{
    return QCoreApplication::translate("Window", "&Notebook");
}

QString showNotebook()
{
    return QCoreApplication::translate("Window", "&Show Notebook");
}

QString recordMeasurement()
{
    return QCoreApplication::translate("Window", "&Record Measurement");
}

QString helpMenu()
{
    return QCoreApplication::translate("Window", "&Help");
}

QString about()
{
    return QCoreApplication::translate("Window", "&About");
}

QString photocurrent()
{
    return QCoreApplication::translate("Apparatus", "Photocurrent");
}

// The pattern has no blank after the equals sign, so any space between it and the number comes
// from formatFixed.
QString voltageReading(double volts)
{
    return QCoreApplication::translate("Apparatus", "V =%1 V").arg(formatFixed(volts, 6, 3));
}

QString wavelengthReading(double wavelength)
{
    // The wavelength is truncated toward zero, not rounded, and cast to long long so arg prints it
    // with no decimals: 589.9 nm shows as 589.
    return QCoreApplication::translate("Light", "lambda = %1 nm").arg(static_cast<long long>(std::trunc(wavelength)));
}

QString energyReading(double energy)
{
    return QCoreApplication::translate("Light", "Energy = %1 eV").arg(formatFixed(energy, 5, 2));
}

QString frequencyReading(double wavelength)
{
    // With the wavelength in nanometres, 3000 / wavelength is the frequency in units of 1e14 Hz,
    // because c / λ = 3e8 / (λ × 1e-9) = 3000/λ × 1e14. For example, 500 nm gives 6, placed before
    // the fixed e14.
    return QCoreApplication::translate("Light", "\u0192 = %1e14 Hz").arg(formatFixed(3000 / wavelength, 4, 2));
}

QString notAValidNumber(const QString& text)
{
    // The user's text is inserted unchanged by arg, so percent signs or quotes in it are shown as
    // typed.
    return QCoreApplication::translate("UnknownMetals", "'%1' is not a valid floating point value").arg(text);
}

QString invalidFloatingPointOperation()
{
    return QCoreApplication::translate("UnknownMetals", "Invalid floating point operation");
}

QString cannotOpenClipboard()
{
    return QCoreApplication::translate("Output", "Cannot open clipboard");
}

QString noDefaultPrinter()
{
    return QCoreApplication::translate("Output", "There is no default printer currently selected");
}

QString printerNotValid()
{
    return QCoreApplication::translate("Output", "Printer selected is not valid");
}

} // namespace texts
