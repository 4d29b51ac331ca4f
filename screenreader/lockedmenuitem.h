#pragma once

#include <QString>

class QAction;

// A menu item held out of use says why: in its tool tip, and to a screen
// reader as its description, which Qt's own menu items do not have. An
// empty reason takes both away again.
void setLockReason(QAction* action, const QString& reason);
