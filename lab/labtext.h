#pragma once

#include <QCoreApplication>
#include <QString>

// A text of the teacher's lab, in the user's language.
inline QString labText(const char* text)
{
    return QCoreApplication::translate("Lab", text);
}
