/*
 * Derives each student's three unknown-metal work functions by hashing the lab's seed, the
 * normalised name and the metal number with SHA-256. The results then feed an answer line, a CSV
 * key and a notebook file name. Every output goes through workFunction, so they all agree for one
 * lab and name.
 */
#include "workfunctions.h"

#include <QCryptographicHash>
#include <cmath>

namespace labanswers {

QString normalisedName(const QString& name)
{
    return name.simplified().toLower();
}

double workFunction(const QString& seed, const QString& name, int metal, Lab::Range range)
{
    const QByteArray message = (seed + u'\n' + normalisedName(name) + u'\n' + QString::number(metal)).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(message, QCryptographicHash::Sha256);
    std::uint64_t first = 0;
    // The first eight digest bytes, read big-endian, form a 64-bit integer; dividing it by 2^64
    // puts u in [0, 1), so w runs from low up to just under high.
    for (int i = 0; i < 8; ++i)
        first = (first << 8) | static_cast<std::uint8_t>(digest[i]);
    const double u = static_cast<double>(first) / 18446744073709551616.0; // 2^64
    const double w = range.low + (range.high - range.low) * u;
    // Rounds half up to hundredths: 1.875 gives 187.5 + 0.5 = 188, floored to 188, so 1.88.
    return std::floor(w * 100 + 0.5) / 100;
}

std::array<double, 3> workFunctions(const Lab& lab, const QString& name)
{
    std::array<double, 3> values{};
    for (int metal = 0; metal < 3; ++metal)
        values[metal] = workFunction(lab.seed, name, metal + 1, lab.unknownMetals[metal]);
    return values;
}

QString answerLine(const Lab& lab, const QString& name)
{
    const std::array<double, 3> w = workFunctions(lab, name);
    return QStringLiteral("%1: %2 %3 %4")
        .arg(name, QString::number(w[0], 'f', 2), QString::number(w[1], 'f', 2), QString::number(w[2], 'f', 2));
}

namespace {

QByteArray csvCell(const QString& text)
{
    QByteArray cell = text.toUtf8();
    // Only a cell holding a comma, quote or line break is wrapped in quotes, with each inner quote
    // doubled: He said "hi" stays bare, but a,b becomes "a,b".
    if (cell.contains(',') || cell.contains('"') || cell.contains('\n') || cell.contains('\r'))
        cell = '"' + cell.replace("\"", "\"\"") + '"';
    return cell;
}

} // namespace

QByteArray answerKeyCsv(const Lab& lab, const QStringList& names)
{
    QByteArray csv = "name,metal_1_eV,metal_2_eV,metal_3_eV\r\n";
    for (const QString& name : names) {
        csv += csvCell(name);
        for (double w : workFunctions(lab, name))
            csv += ',' + QByteArray::number(w, 'f', 2);
        csv += "\r\n";
    }
    return csv;
}

QString notebookFileName(const Lab& lab, const QString& name)
{
    const QByteArray key = (lab.title + u'\n' + lab.seed + u'\n' + normalisedName(name)).toUtf8();
    return QStringLiteral("lab-%1.csv")
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16)));
}

} // namespace labanswers
