#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// A teacher's lab as its file holds it: the title and instructions, the
// seed from which each student's mystery metals are drawn, a range for
// each of unknown metals 1 to 3, and what the lab keeps on or hidden.
struct Lab
{
    // What a lab may hide, as the file's "hide" list names it.
    enum Hidden : unsigned {
        Frequency = 1u << 0,
        Energy = 1u << 1,
        Photoelectrons = 1u << 2,
        EnergyDiagram = 1u << 3,
        Fit = 1u << 4,
    };
    struct Range
    {
        double low = 0;
        double high = 0;
        bool operator==(const Range&) const = default;
    };

    QString title;
    QString instructions;
    QString seed;
    std::array<Range, 3> unknownMetals{};
    bool keepUnknownMetals = false;
    unsigned hide = 0; // Hidden flags

    bool hides(Hidden what) const { return (hide & what) != 0; }
    bool operator==(const Lab&) const = default;
};

// The words of the "hide" list, in the order of the Hidden flags.
inline constexpr std::array<const char*, 5> hiddenWords = {"frequency", "energy", "photoelectrons", "energyDiagram",
                                                           "fit"};

namespace labfile {

// Larger than any lab a teacher writes; a larger file is not a lab.
inline constexpr qint64 largestFile = 1024 * 1024;

// A lab, or why the bytes are not one: `problem` names the field at fault,
// or the line of a JSON error.
struct Read
{
    Lab lab;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
Read read(const QByteArray& bytes);
// The file at `path`: a file that cannot be read is a problem like any other.
Read load(const QString& path);

// The file as a teacher reads it: UTF-8 JSON, its fields in a fixed order.
QByteArray write(const Lab& lab);

} // namespace labfile
