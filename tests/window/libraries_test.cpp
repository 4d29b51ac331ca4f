// What a start leaves out and opens at first use: libpulse, when the sound
// is first switched on, and the notebook's graphs with Qt Charts.

#include "notebookwindow/graphsview.h"
#include "sound/clickplayer.h"
#include "sound/pulselibrary.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Libraries, LibpulseOpensWholeAtTheFirstSwitchOn)
{
    const PulseLibrary* pulse = PulseLibrary::open();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(PulseLibrary::open(), pulse);
    EXPECT_NE(pulse->threaded_mainloop_new, nullptr);
    EXPECT_NE(pulse->stream_write, nullptr);
    // With no server to reach, the player stays silent and lets go cleanly.
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/lumetra-test");
    {
        ClickPlayer player;
        player.setOn(true);
        player.tick(1);
        player.setOn(false);
        player.setOn(true);
        player.tick(2);
    }
    if (server.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}

TEST(Libraries, TheGraphsModuleMakesTheThreeNamedGraphs)
{
    QWidget window;
    QString problem;
    GraphsView* graphs = GraphsView::open(&window, problem);
    ASSERT_NE(graphs, nullptr);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(graphs->count(), 3);
    for (QWidget* view : graphs->views()) {
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->accessibleName().isEmpty());
    }
    graphs->show(Graphs{});
    // The three graphs one below the other, 720 by 440 each.
    EXPECT_EQ(graphs->picture().size(), QSize(720, 3 * 440));
    // A second window's graphs come from the module already open.
    QWidget second;
    EXPECT_NE(GraphsView::open(&second, problem), nullptr);
    EXPECT_TRUE(problem.isEmpty());
}
