#pragma once

#include "lab/lab.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// File > New Lab: the teacher sets the lab up, writes its file, and takes
// the answer key of a class list as CSV or on paper.
class NewLabDialog : public QDialog
{
public:
    using ShowError = std::function<void(const QString& message)>;

    NewLabDialog(QWidget* parent, ShowError showError);

    // The lab as the dialog sets it, and the names of the class list.
    Lab lab() const;
    QStringList classList() const;
    QTableWidget* answerKey() const { return key_; }

    // Write the lab, or the key as CSV, whole or not at all; false after
    // the error has been reported.
    bool saveLabTo(const QString& path);
    bool saveKeyTo(const QString& path);
    void printKey();

    // A seed made up at random, such as "kestrel-7391".
    static QString randomSeed();

private:
    void saveLab();
    void saveKey();
    void followKey();
    bool write(const QString& path, const QByteArray& bytes);

    ShowError showError_;
    QLineEdit* title_;
    QPlainTextEdit* instructions_;
    QLineEdit* seed_;
    std::array<QDoubleSpinBox*, 6> ranges_{}; // low and high of metals 1, 2 and 3
    QCheckBox* keep_;
    std::array<QCheckBox*, hiddenWords.size()> hide_{};
    QPlainTextEdit* classList_;
    QTableWidget* key_;
};
