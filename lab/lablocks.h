#pragma once

#include "lab.h"

#include <vector>

class Controls;
class MenuItem;

// What an open lab holds the window to: the items of what it hides
// unchecked and out of use, and unknown-metals mode kept out of the user's
// reach where the lab keeps it on.
namespace lablocks {

// The menu items any lab can keep out of use, and those this one does.
std::vector<MenuItem*> lockableItems(Controls& controls);
std::vector<MenuItem*> lockedItems(Controls& controls, const Lab& lab);

// Hides what the lab hides. Where it keeps unknown-metals mode on, the
// caller checks the box first.
void lock(Controls& controls, const Lab& lab);

// Every item and label as the window starts, and the box in use again.
void release(Controls& controls);

} // namespace lablocks
