#include "support/testenv.h"

#include "clonerfixture.h"

#include "editing/projectcloner.h"
#include "editing/slicedprojectcloner.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectchangelistener.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QThread>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The copies' fixture, its changes heard as the window's project's are.
std::unique_ptr<Project> slicedSource(const QString& family)
{
    std::unique_ptr<Project> project = crossReferencedProject(family);
    project->listenForChanges();
    return project;
}

quint64 slicedChangeCount(const Project& project)
{
    const auto* listener = project.findChild<ProjectChangeListener*>(QString(), Qt::FindDirectChildrenOnly);
    return listener ? listener->getChangeCount() : 0;
}

// Takes the copy the cloner hands over.
std::unique_ptr<Project> slicedResult(const QSignalSpy& spy)
{
    if (spy.count() != 1)
        return {};
    return std::unique_ptr<Project>(spy.at(0).at(0).value<Project*>());
}

// A thread the copy's work runs on, as the autosave runs it on its own; the test thread
// waits for each piece.
class SlicedWorkThread
{
public:
    SlicedWorkThread()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~SlicedWorkThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    SlicedProjectCloner::Runner runner()
    {
        return [this](const std::function<void()>& work) {
            QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
        };
    }
    QThread* thread() { return &m_thread; }

private:
    QThread m_thread;
    QObject m_context;
};

// Qt's warnings while it lives (an object made with a parent of another thread, a timer
// of another thread touched, ...).
class SlicedWarnings
{
public:
    SlicedWarnings() { s_seen.clear(); s_previous = qInstallMessageHandler(&SlicedWarnings::handle); }
    ~SlicedWarnings() { qInstallMessageHandler(s_previous); }
    QStringList seen() const { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type >= QtWarningMsg)
            s_seen.append(message);
        s_previous(type, context, message);
    }
    static QStringList s_seen;
    static QtMessageHandler s_previous;
};
QStringList SlicedWarnings::s_seen;
QtMessageHandler SlicedWarnings::s_previous = nullptr;

} // namespace

Q_DECLARE_METATYPE(std::function<void(Project&)>)

class TestSlicedProjectCloner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Project*>(); }

    void copiesLikeTheWholeCopy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("budget");
        QTest::newRow("NV515, one object a slice") << QStringLiteral("NV515") << 1;
        QTest::newRow("NV517, a few objects a slice") << QStringLiteral("NV517") << 7;
        QTest::newRow("NV296, the default slice") << QStringLiteral("NV296") << SlicedProjectCloner().getSliceBudget();
    }

    // Spread over turns of the event loop, the copy is the one ProjectCloner makes at
    // once, owns all it refers to, and reading the project changed nothing in it.
    void copiesLikeTheWholeCopy()
    {
        QFETCH(QString, family);
        QFETCH(int, budget);
        std::unique_ptr<Project> source = slicedSource(family);
        const QStringList before = ProjectSnapshot::takeWhole(*source);
        const quint64 changes = slicedChangeCount(*source);

        SlicedProjectCloner cloner;
        cloner.setSliceBudget(budget);
        QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
        QVERIFY(cloner.start(source.get()));
        // Nothing was copied yet: the work waits for the event loop.
        QVERIFY(cloner.isRunning());
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(!cloner.isRunning());
        QCOMPARE(cloner.getRestarts(), 0);
        const std::unique_ptr<Project> copy = slicedResult(spy);
        QVERIFY(copy);
        QVERIFY(!copy->parent());

        const std::unique_ptr<Project> whole(ProjectCloner::cloned(source.get()));
        ProjectSnapshot::verifySame(ProjectSnapshot::takeWhole(*whole), ProjectSnapshot::takeWhole(*copy));
        ProjectSnapshot::verifySame(before, ProjectSnapshot::takeWhole(*source));
        QCOMPARE(slicedChangeCount(*source), changes);
        QVERIFY(!source->isModified());
        QSet<const void*> shared = ProjectSnapshot::references(*copy);
        shared.intersect(ProjectSnapshot::objects(*source));
        QVERIFY2(shared.isEmpty(), "an object of the copy refers to an object of the source");
    }

    void anEditRestartsTheCopy_data()
    {
        QTest::addColumn<QString>("family");
        // Turns of the event loop before the edit: at this budget the first ones make the
        // new project's settings, a controller or a DMX input a turn.
        QTest::addColumn<int>("turns");
        QTest::addColumn<std::function<void(Project&)>>("edit");
        QTest::newRow("scene renamed") << QStringLiteral("NV515") << 4
                                       << std::function<void(Project&)>([](Project& project) {
                                              project.getProjectSceneAt(0)->setName(QStringLiteral("Renamed mid-copy"));
                                          });
        QTest::newRow("scene removed") << QStringLiteral("NV515") << 4
                                       << std::function<void(Project&)>([](Project& project) {
                                              project.removeProjectSceneAt(project.getProjectScenesCount() - 1);
                                          });
        QTest::newRow("undo stack moved") << QStringLiteral("NV515") << 4
                                          << std::function<void(Project&)>([](Project&) {
                                                 UndoStack::getUndoStack()->push(new QUndoCommand(QStringLiteral("nothing")));
                                             });
        QTest::newRow("slave added after the master was copied")
            << QStringLiteral("NV296") << 2 << std::function<void(Project&)>([](Project& project) {
                   project.getSystemSettings()->addSlaveDriver(
                       QSharedPointer<Driver>::create(QStringLiteral("NV296"), false));
               });
        QTest::newRow("a DMX input already copied changed while the master's are copied")
            << QStringLiteral("NV296") << 4 << std::function<void(Project&)>([](Project& project) {
                   project.getSystemSettings()->getMasterDriver()->getDMXinputs()->getInputConfig(0)->setOutAddress(300);
               });
        QTest::newRow("master renamed while the settings are copied")
            << QStringLiteral("NV296") << 1 << std::function<void(Project&)>([](Project& project) {
                   project.getSystemSettings()->getMasterDriver()->setName(QStringLiteral("Renamed mid-copy"));
               });
    }

    // A change between slices throws the half-made copy away; the copy handed over holds
    // the change.
    void anEditRestartsTheCopy()
    {
        QFETCH(QString, family);
        QFETCH(int, turns);
        QFETCH(std::function<void(Project&)>, edit);
        std::unique_ptr<Project> source = slicedSource(family);
        SlicedProjectCloner cloner;
        cloner.setSliceBudget(5);
        QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
        QVERIFY(cloner.start(source.get()));
        for (int turn = 0; turn < turns; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(cloner.isRunning());
        edit(*source);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(cloner.getRestarts(), 1);
        const std::unique_ptr<Project> copy = slicedResult(spy);
        const std::unique_ptr<Project> whole(ProjectCloner::cloned(source.get()));
        ProjectSnapshot::verifySame(ProjectSnapshot::takeWhole(*whole), ProjectSnapshot::takeWhole(*copy));
        UndoStack::getUndoStack()->clear();
    }

    // Editing at every turn cannot keep the autosave from ever getting its copy.
    void steadyEditingEndsInOneWholeCopy()
    {
        std::unique_ptr<Project> source = slicedSource(QStringLiteral("NV515"));
        SlicedProjectCloner cloner;
        cloner.setSliceBudget(1);
        cloner.setRestartLimit(2);
        QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
        QVERIFY(cloner.start(source.get()));
        for (int turn = 0; turn < 100 && spy.isEmpty(); ++turn) {
            QCoreApplication::processEvents();
            if (!spy.isEmpty())
                break;
            source->getProjectSceneAt(0)->setName(QStringLiteral("Edit %1").arg(turn));
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(cloner.getRestarts(), 3);
        const std::unique_ptr<Project> copy = slicedResult(spy);
        const std::unique_ptr<Project> whole(ProjectCloner::cloned(source.get()));
        ProjectSnapshot::verifySame(ProjectSnapshot::takeWhole(*whole), ProjectSnapshot::takeWhole(*copy));
    }

    // A half-made copy thrown away (cancelled, or its project closed) leaves the project
    // as it was and hands nothing over.
    void droppedCopyLeavesTheProject()
    {
        std::unique_ptr<Project> source = slicedSource(QStringLiteral("NV296"));
        const QStringList before = ProjectSnapshot::takeWhole(*source);
        const quint64 changes = slicedChangeCount(*source);
        SlicedProjectCloner cloner;
        cloner.setSliceBudget(3);
        QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);

        // Stopped early, in the scenes, and late, with the copy's steps and actions still
        // pointing at the project's scenes and events.
        for (int turns : {1, 5, 15, 40}) {
            QVERIFY(cloner.start(source.get()));
            for (int turn = 0; turn < turns; ++turn)
                QCoreApplication::processEvents();
            QVERIFY2(cloner.isRunning(), qPrintable(QStringLiteral("finished within %1 turns").arg(turns)));
            cloner.cancel();
            QVERIFY(!cloner.isRunning());
            QCoreApplication::processEvents();
            ProjectSnapshot::verifySame(before, ProjectSnapshot::takeWhole(*source));
            QCOMPARE(slicedChangeCount(*source), changes);
        }

        QVERIFY(cloner.start(source.get()));
        QCoreApplication::processEvents();
        source.reset();
        QTRY_VERIFY(!cloner.isRunning());
        QCOMPARE(spy.count(), 0);
    }

    // Made on another thread (as the autosave makes it, so that its memory is that
    // thread's own), the copy is the whole copy and all of it lives on that thread, also
    // when an edit throws a half-made copy away; the project is left as it was.
    void madeOnAnotherThreadLikeTheWholeCopy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("edited");
        QTest::newRow("NV296") << QStringLiteral("NV296") << false;
        QTest::newRow("NV515, a scene removed mid-copy") << QStringLiteral("NV515") << true;
    }

    void madeOnAnotherThreadLikeTheWholeCopy()
    {
        QFETCH(QString, family);
        QFETCH(bool, edited);
        std::unique_ptr<Project> source = slicedSource(family);
        SlicedWorkThread work;
        SlicedWarnings warnings;
        {
            SlicedProjectCloner cloner;
            cloner.setRunner(work.runner());
            cloner.setSliceBudget(20);
            QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
            QVERIFY(cloner.start(source.get()));
            if (edited) {
                for (int turn = 0; turn < 30; ++turn)
                    QCoreApplication::processEvents();
                QVERIFY(cloner.isRunning());
                source->removeProjectSceneAt(source->getProjectScenesCount() - 1);
            }
            QTRY_COMPARE(spy.count(), 1);
            QCOMPARE(cloner.getRestarts(), edited ? 1 : 0);
            std::unique_ptr<Project> copy = slicedResult(spy);
            QVERIFY(copy);
            QCOMPARE(copy->thread(), work.thread());
            for (QObject* object : copy->findChildren<QObject*>())
                QVERIFY2(object->thread() == work.thread(), object->metaObject()->className());
            const QStringList before = ProjectSnapshot::takeWhole(*source);
            const std::unique_ptr<Project> whole(ProjectCloner::cloned(source.get()));
            ProjectSnapshot::verifySame(ProjectSnapshot::takeWhole(*whole), ProjectSnapshot::takeWhole(*copy));
            QSet<const void*> shared = ProjectSnapshot::references(*copy);
            shared.intersect(ProjectSnapshot::objects(*source));
            QVERIFY2(shared.isEmpty(), "an object of the copy refers to an object of the source");
            // Let go where it was made, as the autosave lets it go.
            work.runner()([&copy] { copy.reset(); });
            ProjectSnapshot::verifySame(before, ProjectSnapshot::takeWhole(*source));
            // A copy dropped half-made goes on the thread too.
            QVERIFY(cloner.start(source.get()));
            for (int turn = 0; turn < 10; ++turn)
                QCoreApplication::processEvents();
        }
        QVERIFY2(warnings.seen().isEmpty(), qPrintable(warnings.seen().join(QLatin1Char('\n'))));
    }

    // Without its changes heard, a copy over several turns could mix two states: it is
    // made at once.
    void unheardProjectIsCopiedAtOnce()
    {
        std::unique_ptr<Project> source = ProjectFixture::build(QStringLiteral("NV515"));
        SlicedProjectCloner cloner;
        QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
        QVERIFY(!cloner.start(nullptr));
        QVERIFY(cloner.start(source.get()));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!cloner.isRunning());
        const std::unique_ptr<Project> copy = slicedResult(spy);
        ProjectSnapshot::verifySame(ProjectSnapshot::takeWhole(*source), ProjectSnapshot::takeWhole(*copy));
    }
};

NV_TEST_MAIN(TestSlicedProjectCloner)
#include "tst_slicedprojectcloner.moc"
