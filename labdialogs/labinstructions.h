#pragma once

#include <memory>

class QMessageBox;
class QWidget;
struct Lab;

// The lab's title and instructions, for the student to read again, in a
// box the caller runs.
std::unique_ptr<QMessageBox> labInstructionsBox(QWidget* parent, const Lab& lab);
