// The show editor in the main window: a show opened from the project's selection loads
// into the Config tab's timeline, its parameters into the Params dock and its element
// parameters into the Control dock, and edits there are undo steps.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/scenes/configtab.h"
#include "model/moviemarkerslist.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "shows/movieelementparamswidget.h"
#include "shows/movielayerstablewidget.h"
#include "shows/movietimelinewidget.h"
#include "shows/projectmovieparamswidget.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

// Opens shows by putting them into the project's selection and checks that the timeline and docks
// of a real main window follow. Each test builds a fixture project with shows, hands it to its own
// window and then works on it through a raw pointer. The first test goes from opening a show to a
// marker edit, its undo and the end of a running preview; the second removes the show while it is
// selected.
QDockWidget* dock(const Nolvex_Designer& window, const QString& title)
{
    for (DockWidgetParams* params : window.dockParams()) {
        if (params->dock()->windowTitle() == title)
            return params->dock();
    }
    return nullptr;
}

} // namespace

class TestWindowShows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void anOpenedShowFillsTheTimelineAndItsDocks()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        // The shows are added before the window gets the project, so it loads them with everything
        // else.
        ProjectFixture::addShows(*built);
        // Taken before release() empties the unique_ptr; from then on nothing in the test deletes
        // the project.
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        // Indexes start at 0, so this is the second show; the name check pins down which one the
        // fixture put there.
        QSharedPointer<ProjectMovie> show = project->getProjectMovieAt(1);
        QCOMPARE(show->getName(), QStringLiteral("Show 1"));

        // The list's element type travels inside the QVariant, which is what sets this selection
        // apart from the scene selection at the end of the test.
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
        auto* tab = window.findChild<ConfigTab*>();
        MovieTimelineWidget* timeline = tab->getMovieTimelineWidget();
        // The show has to be in the timeline as soon as the selection call returns, while
        // visibility is polled because it may need the event loop to run.
        QCOMPARE(timeline->movie(), show);
        QTRY_VERIFY(timeline->isVisible());
        QCOMPARE(timeline->layersWidget()->rowCount(), 4);

        // The dock holds the scroll area, not the parameters widget itself, so the widget is
        // reached through params().
        auto* scrollArea = window.findChild<ProjectMovieParamsWidgetScrollArea*>();
        QVERIFY(scrollArea);
        QCOMPARE(dock(window, QStringLiteral("Params"))->widget(), scrollArea);
        ProjectMovieParamsWidget* params = scrollArea->params();
        QCOMPARE(params->getProjectMovie(), show);
        QCOMPARE(params->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), QStringLiteral("Show 1"));
        auto* elementParams = window.findChild<MovieElementParamsWidget*>();
        QCOMPARE(dock(window, QStringLiteral("Element properties"))->widget(), elementParams);
        QCOMPARE(elementParams->movie(), show);

        // A marker placed with the keyboard in the timeline is one undo step.
        UndoStack::getUndoStack()->clear();
        // Taken after the show is open, so whatever opening it does to the project is not counted
        // against the undo.
        const QStringList before = ProjectSnapshot::take(*project);
        MovieLayersTableWidget* layers = timeline->layersWidget();
        layers->setCursor(MovieTime(3000));
        layers->setFocus();
        QTest::keyClick(layers, Qt::Key_Space);
        // If Space adds one marker, the fixture's show starts with two. The stack count below can
        // be an absolute 1 because the stack was cleared first.
        QCOMPARE(show->markers()->count(), 3);
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        // Compares the whole project, not just the markers, so an undo that leaves a change
        // elsewhere fails as well.
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // Another kind of element stops the preview and leaves the show parameters.
        timeline->play();
        project->setSelectedConfigElements(
            QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{project->getProjectSceneAt(0)}));
        // Read without waiting, so the stop has to happen inside the selection call.
        QCOMPARE(timeline->state(), AudioPlayer::StoppedState);
    }

    // The local shared pointer keeps the show alive after its removal, so the last two checks
    // compare against a live object and not a freed address.
    void aDeletedShowLeavesTheEditor()
    {
        Nolvex_Designer window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addShows(*built);
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        QSharedPointer<ProjectMovie> show = project->getProjectMovieAt(1);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectMovie>>{show}));
        // Index 1 is the show selected just above, so the removal hits the element that the editor
        // has open.
        project->removeProjectMovieAt(1);
        QVERIFY(!Project::selectionElements(project->selectedConfigElements()).contains(show));
        // Asks only that the removed show is gone: the timeline may hold no show or a different
        // one.
        QVERIFY(window.findChild<ConfigTab*>()->getMovieTimelineWidget()->movie() != show);
    }
};

NV_TEST_MAIN(TestWindowShows)
#include "tst_windowshows.moc"
