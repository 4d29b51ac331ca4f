// libFuzzer target for the lab file's reader. Whatever the bytes, the reader
// either refuses them with a reason and an empty lab, or gives a lab within
// the file's ranges that writes back to a file that reads as the same lab,
// and whose work functions lie in their ranges. Built and run by
// scripts/fuzz lab.

#include "lab/lab.h"
#include "lab/workfunctions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const labfile::Read read = labfile::read(bytes);
    if (!read.ok()) {
        if (!(read.lab == Lab()))
            std::abort();
        return 0;
    }
    const Lab& lab = read.lab;
    if (lab.title.isEmpty() || lab.seed.isEmpty() || lab.hide >= 32u)
        std::abort();
    const std::array<double, 3> w = labanswers::workFunctions(lab, QString::fromUtf8(bytes.left(40)));
    for (int metal = 0; metal < 3; ++metal) {
        const Lab::Range range = lab.unknownMetals[metal];
        if (!(0 <= range.low && range.low <= range.high && range.high <= 10))
            std::abort();
        // Rounded to two decimals, a value may lie half a hundredth outside.
        if (!(w[metal] >= range.low - 0.005 && w[metal] <= range.high + 0.005))
            std::abort();
    }
    const labfile::Read again = labfile::read(labfile::write(lab));
    if (!again.ok() || !(again.lab == lab))
        std::abort();
    return 0;
}
