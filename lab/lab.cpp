/*
 * Turns a teacher's lab file into a Lab and back. read rejects an oversized file, drops a leading
 * UTF-8 byte-order mark, parses the JSON and hands the object to readObject, which checks the
 * fields in a fixed order and returns the first problem as a sentence; any problem resets the lab
 * to its default. load adds the file's own read errors and size limit in front of read. write
 * builds the JSON text by hand in a fixed field order, quoting its strings through jsonText.
 */
#include "lab.h"

#include "labtext.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <algorithm>

namespace labfile {

namespace {

QString missing(const char* field)
{
    return labText("The lab has no field \"%1\".").arg(QLatin1String(field));
}

QString mustBe(const QString& field, const QString& what)
{
    return labText("The lab's field \"%1\" must be %2.").arg(field, what);
}

// A text field: why it is not one, or nothing.
QString readText(const QJsonObject& object, const char* field, bool required, bool nonEmpty, QString& into)
{
    // An absent field is a problem only when it is required; otherwise `into` keeps its value and
    // nothing is returned.
    const QJsonValue value = object.value(QLatin1String(field));
    if (value.isUndefined())
        return required ? missing(field) : QString();
    if (!value.isString() || (nonEmpty && value.toString().isEmpty()))
        return mustBe(QLatin1String(field), nonEmpty ? labText("a text that is not empty") : labText("a text"));
    into = value.toString();
    return {};
}

QString readRanges(const QJsonValue& value, std::array<Lab::Range, 3>& into)
{
    const QString field = QStringLiteral("unknownMetals");
    const QString kind = labText("three pairs [low, high] of numbers in eV");
    // Exactly three entries are required; the entries are then checked one at a time.
    if (!value.isArray() || value.toArray().size() != 3)
        return mustBe(field, kind);
    const QJsonArray pairs = value.toArray();
    for (int metal = 0; metal < 3; ++metal) {
        const QJsonArray pair = pairs[metal].toArray();
        if (!pairs[metal].isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
            return mustBe(field, kind);
        const Lab::Range range{pair[0].toDouble(), pair[1].toDouble()};
        const QString low = QString::number(range.low), high = QString::number(range.high);
        // The range is checked before the order, so [12, 3] is reported as outside 0 to 10 eV and
        // [3, 2] as having its upper end below the lower; entries that passed stay written in
        // `into` when a later one fails, and read then resets the lab.
        if (!(range.low >= 0 && range.high <= 10))
            return labText("The lab's field \"%1\" gives unknown metal %2 a range outside 0 to 10 eV: %3 to %4.")
                .arg(field, QString::number(metal + 1), low, high);
        if (!(range.low <= range.high))
            return labText("The lab's field \"%1\" gives unknown metal %2 an upper end below the lower: %3 to %4.")
                .arg(field, QString::number(metal + 1), low, high);
        into[metal] = range;
    }
    return {};
}

QString readHidden(const QJsonValue& value, unsigned& into)
{
    const QString kind = labText("a list of words from frequency, energy, photoelectrons, energyDiagram and fit");
    if (!value.isArray())
        return mustBe(QStringLiteral("hide"), kind);
    for (const QJsonValue& word : value.toArray()) {
        // A word's place in hiddenWords is its bit: "energyDiagram" stands at index 3, giving 1u
        // << 3, the EnergyDiagram flag.
        const auto known = std::find_if(hiddenWords.begin(), hiddenWords.end(),
                                        [&word](const char* w) { return word.toString() == QLatin1String(w); });
        if (!word.isString() || known == hiddenWords.end())
            return mustBe(QStringLiteral("hide"), kind);
        // The flags are ORed in, so a repeated word does no harm.
        into |= 1u << (known - hiddenWords.begin());
    }
    return {};
}

QString readObject(const QJsonObject& object, Lab& lab)
{
    static const QStringList fields = {QStringLiteral("lumetraLab"),    QStringLiteral("title"),
                                       QStringLiteral("instructions"),  QStringLiteral("seed"),
                                       QStringLiteral("unknownMetals"), QStringLiteral("keepUnknownMetals"),
                                       QStringLiteral("hide")};
    // The version field's presence is checked first, so a file without it is reported as not being
    // a lab at all, before any unknown field is.
    const QJsonValue version = object.value(QLatin1String("lumetraLab"));
    if (version.isUndefined())
        return labText("The file is not a Lumetra lab: it has no field \"lumetraLab\".");
    for (const QString& key : object.keys())
        if (!fields.contains(key))
            return labText("The lab's field \"%1\" is not known.").arg(key);
    // Only the JSON number 1 passes; the string "1" is rejected.
    if (!version.isDouble() || version.toDouble() != 1)
        return mustBe(QStringLiteral("lumetraLab"), labText("the number 1"));
    // Title and seed are required and must not be empty, while instructions may be absent or
    // empty; each check runs only if the one before found no problem, so the first problem is the
    // one reported.
    QString problem = readText(object, "title", true, true, lab.title);
    if (problem.isEmpty())
        problem = readText(object, "instructions", false, false, lab.instructions);
    if (problem.isEmpty())
        problem = readText(object, "seed", true, true, lab.seed);
    if (!problem.isEmpty())
        return problem;
    const QJsonValue ranges = object.value(QLatin1String("unknownMetals"));
    if (ranges.isUndefined())
        return missing("unknownMetals");
    if (problem = readRanges(ranges, lab.unknownMetals); !problem.isEmpty())
        return problem;
    const QJsonValue keep = object.value(QLatin1String("keepUnknownMetals"));
    if (!keep.isUndefined() && !keep.isBool())
        return mustBe(QStringLiteral("keepUnknownMetals"), labText("true or false"));
    // An absent keepUnknownMetals reads as false.
    lab.keepUnknownMetals = keep.toBool(false);
    const QJsonValue hide = object.value(QLatin1String("hide"));
    // The hide list is optional; when it is absent, lab.hide keeps its value.
    return hide.isUndefined() ? QString() : readHidden(hide, lab.hide);
}

// The line of a byte offset, from 1.
int lineAt(const QByteArray& bytes, int offset)
{
    return static_cast<int>(bytes.left(offset).count('\n')) + 1;
}

QByteArray jsonText(const QString& text)
{
    // Qt writes the one string inside a compact array, ["..."], with its own escaping; dropping
    // the first and last bytes leaves the quoted string, so "a" becomes "a" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QByteArray quoted = array.mid(1, array.size() - 2);
    // Qt's reader drops a byte-order mark that opens a string as it stands;
    // escaped, it is kept.
    if (quoted.startsWith("\"\xEF\xBB\xBF"))
        quoted.replace(1, 3, "\\ufeff");
    return quoted;
}

QByteArray jsonNumber(double value)
{
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

Read read(const QByteArray& bytes)
{
    Read result;
    // The size is checked before any parsing.
    if (bytes.size() > largestFile) {
        result.problem = labText("The file is not a Lumetra lab: it is larger than 1 MB.");
        return result;
    }
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        result.problem = labText("The file is not a Lumetra lab: line %1 is not valid JSON (%2).")
                             .arg(lineAt(text, error.offset))
                             .arg(error.errorString());
    else if (!document.isObject())
        result.problem = labText("The file is not a Lumetra lab: it holds no JSON object.");
    else
        result.problem = readObject(document.object(), result.lab);
    // After any problem the caller gets a default lab, never a half-filled one.
    if (!result.ok())
        result.lab = Lab();
    return result;
}

Read load(const QString& path)
{
    QFile file(path);
    Read result;
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = labText("The lab %1 cannot be read: %2.").arg(name, file.errorString());
        return result;
    }
    if (file.size() > largestFile) {
        result.problem = labText("The file is not a Lumetra lab: it is larger than 1 MB.");
        return result;
    }
    // At most one byte past the limit is read, so a file that grew after the size check still
    // arrives too large, and read rejects it.
    const QByteArray bytes = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        result.problem = labText("The lab %1 cannot be read: %2.").arg(name, file.errorString());
        return result;
    }
    return read(bytes);
}

QByteArray write(const Lab& lab)
{
    // Instructions are written only when they are not empty, which read accepts because that field
    // is optional; keepUnknownMetals and hide are always written, hide as [] when nothing is
    // hidden.
    QByteArray out = "{\n  \"lumetraLab\": 1,\n  \"title\": " + jsonText(lab.title) + ",\n";
    if (!lab.instructions.isEmpty())
        out += "  \"instructions\": " + jsonText(lab.instructions) + ",\n";
    out += "  \"seed\": " + jsonText(lab.seed) + ",\n  \"unknownMetals\": [";
    for (int metal = 0; metal < 3; ++metal)
        out += (metal ? ", [" : "[") + jsonNumber(lab.unknownMetals[metal].low) + ", "
            + jsonNumber(lab.unknownMetals[metal].high) + ']';
    out += "],\n  \"keepUnknownMetals\": ";
    out += lab.keepUnknownMetals ? "true" : "false";
    out += ",\n  \"hide\": [";
    QByteArrayList words;
    // Words follow the order of hiddenWords, so each flag's bit i is written as the word at index
    // i; bits past the fifth are not written.
    for (std::size_t i = 0; i < hiddenWords.size(); ++i)
        if (lab.hide & (1u << i))
            words << '"' + QByteArray(hiddenWords[i]) + '"';
    out += words.join(", ") + "]\n}\n";
    return out;
}

} // namespace labfile
