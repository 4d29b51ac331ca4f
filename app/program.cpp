#include "program.h"

#include "core/texts.h"
#include "energywindow/energysetting.h"
#include "lab/lab.h"
#include "lab/workfunctions.h"
#include "labdialogs/studentname.h"
#include "mainwindow/aboutbox.h"
#include "mainwindow/razorez.h"
#include "notebook/notebookstore.h"
#include "platform/fontconfigreader.h"
#include "platform/fonts.h"
#include "platform/qtprinter.h"
#include "sound/clickplayer.h"
#include "sound/soundsetting.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The catalogue's name for a language name: "pt-BR" and "zh-Hans-CN" are
// "pt_BR" and "zh_CN"; a catalogue that is not there is looked for without
// the territory ("de_AT" as "de").
QString catalogueName(const QString& name)
{
    const QStringList parts = name.split(u'-');
    const QString language = parts.front().toLower();
    return parts.size() > 1 && parts.back().size() == 2 ? language + u'_' + parts.back() : language;
}

} // namespace

Translations::Translations(const QLocale& locale)
{
    // The user's languages in order of preference ("de-DE", "de", ...).
    for (const QString& name : locale.uiLanguages()) {
        const QString catalogue = catalogueName(name);
        if (catalogue.section(u'_', 0, 0) == QStringLiteral("en") || catalogue == QStringLiteral("c"))
            break;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/lumetra_%1").arg(catalogue)))
            continue;
        language_ = QFileInfo(program->filePath()).completeBaseName().section(u'_', 1);
        install(std::move(program));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(language_), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qt_ = std::move(qt);
            QCoreApplication::installTranslator(qt_.get());
        }
        return;
    }
    // English: the source texts, with the plural forms of counts ("1 point").
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral(":/i18n/lumetra_en.qm")))
        install(std::move(english));
}

void Translations::install(std::unique_ptr<QTranslator> program)
{
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
}

Translations::~Translations()
{
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
    if (program_)
        QCoreApplication::removeTranslator(program_.get());
}

int runProgram(int& argc, char** argv, const std::function<void(Tphotofrm&)>& started, const QString& labFile)
{
#ifdef __GLIBC__
    // Pictures take a megabyte each. Once one such block is freed, glibc
    // serves the next from the heap, which keeps what is freed in it; a
    // fixed threshold gives every picture's memory back when it goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Reading the font configuration takes as long as connecting to the
    // display, loading the plugins and the translations; the two go side by side.
    FontConfigReader fontConfiguration;
    QApplication application(argc, argv);
    QApplication::setApplicationName(texts::applicationTitle());
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/64x64/lumetra.png")));
    QApplication::setDesktopFileName(QStringLiteral("lumetra"));
    const Translations translations(QLocale::system());
    fontConfiguration.wait();
    registerFonts(QLocale::system().language() == QLocale::Chinese);

    QtPrinter printer;
    ClickPlayer clicks;
    Seams seams = desktopSeams(printer);
    seams.clicks = &clicks;
    seams.rememberSound = rememberSound;
    seams.rememberEnergyDiagram = rememberEnergyDiagram;
    seams.askStudentName = askStudentName;
    Tphotofrm photofrm(seams);
    if (soundRemembered())
        photofrm.controls.Sound1.invoke();
    Taboutboxp aboutboxp(&photofrm);
    photofrm.aboutboxp = &aboutboxp;
    // The notebook's file is read before the window shows; a problem with it
    // is told once the window is there, and the program goes on.
    // A lab's measurements are kept in a file of the lab's own, so leaving
    // the lab finds the student's own notebook as it was.
    std::unique_ptr<NotebookStore> notebookFile;
    const auto keepNotebookIn = [&photofrm, &notebookFile](const QString& path) {
        notebookFile.reset(); // the last file keeps its rows
        photofrm.notebook.replace({});
        notebookFile = std::make_unique<NotebookStore>(photofrm.notebook, path, [&photofrm](const QString& message) {
            QTimer::singleShot(
                0, &photofrm, [&photofrm, message] { photofrm.seams().showError(texts::applicationTitle(), message); });
        });
        notebookFile->load();
    };
    keepNotebookIn(NotebookStore::standardPath());
    photofrm.labOpenedOrClosed = [&photofrm, &notebookFile, keepNotebookIn] {
        const QString own = NotebookStore::standardPath();
        const QString path = photofrm.lab() ? QFileInfo(own).absolutePath() + QStringLiteral("/labs/")
                + labanswers::notebookFileName(photofrm.lab()->lab, photofrm.lab()->student)
                                            : own;
        if (path != notebookFile->path())
            keepNotebookIn(path);
    };

    photofrm.show();
    if (photofrm.seams().placesWindows)
        photofrm.activateWindow();
    if (energyDiagramRemembered())
        photofrm.showEnergyDiagramBeside();
    if (!labFile.isEmpty())
        QTimer::singleShot(0, &photofrm, [&photofrm, labFile] {
            photofrm.guarded([&photofrm, &labFile] {
                photofrm.openLabFile(
                    labFile, [&photofrm](const QString& title) { return askStudentName(&photofrm, title, QString()); });
            });
        });
    if (started)
        started(photofrm);
    return application.exec();
}

int printAnswers(const QString& labFile, const QStringList& names)
{
    const labfile::Read read = labfile::load(labFile);
    if (!read.ok()) {
        std::fprintf(stderr, "lumetra: %s\n", read.problem.toUtf8().constData());
        return 1;
    }
    for (const QString& name : names)
        std::printf("%s\n", labanswers::answerLine(read.lab, name).toUtf8().constData());
    return 0;
}
