#include "connection/drivercommunicationguimanager.h"
#include "link/linkframe.h"
#include "link/multiupgrader.h"
#include "link/sessionfixture.h"
#include "link/upgrader_515_517_296.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

// Live mode as the program wires it: the front-end's session on the "Upgrader thread",
// logged in to an emulated NV515, and this thread in the window's place, with a preview
// scene whose changes go to the front-end as the connection strip sends them.
class TestLiveMode : public QObject
{
    Q_OBJECT

    struct Rig
    {
        ControllerEmulator emulator{ControllerEmulator::NV515};
        std::unique_ptr<DriverCommunicationGUImanager> frontEnd;
        Upgrader_515_517_296* session = nullptr;

        bool start()
        {
            if (!emulator.start())
                return false;
            frontEnd = std::make_unique<DriverCommunicationGUImanager>(nullptr, QStringLiteral("NV515"), nullptr);
            session = frontEnd->upgrader_515_517_296();
            if (!session || session->thread() == QThread::currentThread())
                return false;
            const Upgrader::LOGIN_RESULT login = linktest::loginOnItsThread(session, emulator);
            emulator.clearReceived();
            return login == Upgrader::LOGIN_OK;
        }

        // The live frames' channel values, in the order the controller took them.
        QList<QByteArray> liveValues() const
        {
            QList<QByteArray> values;
            for (const QByteArray& frame : emulator.received()) {
                if (LinkFrame::code(frame) == Upgrader_515_517_296::CMD_SET_LIVE_VALUES)
                    values.append(frame.mid(7));
            }
            return values;
        }

        // Lets whatever the session still has queued reach the controller.
        void settle()
        {
            QTest::qWait(200);
            QMetaObject::invokeMethod(session, [] {}, Qt::BlockingQueuedConnection);
        }

        void stop()
        {
            if (frontEnd && session)
                QMetaObject::invokeMethod(session, "logoff", Qt::BlockingQueuedConnection);
            frontEnd.reset();
        }
    };

    // What the controller shows of the scene: universe 0 through the scene's zone.
    static QByteArray shown(const ProjectScene& scene)
    {
        QByteArray values(512, '\0');
        for (int channel = 0; channel < 512; ++channel)
            values[channel] = char(scene.getValue(0, channel, false));
        return values;
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompts::install();
        Upgrader_515_517_296::setDefaultTimings(linktest::patientTimings());
    }

    // Every frame the controller takes is one the window showed, while the window switches
    // the preview between scenes of different zones, patches a fixture elsewhere, moves one
    // into a zone and checks the project for an upload, each as fast as it can.
    void framesAreWhatTheWindowShowed_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("switching scenes") << 0;
        QTest::newRow("changing an address") << 1;
        QTest::newRow("moving a fixture into a zone") << 2;
        QTest::newRow("an upload's check") << 3;
    }

    void framesAreWhatTheWindowShowed()
    {
        QFETCH(int, action);
        Rig rig;
        QVERIFY(rig.start());

        ProjectFixture::Options options;
        options.universes = 1;
        options.fixtures = 60;
        options.zones = 2;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        rig.frontEnd->setProject(project.get());
        const QList<QSharedPointer<ProjectElement>> elements = project->getElementList();
        QVERIFY(elements.size() >= 40);
        const QSharedPointer<ProjectZone> first = project->getProjectZoneAt(0);
        const QSharedPointer<ProjectZone> second = project->getProjectZoneAt(1);
        first->setProjectElements(elements.mid(0, 20));
        second->setProjectElements(elements.mid(20, 20));
        // Two scenes of every channel, each in its zone.
        QList<QSharedPointer<ProjectScene>> scenes;
        for (const QSharedPointer<ProjectZone>& zone : {first, second}) {
            auto scene = QSharedPointer<ProjectScene>::create();
            for (int channel = 0; channel < 512; ++channel)
                scene->setValue(0, channel, 1 + (channel + scenes.size() * 7) % 250, true);
            scene->setProjectZone(zone);
            scenes.append(scene);
        }

        // The Configuration tab's preview, which takes a copy of the scene being edited.
        const auto live = QSharedPointer<ProjectScene>::create();
        const auto show = [live](const ProjectScene& content) {
            {
                const QSignalBlocker blocker(live.data());
                *live = content;
            }
            live->notifyBigChange();
        };
        show(*scenes.at(0));
        // The connection strip: every change of the preview sends it again.
        DriverCommunicationGUImanager* frontEnd = rig.frontEnd.get();
        const auto send = [frontEnd, live] { emit frontEnd->goToLiveModeScene(live); };
        connect(live.data(), &ProjectScene::valueChanged, frontEnd, send);
        connect(live.data(), &ProjectScene::allValuesChanged, frontEnd, send);
        QSet<QByteArray> shownFrames{shown(*live)};
        send();

        const QSharedPointer<ProjectElement> moving = elements.at(45);
        QList<int> addresses;
        for (const QSharedPointer<ProjectElement>& element : elements)
            addresses.append(element->dmxRange().first);
        const std::function<void(int)> actions[] = {
            [&](int round) { show(*scenes.at(round % 2)); },
            [&](int round) {
                // A fixture of the first zone moves to the free end of the line and back.
                const int index = (round / 2) % 20;
                elements.at(index)->setAddressing(0, round % 2 ? addresses.at(index) : 500);
            },
            [&](int round) {
                QList<QSharedPointer<ProjectElement>> inZone = elements.mid(0, 20);
                if (round % 2)
                    inZone.append(moving);
                live->getProjectZone()->setProjectElements(inZone);
            },
            [&](int) { MultiUpgrader::mayBeSent(project.get()); },
        };

        QElapsedTimer clock;
        clock.start();
        int round = 0;
        while (clock.elapsed() < 2500) {
            actions[action](round);
            // Between the actions the user moves a slider: the preview changes and is sent.
            if (action != 0)
                live->setValue(0, (round * 37) % 512, 1 + round % 250, true);
            ++round;
            shownFrames.insert(shown(*live));
            QCoreApplication::processEvents();
        }
        rig.settle();
        const QList<QByteArray> frames = rig.liveValues();
        rig.stop();

        QVERIFY2(frames.size() >= 5, qPrintable(QString::number(frames.size())));
        int wrong = 0;
        for (const QByteArray& frame : frames)
            wrong += shownFrames.contains(frame) ? 0 : 1;
        QCOMPARE(wrong, 0);
    }

    // A burst of preview changes within the 50 ms goes out as one frame holding the last.
    void tenChangesOneFrame()
    {
        Rig rig;
        QVERIFY(rig.start());
        auto scene = QSharedPointer<ProjectScene>::create();
        DriverCommunicationGUImanager* frontEnd = rig.frontEnd.get();
        connect(scene.data(), &ProjectScene::valueChanged, frontEnd, [frontEnd, scene] {
            emit frontEnd->goToLiveModeScene(scene);
        });
        emit frontEnd->goToLiveModeScene(scene);
        QTRY_COMPARE_WITH_TIMEOUT(rig.liveValues().size(), 1, 30000);
        rig.settle();
        QCOMPARE(rig.liveValues().size(), 1);

        // Ten changes, each read in a turn of its own, reach the session within the 50 ms:
        // its thread is held meanwhile, so they come to it together.
        QSemaphore hold;
        QMetaObject::invokeMethod(rig.session, [&hold] { hold.acquire(); }, Qt::QueuedConnection);
        for (int i = 0; i < 10; ++i) {
            scene->setValue(0, i, 10 + i, true);
            QCoreApplication::processEvents();
        }
        hold.release();
        // The frame goes out on the session's timer, however late its thread gets to it.
        QTRY_VERIFY_WITH_TIMEOUT(rig.liveValues().size() >= 2, 30000);
        rig.settle();
        const QList<QByteArray> frames = rig.liveValues();
        QCOMPARE(frames.size(), 2);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(int(quint8(frames.last().at(i))), 10 + i);
        rig.stop();
    }
};

NV_TEST_MAIN(TestLiveMode)
#include "tst_livemode.moc"
