#include "fontconfigreader.h"

#include <clocale>
#include <fontconfig/fontconfig.h>

FontConfigReader::FontConfigReader()
{
    // The locale the application sets up first: fontconfig reads numbers
    // by it, and the locale must not change under the reading thread.
    std::setlocale(LC_ALL, "");
    reading_ = std::thread([] { FcInit(); });
}

FontConfigReader::~FontConfigReader()
{
    wait();
}

void FontConfigReader::wait()
{
    if (reading_.joinable())
        reading_.join();
}
