// lumetra-bench: runs the benchmarks, then prints each median beside its
// target and the floor measured in the same run.

#include "benchwindow.h"
#include "mainwindow/razorez.h"
#include "platform/fonts.h"
#include "support/recordingprinter.h"
#include "support/testwindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Keeps the median of every benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    // Keyed by the benchmark's function name, so each benchmark keeps one median, in nanoseconds,
    // whatever unit it was reported in.
    std::map<std::string, double> medians; // nanoseconds

    // The table is printed as usual first; then only aggregate rows named "median" are kept, and
    // repetitions and other aggregates are ignored. A median of 3.2 reported in microseconds is
    // stored as 3.2 × 1e3 = 3200 ns.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() * nsPerUnit(run.time_unit);
    }

private:
    static double nsPerUnit(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        // Nanoseconds, the library's default unit, fall here and are kept as they are.
        default:
            return 1;
        }
    }
};

// Shared by every benchmark through benchWindow(), so each one drives the same window, in the
// state the previous one left it.
std::unique_ptr<Tphotofrm> window;

} // namespace

Tphotofrm& benchWindow()
{
    return *window;
}

int main(int argc, char* argv[])
{
    // Set before the QApplication is made, so the benchmarks need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerFonts();
    static RecordingPrinter printer;
    window = startedWindow(testSeams(
        printer, [](const QString&, const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }));

    // The two flags go after the user's own. The strings must outlive Initialize, because the
    // vector holds pointers into their buffers. Fifteen repetitions give each benchmark a median.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    arguments.push_back(repetitions.data());
    arguments.push_back(aggregates.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // If Floor was filtered out, operator[] inserts 0 here, and the ratio column then prints 0.00
    // instead of dividing by zero.
    const double floor = reporter.medians["Floor"];
    std::printf("\n%-14s %12s %10s %14s\n", "benchmark", "median (us)", "x floor", "target");
    const auto row = [&](const char* name, const char* target) {
        // Benchmarks that did not run are left out of the table; count() avoids inserting a zero
        // for them.
        if (!reporter.medians.count(name))
            return;
        const double ns = reporter.medians[name];
        // A median of 2400 ns with a floor of 1200 ns prints as 2.4 us and 2.00 x floor.
        std::printf("%-14s %12.1f %10.2f %14s\n", name, ns / 1000, floor > 0 ? ns / floor : 0.0, target);
    };
    row("Floor", "");
    row("FullViewTick", "<= 2 x floor");
    row("ZoomedTick", "<= 3 x floor");
    row("ColourChange", "< 1000 us");
    // The window is destroyed here, while the QApplication still exists.
    window.reset();
    return 0;
}
