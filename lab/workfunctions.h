#pragma once

#include "lab.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// Each student's own mystery metals, drawn from the lab's seed and the
// student's name, so that the answer key, the scenario runner and the
// program agree.
namespace labanswers {

// The name as the derivation takes it: white space trimmed, each inner run
// one blank, lower case.
QString normalisedName(const QString& name);

// The work function in eV, two decimals, of unknown metal `metal` (1 to 3).
double workFunction(const QString& seed, const QString& name, int metal, Lab::Range range);
std::array<double, 3> workFunctions(const Lab& lab, const QString& name);

// "Ana Silva: 1.87 2.00 1.64", the name as given.
QString answerLine(const Lab& lab, const QString& name);

// The answer key as CSV for a spreadsheet, one row a student, numbers with
// a decimal point.
QByteArray answerKeyCsv(const Lab& lab, const QStringList& names);

// The file name of the notebook a student keeps for this lab, apart from
// their own: the same lab and name always give the same file.
QString notebookFileName(const Lab& lab, const QString& name);

} // namespace labanswers
