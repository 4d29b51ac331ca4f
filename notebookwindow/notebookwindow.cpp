/*
 * Builds the notebook window and keeps it in step with a Notebook. The constructor makes the
 * widgets, wires buttons and shortcuts to the handlers, registers the window as the notebook's
 * listener and calls edited() once, so the first view matches the rows already there. The delete,
 * undo and clear handlers only change the notebook and do not refresh any widget, so the refresh
 * rests on the notebook calling edited() and recorded(row) back. copy, saveAs, exportTo and print
 * read the notebook's rows, the table model's headers and the graphs' picture at the moment they
 * run.
 */
#include "notebookwindow.h"

#include "screenreader/announcer.h"
#include "core/errors.h"
#include "core/texts.h"
#include "notebook/csv.h"
#include "notebook/graphs.h"
#include "notebook/notebookstore.h"
#include "notebook/notebooktext.h"
#include "notebook/results.h"
#include "notebook/resultstext.h"
#include "graphsview.h"
#include "notebooktablemodel.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The caption goes through notebookText, and its '&' marks the mnemonic letter; the object name is
// taken from the Latin-1 name as given.
QPushButton* button(const char* caption, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(notebookText(caption), parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

// Members are built in their declaration order, not this list's; graphsProblem_ is declared before
// charts_, so it already exists, empty, when GraphsView::open writes the reason into it.
// announcer_ is set in the body, not here.
NotebookWindow::NotebookWindow(Notebook& notebook, Wiring wiring)
    : QWidget(nullptr, Qt::Window)
    , notebook_(notebook)
    , wiring_(std::move(wiring))
    , model_(new NotebookTableModel(notebook, this))
    , table_(new QTableView(this))
    , results_(new QPlainTextEdit(this))
    , charts_(GraphsView::open(this, graphsProblem_))
    , lastRecorded_(new QLabel(this))
    , recordButton_(button("&Record", "record", this))
    , deleteButton_(button("&Delete Rows", "deleteRows", this))
    , undoButton_(button("&Undo Delete", "undoDelete", this))
    , clearButton_(button("C&lear…", "clear", this))
    , recordAsIGo_(new QCheckBox(notebookText("Record as I &go"), this))
{
    setObjectName(QStringLiteral("notebook"));
    setWindowTitle(notebookText("Notebook - %1").arg(texts::applicationTitle()));
    resize(1120, 640);
    QAction* record = wiring_.record;

    // Ctrl+R records here as in the main window: the same action.
    addAction(record);
    // The copy is needed because remove changes the string in place; all ampersands go, so an
    // action text "&Record" is read out as "Record".
    recordButton_->setAccessibleName(QString(record->text()).remove(u'&'));
    connect(recordButton_, &QPushButton::clicked, record, &QAction::trigger);
    // Only the starting state is copied here; later changes of the action reach the button through
    // actionEvent.
    recordButton_->setEnabled(record->isEnabled());
    recordAsIGo_->setObjectName(QStringLiteral("recordAsIGo"));
    // Toggles only go outward to the wiring; nothing here sets the box back from it.
    connect(recordAsIGo_, &QCheckBox::toggled, this, [this](bool on) { wiring_.recordAsIGo(on); });

    // Makes a shortcut-only action on the given widget. WindowShortcut fires anywhere in this
    // window; Delete below uses WidgetWithChildrenShortcut on the table, so it fires only while
    // the focus is in the table.
    const auto command = [this](QKeySequence key, void (NotebookWindow::*run)(), QWidget* where,
                                Qt::ShortcutContext context = Qt::WindowShortcut) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(context);
        where->addAction(action);
        connect(action, &QAction::triggered, this, run);
    };
    command(QKeySequence::Delete, &NotebookWindow::deleteSelectedRows, table_, Qt::WidgetWithChildrenShortcut);
    command(QKeySequence::Undo, &NotebookWindow::undoDelete, this);
    command(QKeySequence::Print, &NotebookWindow::print, this);
    // Added to the window itself; with the focus in the table or the results, the event filter
    // keeps those widgets from taking Ctrl+C first.
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    addAction(copyAction);
    connect(copyAction, &QAction::triggered, this, &NotebookWindow::copy);

    QPushButton* copyButton = button("&Copy", "copy", this);
    QPushButton* saveButton = button("Save &As…", "saveAs", this);
    QPushButton* printButton = button("&Print…", "print", this);
    connect(deleteButton_, &QPushButton::clicked, this, &NotebookWindow::deleteSelectedRows);
    connect(undoButton_, &QPushButton::clicked, this, &NotebookWindow::undoDelete);
    connect(clearButton_, &QPushButton::clicked, this, &NotebookWindow::clearAll);
    connect(copyButton, &QPushButton::clicked, this, &NotebookWindow::copy);
    connect(saveButton, &QPushButton::clicked, this, &NotebookWindow::saveAs);
    connect(printButton, &QPushButton::clicked, this, &NotebookWindow::print);
    // Told once the window is there, not inside the handler that made it.
    if (!graphsProblem_.isEmpty())
        QTimer::singleShot(0, this, [this] { wiring_.showError(errorReportText(graphsProblem_)); });

    table_->setModel(model_);
    table_->setObjectName(QStringLiteral("measurements"));
    table_->setAccessibleName(notebookText("Measurements"));
    // Whole rows are selected, several at once, so deleteSelectedRows gets row indexes rather than
    // single cells.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table instead of moving between cells, so the tab order set below holds.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A row is the font's line height plus 6 pixels: a 16-pixel font gives 22-pixel rows.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    results_->setObjectName(QStringLiteral("results"));
    results_->setAccessibleName(notebookText("Results"));
    results_->setReadOnly(true);
    results_->setTabChangesFocus(true);
    results_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lastRecorded_->setObjectName(QStringLiteral("lastRecorded"));
    announcer_ = new Announcer(this);
    // Ctrl+C copies the notebook wherever the focus is in it.
    table_->installEventFilter(this);
    results_->installEventFilter(this);

    // The buddies give Alt+M to the table and Alt+S to the results.
    auto* tableLabel = new QLabel(notebookText("&Measurements:"), this);
    tableLabel->setBuddy(table_);
    auto* resultsLabel = new QLabel(notebookText("Re&sults:"), this);
    resultsLabel->setBuddy(results_);

    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{recordButton_, recordAsIGo_, deleteButton_, undoButton_,
                                                           clearButton_, copyButton, saveButton, printButton})
        buttons->addWidget(widget);
    buttons->addStretch();
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(tableLabel);
    // Table and results share the left column's height 3 to 2.
    leftLayout->addWidget(table_, 3);
    leftLayout->addWidget(resultsLabel);
    leftLayout->addWidget(results_, 2);
    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(charts_);
    // Neither side can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    // The starting split of the 1120-pixel width; if the splitter's width differs, Qt shares it
    // out in the same proportion.
    split->setSizes({570, 530});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(lastRecorded_);
    QWidget* order[] = {recordButton_, recordAsIGo_, deleteButton_, undoButton_, clearButton_, copyButton,
                        saveButton, printButton, table_, results_, charts_};
    // Chains the widgets pair by pair: 11 widgets take 10 calls, from the Record button through to
    // the graphs.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // From here on the notebook calls this window back; edited() then fills the results, graphs
    // and buttons from the rows already there.
    notebook_.addListener(this);
    edited();
}

NotebookWindow::~NotebookWindow()
{
    // Unregisters, so the notebook does not call back into a destroyed window.
    notebook_.removeListener(this);
}

// The main window sets the action with its signals blocked; the event that
// tells the widgets it belongs to still comes.
void NotebookWindow::actionEvent(QActionEvent* event)
{
    // Only a change of the shared record action is followed; every action event still goes on to
    // QWidget.
    if (event->type() == QEvent::ActionChanged && event->action() == wiring_.record)
        recordButton_->setEnabled(wiring_.record->isEnabled());
    QWidget::actionEvent(event);
}

bool NotebookWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the table or the results from claiming Ctrl+C for itself, so the
    // window's copy action fires instead. Other events pass unchanged.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return true;
    return QWidget::eventFilter(watched, event);
}

void NotebookWindow::deleteSelectedRows()
{
    // Takes the selected rows in the selection model's order, or the current row when nothing is
    // selected. The list can be empty, and it goes to the notebook as it is.
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty() && table_->currentIndex().isValid())
        rows.push_back(table_->currentIndex().row());
    notebook_.remove(rows);
}

void NotebookWindow::undoDelete()
{
    notebook_.undo();
}

void NotebookWindow::clearAll()
{
    // With no rows there is nothing to ask about.
    if (notebook_.rows().empty())
        return;
    // %n takes the row count, so the question can be worded for one or for many measurements.
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    notebookText("Clear all %n measurements from the notebook? Undo Delete brings them back.",
                                 static_cast<int>(notebook_.rows().size())),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setTextFormat(Qt::PlainText);
    // No is the default, so pressing Enter does not clear.
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() == QMessageBox::Yes)
        notebook_.clear();
}

QString NotebookWindow::tabSeparated() const
{
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < NotebookTableModel::ColumnCount; ++column)
        cells << model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << cells.join(u'\t');
    const QLocale locale;
    for (const Measurement& row : notebook_.rows()) {
        cells.clear();
        for (int column = 0; column < NotebookTableModel::ColumnCount; ++column)
            cells << NotebookTableModel::cellText(row, column, locale);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void NotebookWindow::copy() const
{
    // The clipboard takes ownership of the QMimeData. It holds three forms at once, so each
    // program that pastes picks the one it reads: text, CSV bytes or the graphs' image.
    auto* data = new QMimeData;
    data->setText(tabSeparated());
    data->setData(QStringLiteral("text/csv"), notebookcsv::write(notebook_.rows()));
    data->setImageData(charts_->picture());
    QApplication::clipboard()->setMimeData(data);
}

void NotebookWindow::saveAs()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With a lab set, the offered name is the title and the student with whitespace simplified and
    // '/' turned into '-', so the name stays in the chosen folder: a title "Photo/effect" and a
    // student " A  B " give "Photo-effect - A B.csv".
    QString name = QStringLiteral("notebook.csv");
    if (!labTitle_.isEmpty()) {
        name = QStringLiteral("%1 - %2.csv").arg(labTitle_.simplified(), student_.simplified());
        name.replace(u'/', u'-');
    }
    const QString path = QFileDialog::getSaveFileName(this, notebookText("Save the Notebook As"),
                                                      QDir(folder).filePath(name), notebookText("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        exportTo(path);
}

bool NotebookWindow::exportTo(const QString& path)
{
    // writeNotebookFile returns an empty string on success, or the reason, which goes into the
    // error text.
    const QString problem = writeNotebookFile(path, notebook_.rows());
    if (problem.isEmpty())
        return true;
    wiring_.showError(notebookText("The notebook could not be saved as %1 (%2); nothing was written there.")
                          .arg(QDir::toNativeSeparators(path), problem));
    return false;
}

void NotebookWindow::print()
{
    // The default printer, as the picture's print takes it.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without a default printer the error is shown and nothing is printed.
    if (info.isNull())
        return wiring_.showError(errorReportText(texts::noDefaultPrinter()));
    // The page is built as HTML: the title, a bordered table whose headers and cells are escaped,
    // the results and then the graphs' picture.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(windowTitle().toHtmlEscaped());
    for (int column = 0; column < NotebookTableModel::ColumnCount; ++column)
        html += QStringLiteral("<th>%1</th>")
                    .arg(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    const QLocale locale;
    for (const Measurement& row : notebook_.rows()) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < NotebookTableModel::ColumnCount; ++column)
            html += QStringLiteral("<td align=\"right\">%1</td>")
                        .arg(NotebookTableModel::cellText(row, column, locale).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><h3>%1</h3>").arg(notebookText("Results").toHtmlEscaped());
    // Each line of the results becomes its own paragraph, so the line breaks survive in HTML.
    for (const QString& line : results_->toPlainText().split(u'\n'))
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    html += QStringLiteral("<p><img src=\"graphs\" width=\"560\"></p>");
    QTextDocument document;
    // The picture is registered under "graphs", the name the img tag asks for, and is printed 560
    // wide.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("graphs")), charts_->picture());
    document.setHtml(html);
    document.print(&printer);
}

// Told once for each row recorded, to the eye and to a screen reader.
void NotebookWindow::recorded(int row)
{
    // row is the zero-based index in the notebook, while the announcement counts from one: row 0
    // is told as measurement 1. The label's text and the spoken text are the same string.
    lastRecorded_->setText(announcement(row + 1, notebook_.rows()[row], QLocale()));
    announcer_->announce(lastRecorded_->text());
    table_->scrollToBottom();
}

void NotebookWindow::setLab(const QString& title, const QString& student, bool hideFit)
{
    // The lab is stored before edited() runs, so hideFit takes effect at once. An empty title
    // brings back the plain window title.
    labTitle_ = title;
    student_ = student;
    hideFit_ = hideFit;
    setWindowTitle(title.isEmpty() ? notebookText("Notebook - %1").arg(texts::applicationTitle())
                                   : notebookText("Notebook - %1 - %2").arg(title, student));
    edited();
}

void NotebookWindow::edited()
{
    // Results and graphs are worked out afresh from every row on each call. When the lab hides the
    // fit, the fit and the lines are reset in both, so neither the text nor the graphs show them.
    std::vector<MetalResults> results = analyse(notebook_.rows());
    Graphs graphs = graphsOf(notebook_.rows());
    if (hideFit_) {
        for (MetalResults& metal : results) {
            metal.fit.reset();
            metal.lines.reset();
        }
        for (StoppingSeries& series : graphs.stopping) {
            series.fit.reset();
            series.lines.reset();
        }
    }
    QString text = resultsText(results, QLocale());
    if (hideFit_)
        text += u'\n'
            + notebookText(
                    "This lab keeps the fit hidden: work out Planck's constant and the work functions yourself.");
    results_->setPlainText(text);
    charts_->show(graphs);
    followState();
}

// Delete and Clear are enabled only while there are rows; Undo follows the notebook's canUndo.
void NotebookWindow::followState()
{
    deleteButton_->setEnabled(!notebook_.rows().empty());
    undoButton_->setEnabled(notebook_.canUndo());
    clearButton_->setEnabled(!notebook_.rows().empty());
}
