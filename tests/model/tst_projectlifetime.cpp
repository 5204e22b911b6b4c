#include "model/eventaction.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/hardware/projectzone.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QtTest>

// Elements of a project refer to each other in loops; deleting the project must still
// free every one of them.
class TestProjectLifetime : public QObject
{
    Q_OBJECT

private slots:
    void deletingAProjectFreesItsCrossReferencedElements_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("NV515") << QStringLiteral("NV515");
        QTest::newRow("NV296") << QStringLiteral("NV296");
    }

    void deletingAProjectFreesItsCrossReferencedElements()
    {
        QFETCH(QString, family);
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        ProjectFixture::addCrossReferences(*project);

        QList<QWeakPointer<QObject>> watched;
        {
            // A show whose end event plays it again.
            const auto movie = QSharedPointer<ProjectMovie>::create(project->getDriverType(), false);
            project->addProjectMovie(movie);
            const auto chain = QSharedPointer<ProjectEvent>::create();
            const auto play = QSharedPointer<EventAction>::create();
            play->setAction(movie, EventAction::MOVIE_PLAY);
            chain->addEventAction(play);
            project->addProjectEvent(chain);
            movie->setChainEvent(chain);

            // A touch-panel page with a button that jumps to the page itself.
            const QSharedPointer<TpConfig> config = project->getTpConfigModel()->configList().value(0);
            QVERIFY(config);
            const QSharedPointer<TpPage> page = config->pages().value(0);
            QVERIFY(page && !page->widgets().isEmpty());
            page->widgets().at(0)->action()->setType(TpAction::MoveToPageAction);
            page->widgets().at(0)->action()->setPage(page);

            const auto watch = [&watched](const auto& list) {
                for (const auto& element : list)
                    watched.append(element.template staticCast<QObject>().toWeakRef());
            };
            for (int i = 0; i < project->getProjectEventsCount(); ++i)
                watched.append(project->getProjectEventAt(i).staticCast<QObject>().toWeakRef());
            for (int i = 0; i < project->getProjectProgramsCount(); ++i)
                watched.append(project->getProjectProgramAt(i).staticCast<QObject>().toWeakRef());
            for (int i = 0; i < project->getProjectScenesCount(); ++i)
                watched.append(project->getProjectSceneAt(i).staticCast<QObject>().toWeakRef());
            watch(project->getProjectZoneList());
            watch(config->pages());
            watched.append(movie.staticCast<QObject>().toWeakRef());
            watched.append(page->widgets().at(0).staticCast<QObject>().toWeakRef());
        }
        project.reset();
        for (int i = 0; i < watched.size(); ++i)
            QVERIFY2(watched.at(i).isNull(), qPrintable(QStringLiteral("element %1 still alive").arg(i)));
    }
};

NV_TEST_MAIN(TestProjectLifetime)
#include "tst_projectlifetime.moc"
