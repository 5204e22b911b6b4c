/*
 * Builds a populated project for each controller family, creates its device image, and checks that
 * ProjectStructNumbering, working from the project and the layout's show flag, gives scenes,
 * programs, movies and events the same numbers as the image. The project first gets cross
 * references, shows and groups, then some elements lose their send flags, so that there are gaps
 * to agree on. Counters kept during the comparison fail the test if one of the two outcomes does
 * not occur.
 */
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "images/projectstructlayout.h"
#include "images/projectstructnumbering.h"
#include "core/controllerfamily.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <memory>

// The numbering the project file keeps must be the one the image gives.
class TestProjectStructNumbering : public QObject
{
    Q_OBJECT

private slots:
    void sameAsImage_data()
    {
        QTest::addColumn<QString>("family");
        for (const ControllerFamily& family : ControllerFamily::all())
            QTest::newRow(qPrintable(family.name)) << family.name;
    }

    void sameAsImage()
    {
        QFETCH(QString, family);
        ProjectFixture::Options options;
        options.family = family;
        options.fixtures = 4;
        options.events = 12;
        const std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        ProjectFixture::addShowsAndGroups(*project);
        ProjectFixture::addEveryField(*project);
        // Some elements only referred to, some neither referred to nor sent.
        for (int i = 0; i < project->getProjectScenesCount(); i += 3) {
            // With both flags off, a scene can get a number only through a reference.
            project->getProjectSceneAt(i)->setForceSend(false);
            project->getProjectSceneAt(i)->setEditable(false);
        }
        for (int i = 0; i < project->getProjectProgramsCount(); i += 2)
            project->getProjectProgramAt(i)->setForceSend(false);
        if (project->getProjectMoviesCount() > 0)
            project->getProjectMovieAt(0)->setForceSend(false);

        const device_type_e type =
            ProjectManager::deviceTypeFromProjectType(ProjectManager::projectTypeFromString(project->getDriverType()));
        const ProjectStructLayout* layout = ProjectStructFactory::layoutOf(type);
        // The layout is dereferenced for hasShows further down, so a type without one must stop
        // the test here.
        QVERIFY(layout);
        const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(type, project.get(), 0, 0, {}));
        QVERIFY(image);
        // Compares addresses, not contents: the image has to refer to the very layout object the
        // factory hands out for its type.
        QCOMPARE(&image->layout(), layout);
        const ProjectStructNumbering numbering(project.get(), layout->hasShows);

        int numbered = 0;
        int unnumbered = 0;
        // Index 0 is a valid number, so only negative values count as unnumbered.
        const auto tally = [&numbered, &unnumbered](int index) { ++(index >= 0 ? numbered : unnumbered); };
        for (int i = 0; i < project->getProjectScenesCount(); ++i) {
            const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(i);
            QCOMPARE(numbering.sceneIndex(scene.data()), image->getSceneIndex(scene));
            tally(numbering.sceneIndex(scene.data()));
        }
        for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
            const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(i);
            QCOMPARE(numbering.programIndex(program.data()), image->getProgramIndex(program));
            tally(numbering.programIndex(program.data()));
        }
        // Movies are compared but not tallied, so a project without movies still passes.
        for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
            const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i);
            QCOMPARE(numbering.movieIndex(movie.data()), image->getMovieIndex(movie));
        }
        int events = 0;
        for (int i = 0; i < project->getProjectEventsCount(); ++i) {
            const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
            // Events of other kinds are expected to have no number, so the image is not asked and
            // -1 is the expected value.
            const bool kept =
                event->getEventType() == ProjectEvent::Internal || event->getEventType() == ProjectEvent::TimeEvent;
            QCOMPARE(numbering.eventNumber(event.data()), kept ? image->getEventNumber(event) : -1);
            events += numbering.eventNumber(event.data()) >= 0 ? 1 : 0;
        }
        // The fixture must give both kinds, or the comparison shows nothing.
        QVERIFY(numbered > 0);
        // Satisfied by scenes or programs whose flags were cleared above and that nothing refers
        // to.
        QVERIFY(unnumbered > 0);
        QVERIFY(events > 0);
    }
};

NV_TEST_MAIN(TestProjectStructNumbering)
#include "tst_projectstructnumbering.moc"
