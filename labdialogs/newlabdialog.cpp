/*
 * Builds the teacher's New Lab dialog and keeps its answer key table in step with the form. Each
 * edit to the seed, the class list or a range box calls followKey, which rebuilds the table from
 * lab() and classList() through the shared derivation. Save Lab checks the lab by a write and
 * read-back before writing it; saving and printing report failures through the injected showError
 * callback.
 */
#include "newlabdialog.h"

#include "core/errors.h"
#include "core/texts.h"
#include "lab/labtext.h"
#include "lab/workfunctions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Not auto-default, so a focused button never becomes the one Enter presses; only the caption goes
// through translation, not the object name.
QPushButton* button(const char* caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(labText(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// QT_TRANSLATE_NOOP only marks the captions for translation; labText translates them at the call.
// Index i must stay within this array.
QString hiddenCaption(std::size_t i)
{
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Lab", "&Frequency"), QT_TRANSLATE_NOOP("Lab", "&Photon energy"),
        QT_TRANSLATE_NOOP("Lab", "P&hotoelectrons"), QT_TRANSLATE_NOOP("Lab", "Energy &diagram"),
        QT_TRANSLATE_NOOP("Lab", "The notebook's f&it")};
    return labText(captions[i]);
}

} // namespace

NewLabDialog::NewLabDialog(QWidget* parent, ShowError showError)
    : QDialog(parent)
    , showError_(std::move(showError))
{
    setObjectName(QStringLiteral("newLab"));
    setWindowTitle(labText("New Lab"));
    auto* form = new QFormLayout;
    title_ = new QLineEdit(labText("Unknown metals"), this);
    title_->setObjectName(QStringLiteral("title"));
    form->addRow(labText("&Title:"), title_);
    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setTabChangesFocus(true);
    instructions_->setPlainText(labText("Find the work function of each unknown metal to within 0.05 eV."));
    instructions_->setMaximumHeight(70);
    form->addRow(labText("I&nstructions:"), instructions_);
    seed_ = new QLineEdit(randomSeed(), this);
    seed_->setObjectName(QStringLiteral("seed"));
    auto* newSeed = button("New S&eed", "newSeed", this);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_);
    seedRow->addWidget(newSeed);
    auto* seedLabel = new QLabel(labText("&Seed:"), this);
    seedLabel->setBuddy(seed_);
    form->addRow(seedLabel, seedRow);
    connect(newSeed, &QPushButton::clicked, this, [this] { seed_->setText(randomSeed()); });

    auto* metals = new QGroupBox(labText("Work functions of the unknown metals (eV)"), this);
    auto* grid = new QGridLayout(metals);
    grid->addWidget(new QLabel(labText("from"), metals), 0, 1);
    grid->addWidget(new QLabel(labText("to"), metals), 0, 2);
    // Low and high for each metal in turn: metal 1 from 1.2 to 2.4, metal 2 from 1.6 to 2.8, metal
    // 3 from 2.0 to 3.2.
    const double defaults[] = {1.2, 2.4, 1.6, 2.8, 2.0, 3.2};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QDoubleSpinBox(metals);
        // Index i maps to metal i / 2 + 1 and end i % 2: i = 3 is metal2high, at grid row 2,
        // column 2. Column 0 holds each metal's label.
        box->setObjectName(
            QStringLiteral("metal%1%2").arg(i / 2 + 1).arg(i % 2 ? QStringLiteral("high") : QStringLiteral("low")));
        box->setRange(0, 10);
        box->setDecimals(2);
        box->setSingleStep(0.05);
        box->setValue(defaults[i]);
        box->setAccessibleName(labText("Metal %1, %2").arg(i / 2 + 1).arg(i % 2 ? labText("to") : labText("from")));
        ranges_[i] = box;
        grid->addWidget(box, i / 2 + 1, i % 2 + 1);
        if (i % 2 == 0)
            grid->addWidget(new QLabel(labText("Metal %1").arg(i / 2 + 1), metals), i / 2 + 1, 0);
    }
    // An upper end never below the lower.
    for (int metal = 0; metal < 3; ++metal) {
        QDoubleSpinBox* low = ranges_[2 * metal];
        QDoubleSpinBox* high = ranges_[2 * metal + 1];
        // Each end bounds the other, so low's maximum tracks high's value and high's minimum
        // tracks low's. With 1.2 to 2.4, low cannot pass 2.4 and high cannot drop below 1.2.
        connect(low, &QDoubleSpinBox::valueChanged, high, [low, high] { high->setMinimum(low->value()); });
        connect(high, &QDoubleSpinBox::valueChanged, low, [low, high] { low->setMaximum(high->value()); });
        // The first bounds are set by hand, since the connections fire only on later changes.
        high->setMinimum(low->value());
        low->setMaximum(high->value());
    }

    auto* locks = new QGroupBox(labText("Locks"), this);
    auto* lockLayout = new QVBoxLayout(locks);
    keep_ = new QCheckBox(labText("&Keep unknown-metals mode on"), locks);
    keep_->setObjectName(QStringLiteral("keepUnknownMetals"));
    keep_->setChecked(true);
    lockLayout->addWidget(keep_);
    lockLayout->addWidget(new QLabel(labText("Hide:"), locks));
    // Box i becomes bit i of lab.hide in lab(), so its caption and its name in hiddenWords must
    // share that index.
    for (std::size_t i = 0; i < hide_.size(); ++i) {
        hide_[i] = new QCheckBox(hiddenCaption(i), locks);
        hide_[i]->setObjectName(QStringLiteral("hide_") + QLatin1String(hiddenWords[i]));
        hide_[i]->setChecked(i != 2); // the electrons' speed gives nothing away by itself
        lockLayout->addWidget(hide_[i]);
    }

    classList_ = new QPlainTextEdit(this);
    classList_->setObjectName(QStringLiteral("classList"));
    classList_->setTabChangesFocus(true);
    classList_->setPlaceholderText(labText("One name a line"));
    auto* classLabel = new QLabel(labText("&Class list:"), this);
    classLabel->setBuddy(classList_);
    key_ = new QTableWidget(0, 4, this);
    key_->setObjectName(QStringLiteral("answerKey"));
    key_->setAccessibleName(labText("Answer key"));
    key_->setHorizontalHeaderLabels(
        {labText("Name"), labText("Metal 1 (eV)"), labText("Metal 2 (eV)"), labText("Metal 3 (eV)")});
    key_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    key_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    key_->verticalHeader()->hide();
    auto* keyLabel = new QLabel(labText("&Answer key:"), this);
    keyLabel->setBuddy(key_);

    auto* saveKey = button("Save Ke&y…", "saveKey", this);
    auto* printKey = button("P&rint Key…", "printKey", this);
    auto* buttons = new QDialogButtonBox(this);
    // Only Save Lab has the accept role, but its click goes to saveLab, and the box's accepted
    // signal is never connected. The dialog therefore closes only after a successful save.
    QPushButton* saveLab = buttons->addButton(labText("Save &Lab…"), QDialogButtonBox::AcceptRole);
    saveLab->setObjectName(QStringLiteral("saveLab"));
    buttons->addButton(QDialogButtonBox::Close);
    buttons->addButton(saveKey, QDialogButtonBox::ActionRole);
    buttons->addButton(printKey, QDialogButtonBox::ActionRole);
    connect(saveLab, &QPushButton::clicked, this, &NewLabDialog::saveLab);
    connect(saveKey, &QPushButton::clicked, this, &NewLabDialog::saveKey);
    connect(printKey, &QPushButton::clicked, this, &NewLabDialog::printKey);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(metals);
    left->addWidget(locks);
    auto* right = new QVBoxLayout;
    right->addWidget(classLabel);
    right->addWidget(classList_, 1);
    right->addWidget(keyLabel);
    right->addWidget(key_, 2);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // The title, instructions and lock boxes are not connected, because the key does not depend on
    // them.
    connect(seed_, &QLineEdit::textChanged, this, &NewLabDialog::followKey);
    connect(classList_, &QPlainTextEdit::textChanged, this, &NewLabDialog::followKey);
    for (QDoubleSpinBox* box : ranges_)
        connect(box, &QDoubleSpinBox::valueChanged, this, &NewLabDialog::followKey);
    resize(820, 560);
}

QString NewLabDialog::randomSeed()
{
    static const char* const words[] = {"kestrel", "heron",  "swift", "plover", "avocet", "curlew", "merlin", "osprey",
                                        "puffin",  "siskin", "tern",  "wren",   "linnet", "dunlin", "egret",  "shrike"};
    QRandomGenerator* random = QRandomGenerator::global();
    // bounded(16) picks one of the sixteen words and bounded(1000, 10000) a number from 1000 to
    // 9999, so the suffix always has four digits.
    return QStringLiteral("%1-%2").arg(QLatin1String(words[random->bounded(16)])).arg(random->bounded(1000, 10000));
}

Lab NewLabDialog::lab() const
{
    Lab lab;
    lab.title = title_->text();
    lab.instructions = instructions_->toPlainText();
    lab.seed = seed_->text();
    for (int metal = 0; metal < 3; ++metal)
        lab.unknownMetals[metal] = {ranges_[2 * metal]->value(), ranges_[2 * metal + 1]->value()};
    lab.keepUnknownMetals = keep_->isChecked();
    for (std::size_t i = 0; i < hide_.size(); ++i)
        if (hide_[i]->isChecked())
            lab.hide |= 1u << i;
    return lab;
}

QStringList NewLabDialog::classList() const
{
    QStringList names;
    // Blank and white-space-only lines are dropped. Kept names are trimmed at their ends but keep
    // their inner spacing, which only the derivation evens out.
    for (const QString& line : classList_->toPlainText().split(u'\n'))
        if (!line.simplified().isEmpty())
            names << line.trimmed();
    return names;
}

void NewLabDialog::followKey()
{
    const Lab lab = this->lab();
    const QStringList names = classList();
    // The table is rebuilt whole: setRowCount drops surplus rows and setItem replaces cells, so
    // names removed from the list vanish.
    key_->setRowCount(static_cast<int>(names.size()));
    // On screen the numbers follow the user's locale, such as 1,87 where a comma is the decimal
    // sign; the CSV always uses a point.
    const QLocale locale;
    for (int row = 0; row < names.size(); ++row) {
        key_->setItem(row, 0, new QTableWidgetItem(names[row]));
        const std::array<double, 3> w = labanswers::workFunctions(lab, names[row]);
        for (int metal = 0; metal < 3; ++metal) {
            auto* item = new QTableWidgetItem(locale.toString(w[metal], 'f', 2));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            key_->setItem(row, metal + 1, item);
        }
    }
}

bool NewLabDialog::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any old file as it was. The && stops at the first failing step.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    showError_(labText("%1 could not be saved (%2); nothing was written there.")
                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

bool NewLabDialog::saveLabTo(const QString& path)
{
    // The lab is written and read back to run the reader's checks before any file is touched. On
    // failure only its problem text is shown.
    const Lab lab = this->lab();
    // What the dialog cannot hold back by itself: an empty title or seed.
    if (const labfile::Read check = labfile::read(labfile::write(lab)); !check.ok()) {
        showError_(check.problem);
        return false;
    }
    return write(path, labfile::write(lab));
}

bool NewLabDialog::saveKeyTo(const QString& path)
{
    return write(path, labanswers::answerKeyCsv(lab(), classList()));
}

void NewLabDialog::saveLab()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The title, with its spacing evened out and each slash made a hyphen, suggests the file name:
    // "Unit 3/B" gives "Unit 3-B.lumetralab" in the documents folder.
    QString name = title_->text().simplified();
    name.replace(u'/', u'-');
    const QString path = QFileDialog::getSaveFileName(this, labText("Save the Lab As"),
                                                      QDir(folder).filePath(name + QStringLiteral(".lumetralab")),
                                                      labText("Lumetra labs (*.lumetralab)"));
    // An empty path means the teacher cancelled; after a failed save the form stays open for
    // another try.
    if (!path.isEmpty() && saveLabTo(path))
        accept();
}

void NewLabDialog::saveKey()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = labText("%1 - answer key").arg(title_->text().simplified());
    name.replace(u'/', u'-');
    const QString path = QFileDialog::getSaveFileName(this, labText("Save the Answer Key As"),
                                                      QDir(folder).filePath(name + QStringLiteral(".csv")),
                                                      labText("CSV files (*.csv)"));
    // Saving the key leaves the dialog open, so keys for several class lists can come from one
    // setup; write has already reported any failure.
    if (!path.isEmpty())
        saveKeyTo(path);
}

void NewLabDialog::printKey()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Prints straight to the default printer with no print dialog; with no default printer, an
    // error is reported and nothing is printed.
    if (info.isNull())
        return showError_(errorReportText(texts::noDefaultPrinter()));
    QPrinter printer(info, QPrinter::HighResolution);
    const Lab lab = this->lab();
    const QString heading = labText("%1 - answer key").arg(lab.title);
    printer.setDocName(heading);
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(heading.toHtmlEscaped(), labText("Seed: %1").arg(lab.seed).toHtmlEscaped());
    // The printout copies the table's headers and cells as displayed, so the numbers keep the
    // screen's locale. Every text is HTML-escaped, so a name with < or & prints as written.
    for (int column = 0; column < key_->columnCount(); ++column)
        html += QStringLiteral("<th>%1</th>").arg(key_->horizontalHeaderItem(column)->text().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < key_->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < key_->columnCount(); ++column)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(column ? QStringLiteral(" align=\"right\"") : QString(),
                             key_->item(row, column)->text().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}
