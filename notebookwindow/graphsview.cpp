#include "graphsview.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// What stands where the module could not be opened: the rest of the
// notebook works on without its graphs.
class NoGraphs : public GraphsView
{
public:
    using GraphsView::GraphsView;
    void show(const Graphs&) override {}
    std::array<QWidget*, 3> views() const override { return {}; }
    QImage picture() const override { return {}; }
};

using MakeGraphs = GraphsView* (*)(QWidget*);

} // namespace

GraphsView* GraphsView::open(QWidget* parent, QString& problem)
{
    // Opened once and kept: a QLibrary going out of scope leaves it loaded.
    static QString failure;
    static const MakeGraphs make = [] {
        QLibrary module;
        // Beside the program in its build folder, where it is installed
        // otherwise (the path from the program's folder to the module's).
        const QString folder = QCoreApplication::applicationDirPath();
        for (const QString& place : {folder, QDir::cleanPath(folder + QStringLiteral("/" LUMETRA_MODULES_FROM_PROGRAM))}) {
            module.setFileName(place + QStringLiteral("/lumetra-charts"));
            if (module.load())
                break;
        }
        const auto found = reinterpret_cast<MakeGraphs>(module.resolve("lumetraNotebookGraphs"));
        if (!found)
            failure = module.errorString();
        return found;
    }();
    if (make)
        return make(parent);
    problem = failure;
    return new NoGraphs(parent);
}
