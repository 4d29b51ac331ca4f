#pragma once

#include <QString>
#include <optional>

class QWidget;

// Asks the student's name for the lab of this title: the name as typed, or
// nothing when the student cancels. OK waits for a name that is more than
// white space.
std::optional<QString> askStudentName(QWidget* parent, const QString& labTitle, const QString& suggested);
