/*
 * Loads libpulse at run time and fills a PulseLibrary with every function named in
 * LUMETRA_PULSE_FUNCTIONS, or yields nothing if the library or any symbol is missing.
 */
#include "pulselibrary.h"

#include <QLibrary>
#include <optional>

namespace {

std::optional<PulseLibrary> resolved()
{
    // Version 0 asks for the library's major version 0 file, such as libpulse.so.0.
    QLibrary library(QStringLiteral("pulse"), 0);
    if (!library.load())
        return std::nullopt;
    PulseLibrary functions;
    bool complete = true;
// Each entry looks up "pa_" plus its name and casts it to its member's own type; one null marks
// the set incomplete.
#define LUMETRA_PULSE_RESOLVE(name)                                                                                    \
    functions.name = reinterpret_cast<decltype(functions.name)>(library.resolve("pa_" #name));                         \
    complete = complete && functions.name;
    LUMETRA_PULSE_FUNCTIONS(LUMETRA_PULSE_RESOLVE)
#undef LUMETRA_PULSE_RESOLVE
    if (!complete)
        return std::nullopt;
    return functions;
}

} // namespace

const PulseLibrary* PulseLibrary::open()
{
    // A QLibrary going out of scope leaves the library loaded.
    static const std::optional<PulseLibrary> functions = resolved();
    // Resolved once; later calls return the same pointer or null without retrying.
    return functions ? &*functions : nullptr;
}
