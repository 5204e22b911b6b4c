// The monitoring window against an emulated controller on 127.0.0.1: each page asks
// for its own values, one request at a time, and shows what the controller reports.

#include "images/projectstruct.h"
#include "controller/monitoring/analoginputpreveiewwidget.h"
#include "controller/monitoring/analogsview.h"
#include "controller/monitoring/digitalinputsview.h"
#include "controller/monitoring/dmxvaluelistmodel.h"
#include "controller/monitoring/dmxvaluelistview.h"
#include "controller/monitoring/drivermonitoringwidget.h"
#include "controller/monitoring/pidcontrollertablemodel.h"
#include "controller/monitoring/pidcontrollerview.h"
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"
#include "link/linkframe.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/projectdelay.h"
#include "model/projectprogram.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "plan/graphicprojectwidget.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "threadedsession.h"
#include "widgets/doublevalueslider.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <atomic>
#include <cstring>

using monitortest::AnswerWaitMs;
using monitortest::ThreadedSession;

namespace {

// A controller that takes the state request and never answers it; it notes when each
// request reached it, on the clock the test starts.
class SilentSession : public Upgrader_NV515
{
public:
    std::atomic<int> asked{0};
    QElapsedTimer clock;
    void monitorStates() override
    {
        QMutexLocker lock(&m_mutex);
        m_askedAt.append(clock.elapsed());
        ++asked;
    }
    QList<qint64> askedAt() const
    {
        QMutexLocker lock(&m_mutex);
        return m_askedAt;
    }

private:
    mutable QMutex m_mutex;
    QList<qint64> m_askedAt;
};

constexpr quint8 kDmxOut = 0x11;
constexpr quint8 kDmxIn = 0x10;
constexpr quint8 kDigital = 0x12;
constexpr quint8 kAnalogIn = 0x28;
constexpr quint8 kAnalogOut = 0x29;
constexpr quint8 kPid = 0x34;
constexpr quint8 kScenes = 0x0E;

// Codes of the monitoring requests the emulator received, in order.
QList<int> monitoringCodes(const ControllerEmulator& emulator)
{
    QList<int> codes;
    for (const QByteArray& frame : emulator.received())
        codes.append(LinkFrame::code(frame));
    return codes;
}

void showPage(DriverMonitoringWidget& window, int page)
{
    QTabBar* tabs = window.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    QCOMPARE(tabs->currentIndex(), page);
}

} // namespace

class TestDriverMonitoringWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
    }
    void init() { ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    // Both lines of an NV296, the selector on page 0 only, and the values on the plan.
    void dmxOutOfBothLines()
    {
        ControllerEmulator emulator(ControllerEmulator::NV296);
        QVERIFY(emulator.start());
        QByteArray payload(1028, '\0');
        for (int i = 0; i < 512; ++i) {
            payload[i] = char(i & 0xFF);
            payload[512 + i] = char(255 - (i & 0xFF));
        }
        LinkFrame::put<quint16>(payload, 1024, 512);
        LinkFrame::put<quint16>(payload, 1026, 512);
        emulator.setPayload(kDmxOut, payload);
        auto session = ThreadedSession::login<Upgrader_NV296>(emulator);
        QVERIFY(session);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV296"));

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.setProject(project.get());
        QVERIFY(window.projectStruct());
        QVERIFY(window.tabBar()->isTabEnabled(DriverMonitoringWidget::PreviewIndex));
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.lineSelector()->isVisible());

        // The first answer fills both lines.
        QTRY_COMPARE_WITH_TIMEOUT(window.lineModel(0)->rowCount(), 512, AnswerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.lineModel(1)->rowCount(), 512, AnswerWaitMs);
        QCOMPARE(window.lineModel(1)->values().at(3), 252);
        QCOMPARE(window.dmxOutView()->model(), window.lineModel(0));
        window.lineComboBox()->setCurrentIndex(1);
        QCOMPARE(window.dmxOutView()->model(), window.lineModel(1));

        // The plan preview holds the lines on their universes.
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        const int universe0 = settings->getDmxUniverseIndex(settings->getDriverByNumber(0)->getDmxLine(0));
        const int universe1 = settings->getDmxUniverseIndex(settings->getDriverByNumber(0)->getDmxLine(1));
        QVERIFY(universe0 >= 0 && universe1 >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.previewScene()->getValue(universe0, 200, true), 200, AnswerWaitMs);
        QCOMPARE(window.previewScene()->getValue(universe1, 200, true), 55);
        showPage(window, DriverMonitoringWidget::PreviewIndex);
        QVERIFY(!window.lineSelector()->isVisible());
        QVERIFY(window.previewWidget()->isShowOnly());
        const int before = emulator.receivedCount(kDmxOut);
        QTRY_VERIFY_WITH_TIMEOUT(emulator.receivedCount(kDmxOut) > before, AnswerWaitMs); // the plan page asks for DMX out too
        showPage(window, DriverMonitoringWidget::DMXOutIndex);
        QVERIFY(window.lineSelector()->isVisible());
    }

    // DMX in, the inputs and the analog page, each polling only its own request.
    void otherPages()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        QByteArray dmxIn(515, '\0');
        dmxIn[0] = 7;
        dmxIn[1] = char(200);
        LinkFrame::put<quint16>(dmxIn, 512, 2);
        dmxIn[514] = 1;
        emulator.setPayload(kDmxIn, dmxIn);
        QByteArray digital(16 + 256, '\0');
        digital[0] = 1;
        digital[16 + 5] = 1;
        emulator.setPayload(kDigital, digital);
        const uchar analog[] = {10, 11, 12, 13, 20, 21, 22, 23};
        emulator.setPayload(kAnalogIn, QByteArray(reinterpret_cast<const char*>(analog), 8) + QByteArray(64, '\0'));
        emulator.setPayload(kAnalogOut, QByteArray::fromHex("7fff"));
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.lineSelector()->isVisible()); // one line on an NV515
        QVERIFY(!window.tabBar()->isTabEnabled(DriverMonitoringWidget::PreviewIndex)); // no project

        showPage(window, DriverMonitoringWidget::DMXInIndex);
        QTRY_COMPARE_WITH_TIMEOUT(window.dmxInModel()->values(), QList<int>({7, 200}), AnswerWaitMs);

        showPage(window, DriverMonitoringWidget::InputsIndex);
        QTRY_COMPARE_WITH_TIMEOUT(window.internalInputsView()->values().size(), 16, AnswerWaitMs);
        QVERIFY(window.internalInputsView()->values().at(0));
        QTRY_COMPARE_WITH_TIMEOUT(window.externalInputsView()->values().size(), 256, AnswerWaitMs);
        QVERIFY(window.externalInputsView()->values().at(5));
        QVERIFY(window.externalInputsView()->isVisible());

        // The analog page asks out, in, out, ... starting with the outputs.
        QTest::mouseClick(window.pauseButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isPolling(), AnswerWaitMs);
        session->flush();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isWaiting(), AnswerWaitMs);
        emulator.clearReceived();
        showPage(window, DriverMonitoringWidget::AnalogIndex);
        QTest::mouseClick(window.pauseButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(emulator.received().size() >= 4, AnswerWaitMs);
        const QList<int> codes = monitoringCodes(emulator).mid(0, 4);
        QCOMPARE(codes, QList<int>({kAnalogOut, kAnalogIn, kAnalogOut, kAnalogIn}));
        QTRY_COMPARE_WITH_TIMEOUT(window.analogOutputsView()->valueSliders().size(), 2, AnswerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.analogInputsView()->previews().size(), 4, AnswerWaitMs);
        QCOMPARE(window.analogInputsView()->previews().at(1)->slider()->value1(), 11);
        QCOMPARE(window.analogInputsView()->previews().at(1)->slider()->value2(), 21);
    }

    // An NV517 has no analog page, no PID page and no external inputs; an NV296 slave
    // shows outputs and the shortened report only.
    void pagesPerDeviceType_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<bool>("external");
        QTest::addColumn<int>("openPage");
        QTest::newRow("NV517") << int(ControllerEmulator::NV517) << 1 << 5 << QList<int>{4, 6} << false << 5;
        QTest::newRow("NV517 plus, page kept") << int(ControllerEmulator::NV517) << 6 << 4 << QList<int>{4, 6} << false << 4;
        QTest::newRow("NV296 slave") << int(ControllerEmulator::NV296) << 3 << 3 << QList<int>{2, 3, 4, 6} << false << 0;
        QTest::newRow("NV515") << int(ControllerEmulator::NV515) << 0 << 6 << QList<int>{} << true << 6;
    }
    void pagesPerDeviceType()
    {
        QFETCH(int, model);
        QFETCH(int, deviceType);
        QFETCH(int, startPage);
        QFETCH(QList<int>, disabled);
        QFETCH(bool, external);
        QFETCH(int, openPage);
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        emulator.setDeviceType(quint16(deviceType));
        emulator.setFirmwareText("99.0.0.1"); // compatible with every variant
        QVERIFY(emulator.start());
        std::unique_ptr<ThreadedSession> session;
        if (model == ControllerEmulator::NV517)
            session = ThreadedSession::login<Upgrader_NV517>(emulator);
        else if (model == ControllerEmulator::NV296)
            session = ThreadedSession::login<Upgrader_NV296_S>(emulator);
        else
            session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        QCOMPARE(int(session->get()->getDeviceType()), deviceType);

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.tabBar()->setCurrentIndex(startPage);
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int page : {2, 3, 4, 6})
            QCOMPARE(window.tabBar()->isTabEnabled(page), !disabled.contains(page));
        QCOMPARE(!window.externalInputsView()->isHidden(), external);
        QCOMPARE(window.tabBar()->currentIndex(), openPage);
        QCOMPARE(window.isSlaveView(), deviceType == 3);
    }

    void statusReport_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<bool>("slave");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare statuses") << false << false
                                       << "Scene: 2\nProgram: 1, Step: 4\nSequence: 0, Step: 1, Remaining time: "
                                          "00:00:01.500\nDelay: 1\nShow: 0 1d 00:00:05.000/00:00:02.000\nShow: 1\n"
                                          "Statuses:\nS1 S5 \n";
        // %1 to %4: the names the image gives scene 2, program 1, sequence 0 and delay 1.
        QTest::newRow("names from the image")
            << true << false
            << "Scene: 2 (%1)\nProgram: 1 (%2), Step: 4\nSequence: 0 (%3), Step: 1, Remaining "
               "time: 00:00:01.500\nDelay: 1 (%4)\nShow: 0 1d 00:00:05.000/00:00:02.000\nShow: 1\n"
               "Statuses:\nStatus 1\nStatus 5\n\nRecording show: 3";
        QTest::newRow("slave stops after the shows")
            << false << true << "Scene: 2\nProgram: 1, Step: 4\nShow: 0 1d 00:00:05.000/00:00:02.000\nShow: 1\n";
    }
    void statusReport()
    {
        QFETCH(bool, withProject);
        QFETCH(bool, slave);
        QFETCH(QString, expected);
        ControllerEmulator emulator(slave ? ControllerEmulator::NV296 : ControllerEmulator::NV515);
        if (slave)
            emulator.setDeviceType(3);
        QVERIFY(emulator.start());
        auto session = slave ? ThreadedSession::login<Upgrader_NV296_S>(emulator)
                             : ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        ProjectFixture::Options options;
        options.statuses = 6;
        std::unique_ptr<Project> project = ProjectFixture::build(options);

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        if (withProject)
            window.setProject(project.get());
        if (slave) {
            window.showWidget();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QCOMPARE(window.isSlaveView(), slave);

        Upgrader::DriverStatusInfo info;
        info.activeScenes = {2};
        info.runningPrograms = {{1, 3}};
        info.runningSequences = {{0, 0}};
        info.sequenceTimes = {QTime(0, 0, 1, 500)};
        info.runningDelays = {1};
        info.delayTimes = {QTime()};
        Upgrader::DriverStatusInfo::MovieInfo running;
        running.show = 0;
        running.lengthDays = 1;
        running.length = QTime(0, 0, 5);
        running.position = QTime(0, 0, 2);
        Upgrader::DriverStatusInfo::MovieInfo notStarted;
        notStarted.show = 1;
        notStarted.position = QTime(0, 0, 2); // a first count of 0: no times
        info.runningShows = {running, notStarted};
        info.activeStatuses = {0, 4};
        info.recordedShow = 3;
        if (withProject) {
            ProjectStruct* image = window.projectStruct();
            QVERIFY(image);
            QVERIFY(image->getSceneFromIndex(2) && image->getProgramFromIndex(1) && image->getSequenceFromIndex(0)
                    && image->getDelayFromIndex(1));
            QVERIFY(!image->getMovieFromIndex(0)); // the fixture has no shows
            expected = expected.arg(image->getSceneFromIndex(2)->getName(), image->getProgramFromIndex(1)->getName(),
                                    image->getSequenceFromIndex(0)->getName(), image->getDelayFromIndex(1)->getName());
        }
        QCOMPARE(window.statusReport(info), expected);
    }

    // The report of the emulator's answer reaches the status page.
    void statusPageShowsTheAnswer()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        emulator.setPayload(kScenes, QByteArray::fromHex("02000000" "0300" "0700"));
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::StatuesIndex);
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.statusText()->toPlainText().startsWith(QStringLiteral("Scene: 3\nScene: 7\n")), AnswerWaitMs);
    }

    void clockWithSunTimes()
    {
        ProjectFixture::Options options;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        settings->setSunriseOffset(10);
        settings->setSunsetOffset(-20);
        const SystemSettings::SunTimesTable sun = settings->getLocalSunTimes(2023);
        QCOMPARE(sun.size(), 366);

        DriverMonitoringWidget window;
        QCOMPARE(window.clockLabel()->text(), QStringLiteral("Not connected"));
        window.setProject(project.get());
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2023, 3, 1), QTime(8, 9, 10))));
        const QString expected = QStringLiteral("Driver time:\n2023-03-01\n08:09:10\n%1\nSunrise: %2\nSunset: %3")
                                     .arg(Upgrader::dayOfWeekToText(3),
                                          sun.at(60).first.addSecs(600).toString(QStringLiteral("hh:mm")),
                                          sun.at(60).second.addSecs(-1200).toString(QStringLiteral("hh:mm")));
        QCOMPARE(window.clockLabel()->text(), expected);
        // 29 February has its own entry in a leap year.
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2024, 2, 29), QTime(1, 0))));
        QVERIFY(window.clockLabel()->text().endsWith(
            settings->getLocalSunTimes(2024).at(59).second.addSecs(-1200).toString(QStringLiteral("hh:mm"))));
        // A time the controller's reply did not hold: shown as unknown, no sun times.
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime()));
        QCOMPARE(window.clockLabel()->text(), QStringLiteral("Driver time:\nunknown"));
        QMetaObject::invokeMethod(&window, "notConnected");
        QCOMPARE(window.clockLabel()->text(), QStringLiteral("Not connected"));
        window.setProject(nullptr);
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2023, 3, 1), QTime(8, 9, 10))));
        QVERIFY(!window.clockLabel()->text().contains(QStringLiteral("Sunrise")));
    }

    void pidCardsFromTheController()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        QByteArray payload(208, '\0');
        const uchar record[] = {
            1,                      // transmission
            50,                     // setpoint
            60,                     // output value
            70,                     // input value
            0xF6, 0xFF,             // error -10
            0, 0,                   // reserved
            0x00, 0x00, 0x20, 0x40, // integral 2.5f
        };
        std::memcpy(payload.data() + 12 * 15, record, 12); // loop 16
        payload[192 + 15] = 1;
        emulator.setPayload(kPid, payload);
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::ControllersIndex);
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAbstractItemModel* model = window.pidView()->table()->model();
        QTRY_VERIFY_WITH_TIMEOUT(model->index(7, 1).data(PIDControllerTableModel::ControllerRole).value<PidControllerInfo>().active, AnswerWaitMs);
        const PidControllerInfo info = model->index(7, 1).data(PIDControllerTableModel::ControllerRole).value<PidControllerInfo>();
        QCOMPARE(int(info.input), 70);
        QCOMPARE(int(info.error), -10);
        QCOMPARE(info.integral, 2.5f);
        QCOMPARE(model->flags(model->index(7, 1)), Qt::ItemIsEnabled);
        QCOMPARE(model->flags(model->index(0, 0)), Qt::ItemFlags());
    }

    // A 50 ms period and replies 200 ms late: the next request leaves only after the
    // answer, so nothing piles up in the session.
    void oneRequestAtATime()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        ControllerEmulator::Fault slow;
        slow.code = kScenes;
        slow.kind = ControllerEmulator::SlowReply;
        slow.param = 200;
        emulator.addFault(slow);

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::StatuesIndex);
        QCOMPARE(window.refreshSpinBox()->value(), 50);
        int answers = 0; // counted on this thread, as the window sees them
        connect(session->get(), &Upgrader::monitoredDriverStatusInfo, &window, [&answers] { ++answers; });
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(answers >= 4, AnswerWaitMs);
        window.hide();
        const int sentAtHide = emulator.receivedCount(kScenes);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isWaiting(), AnswerWaitMs);
        session->flush();
        // At most the request in flight at the hide was still to come; no backlog.
        QVERIFY(emulator.receivedCount(kScenes) <= sentAtHide + 1);
        QTRY_COMPARE_WITH_TIMEOUT(answers, emulator.receivedCount(kScenes), AnswerWaitMs);
    }

    // No answer: the next request waits for the response timeout.
    void silentControllerWaitsForTheTimeout()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<SilentSession>(emulator);
        QVERIFY(session);
        auto* silent = static_cast<SilentSession*>(session->get());

        DriverMonitoringWidget window;
        QCOMPARE(window.responseTimeout(), 10000);
        window.setResponseTimeout(1500);
        window.setUpgrader(silent);
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::StatuesIndex);
        silent->clock.start();
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(silent->asked.load() >= 2, AnswerWaitMs);
        // Each request leaves only after the one before it timed out, however late this
        // thread gets to look. The response timer is a coarse timer, which may fire up to
        // 5 % early.
        const QList<qint64> askedAt = silent->askedAt();
        for (int i = 1; i < askedAt.size(); ++i)
            QVERIFY2(askedAt.at(i) >= i * 1500 * 95 / 100,
                     qPrintable(QStringLiteral("request %1 after %2 ms").arg(i + 1).arg(askedAt.at(i))));
        QTRY_VERIFY_WITH_TIMEOUT(window.isWaiting(), AnswerWaitMs);
    }

    void pauseAndResume()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::StatuesIndex);
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(emulator.receivedCount(kScenes) >= 2, AnswerWaitMs);

        QTest::mouseClick(window.pauseButton(), Qt::LeftButton);
        QCOMPARE(window.pauseButton()->text(), QStringLiteral("Resume"));
        QVERIFY(window.isPaused());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isWaiting(), AnswerWaitMs);
        session->flush();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isPolling(), AnswerWaitMs); // the cycle ended at its next step
        session->flush();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isWaiting(), AnswerWaitMs);
        const int paused = emulator.receivedCount(kScenes);

        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&window, &change);
        QCOMPARE(window.pauseButton()->text(), QStringLiteral("Resume"));

        window.refreshSpinBox()->setValue(10000); // only the immediate step within the test
        QTest::mouseClick(window.pauseButton(), Qt::LeftButton);
        QCOMPARE(window.pauseButton()->text(), QStringLiteral("Pause"));
        QTRY_COMPARE_WITH_TIMEOUT(emulator.receivedCount(kScenes), paused + 1, AnswerWaitMs);
    }

    void logoffHidesTheWindow()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        session->logoff();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), AnswerWaitMs);
    }

    // Another session takes over: the old one no longer reaches the window.
    void anotherSessionReplacesTheLinks()
    {
        ControllerEmulator one(ControllerEmulator::NV515);
        ControllerEmulator other(ControllerEmulator::NV515);
        QVERIFY(one.start() && other.start());
        auto first = ThreadedSession::login<Upgrader_NV515>(one);
        auto second = ThreadedSession::login<Upgrader_NV515>(other);
        QVERIFY(first && second);
        DriverMonitoringWidget window;
        window.setUpgrader(first->get());
        window.setUpgrader(second->get());
        emit first->get()->monitoredControllersValues({});
        QCoreApplication::processEvents();
        QCOMPARE(window.pidView()->table()->model()->rowCount(), 8);
    }

    // The image reads the project: it goes with the project, and so does the plan.
    void destroyedProjectIsDropped()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.setProject(project.get());
        QVERIFY(window.projectStruct());
        QCOMPARE(window.previewWidget()->getProject(), project.get());
        project.reset();
        QVERIFY(!window.project());
        QVERIFY(!window.projectStruct());
        QVERIFY(!window.previewWidget()->getProject());
        QVERIFY(!window.tabBar()->isTabEnabled(DriverMonitoringWidget::PreviewIndex));
        Upgrader::DriverStatusInfo info;
        info.activeScenes = {0};
        QCOMPARE(window.statusReport(info), QStringLiteral("Scene: 0\n"));
    }

    // Too old firmware: the window stays closed and the update method is asked.
    void outdatedFirmwareOffersTheUpdate()
    {
        QTemporaryDir install;
        const QString oldInstall = AppPaths::installationDir();
        AppPaths::setInstallationDir(install.path());
        QVERIFY(QDir().mkpath(install.path() + QStringLiteral("/firmware")));
        QFile file(install.path() + QStringLiteral("/firmware/Nv515_2.3.0.4.upg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        ControllerEmulator emulator(ControllerEmulator::NV515);
        emulator.setFirmwareText("2.3.0.1");
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        QCOMPARE(int(session->get()->isUpgradeRequired()), int(Upgrader::OutdatedFirmware));
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        QSignalSpy upgrade(&window, &DriverMonitoringWidget::upgradeFirmware);
        nvtest::whenModalShown([](QWidget* dialog) {
            QVERIFY(qobject_cast<UpgradeOutdatedFirmwareFileDialog*>(dialog));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("autoUpdateButton")), Qt::LeftButton);
        });
        window.showWidget();
        QVERIFY(nvtest::modalHandled());
        QVERIFY(!window.isVisible());
        QCOMPARE(upgrade.count(), 1);
        QCOMPARE(upgrade.at(0).at(0).toString(), file.fileName());
        QCOMPARE(upgrade.at(0).at(1).toBool(), false);

        // Cancelled: nothing more.
        nvtest::whenModalShown([](QWidget* dialog) { dialog->close(); });
        window.showWidget();
        QCOMPARE(upgrade.count(), 1);
        AppPaths::setInstallationDir(oldInstall);
    }

    void newerFirmwareWarnsAndStaysClosed()
    {
        auto* prompts = ScriptedPrompts::install();
        ControllerEmulator emulator(ControllerEmulator::NV515);
        emulator.setFirmwareText("2.4.0.0");
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.showWidget();
        QVERIFY(!window.isVisible());
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.at(0).title, QStringLiteral("Warning"));
        QCOMPARE(prompts->asked.at(0).text, Upgrader::updateApplicationText);
    }
};

NV_TEST_MAIN(TestDriverMonitoringWidget)
#include "tst_drivermonitoringwidget.moc"
