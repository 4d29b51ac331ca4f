#pragma once

// What the desktop probes measure of their own process, read the same way by
// the program's probe and by the bare baseline.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>

namespace probe {

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline long long realtimeNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

inline long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Context switches, voluntary and not, of each of the process's threads so
// far, by thread id: each is a wake-up of that thread.
inline std::map<std::string, long long> threadSwitches()
{
    std::map<std::string, long long> switches;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream status(task.path() / "status");
        long long count = 0;
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                count += std::strtoll(line.c_str() + line.find(':') + 1, nullptr, 10);
        switches[task.path().filename().string()] = count;
    }
    return switches;
}

// The wake-ups a second of all threads over a window; a thread that started
// within it counts from zero, one that ended is lost.
inline double wakeupsPerSecond(const std::map<std::string, long long>& start, double seconds)
{
    long long total = 0;
    for (const auto& [thread, count] : threadSwitches()) {
        const auto before = start.find(thread);
        total += count - (before == start.end() ? 0 : before->second);
    }
    return total / seconds;
}

// Counts from the start of the measured window to its end.
struct Window
{
    double cpuStart = cpuSeconds();
    long long wallStart = realtimeNanoseconds();
    int ticksStart;
    int paintsStart;
    std::map<std::string, long long> switchesStart = threadSwitches();

    Window(int ticks, int paints)
        : ticksStart(ticks)
        , paintsStart(paints)
    {
    }

    void report(long long firstPaint, int ticks, int paints) const
    {
        const double wall = (realtimeNanoseconds() - wallStart) / 1e9;
        std::printf("first-paint-realtime-ns %lld\n", firstPaint);
        std::printf("ticks-per-second %.2f\n", (ticks - ticksStart) / wall);
        std::printf("paints-per-second %.2f\n", (paints - paintsStart) / wall);
        std::printf("cpu-percent %.3f\n", 100 * (cpuSeconds() - cpuStart) / wall);
        std::printf("wakeups-per-second %.1f\n", wakeupsPerSecond(switchesStart, wall));
        std::printf("peak-resident-kib %ld\n", peakResidentKiB());
        std::fflush(stdout);
    }
};

} // namespace probe
