#pragma once

#include <thread>

// Reads the desktop's font configuration (fontconfig's files and caches) on
// a thread of its own, so that the program connects to the display, loads
// its plugins and its translations meanwhile; the first font waits for it.
// The configuration read is the one the first font would read: the same
// files, the same environment.
class FontConfigReader
{
public:
    FontConfigReader();
    ~FontConfigReader();
    FontConfigReader(const FontConfigReader&) = delete;
    FontConfigReader& operator=(const FontConfigReader&) = delete;

    // Returns once the configuration is read; at once after the first time.
    void wait();

private:
    std::thread reading_;
};
