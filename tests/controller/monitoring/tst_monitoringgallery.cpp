// Pictures of the monitoring window with an emulated controller's values, for a person
// to look at.

#include "link/linkframe.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/monitoring/logmapselectiondialog.h"
#include "controller/monitoring/digitalinputsview.h"
#include "controller/monitoring/dmxvaluelistview.h"
#include "controller/monitoring/drivermonitoringwidget.h"
#include "controller/monitoring/pidcontrollertablemodel.h"
#include "controller/monitoring/pidcontrollerview.h"
#include "model/project.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "threadedsession.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <cstring>

using monitortest::ThreadedSession;

// Each test sets up its data, waits until the fields it needs are filled, then saves a picture.
// The checks only guard against photographing an empty window; nothing here compares the pictures
// with anything.
class TestMonitoringGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyGallerySkin());
        MetaTypeRegistry::registerAll();
    }

    // Locals are destroyed in reverse order, so the window goes before the project and session
    // whose pointers it was given, and the emulator goes last.
    void monitoringWindow()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QByteArray dmx(514, '\0'); // one line of 512 and its count
        // The ramp wraps at a byte: channel index 36 gets 252, index 37 gets 259 & 0xFF = 3.
        for (int i = 0; i < 512; ++i)
            dmx[i] = char((i * 7) & 0xFF);
        LinkFrame::put<quint16>(dmx, 512, 512);
        emulator.setPayload(0x11, dmx);
        // The loop below sets bytes 0, 3, 6 and so on up to 78, which is 27 ones; the last 192 of
        // the 272 bytes stay zero.
        QByteArray digital(16 + 256, '\0');
        for (int i = 0; i < 16 + 64; i += 3)
            digital[i] = 1;
        emulator.setPayload(0x12, digital);
        emulator.setPayload(0x0E, QByteArray::fromHex("02000000" "0000" "0300"));
        emulator.setPayload(0x0D, QByteArray::fromHex("01000000" "0100" "0200"));
        // Sixteen records of 12 bytes fill 0 to 191, then one byte per loop follows from 192. For
        // loop 15 the record takes bytes 180 to 191 and its single byte is 207, the last one.
        QByteArray pid(208, '\0');
        for (int loop = 0; loop < 16; loop += 5) {
            const uchar record[] = {1, 50, 60, 70, 0xF6, 0xFF, 0, 0, 0x00, 0x00, 0x20, 0x40};
            std::memcpy(pid.data() + 12 * loop, record, 12);
            pid[192 + loop] = 1;
        }
        emulator.setPayload(0x34, pid);
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));

        DriverMonitoringWidget window;
        window.setUpgrader(session->get());
        window.setProject(project.get());
        window.resize(930, 600);
        window.showWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Called by name with a constant moment, so the value passed does not follow the
        // computer's clock. A changed name or signature would show only at run time.
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2026, 6, 21), QTime(12, 0))));

        QTRY_COMPARE(window.tabBar()->currentIndex(), 0);
        // The values arrive through the event loop, so the row count is polled until the 512
        // channels are in.
        QTRY_VERIFY(window.dmxOutView()->model()->rowCount() == 512);
        nvtest::saveShown(&window, QStringLiteral("monitoring-dmxout.png"));

        // show() does nothing on a visible window, so repeating it before each tab makes the step
        // independent of how saveShown() left the window.
        window.show();
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::InputsIndex);
        QTRY_VERIFY(!window.externalInputsView()->values().isEmpty());
        nvtest::saveShown(&window, QStringLiteral("monitoring-inputs.png"));

        window.show();
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::StatuesIndex);
        QTRY_VERIFY(window.statusText()->toPlainText().contains(QStringLiteral("Program: 1")));
        nvtest::saveShown(&window, QStringLiteral("monitoring-status.png"));

        window.show();
        window.tabBar()->setCurrentIndex(DriverMonitoringWidget::ControllersIndex);
        QTRY_VERIFY(window.pidView()->isVisible());
        // value(0) yields a default entry while the list is still empty, so polling before the
        // first answer does not index out of range.
        QTRY_VERIFY(window.pidView()->model()->controllers().value(0).active);
        nvtest::saveShown(&window, QStringLiteral("monitoring-controllers.png"));
        window.hide();
    }

    void adminWindow()
    {
        ControllerEmulator emulator(ControllerEmulator::NV515);
        emulator.setFirmwareText("2.3.0.84 release 12 7", "boot 1.0");
        QVERIFY(emulator.start());
        auto session = ThreadedSession::login<Upgrader_NV515>(emulator);
        QVERIFY(session);

        DriverAdminToolsWidget515 window;
        window.setUpgrader_515_517_296(session->get());
        window.setUpgrader(session->get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMetaObject::invokeMethod(&window, "driverDateTime", Q_ARG(QDateTime, QDateTime(QDate(2026, 6, 21), QTime(12, 0))));
        // The fields are found by object name; findChild() returns null for an unknown name, so
        // these strings must match the form's.
        QTRY_VERIFY(!window.findChild<QLineEdit*>(QStringLiteral("serialNoInfo"))->text().isEmpty());
        QTRY_VERIFY(!window.findChild<QLineEdit*>(QStringLiteral("macEdit"))->text().isEmpty());
        QTRY_VERIFY(!window.findChild<QLineEdit*>(QStringLiteral("rtcCalEdit"))->text().isEmpty());
        QTRY_VERIFY(!window.firmwareEdit()->text().isEmpty());
        QTRY_VERIFY(!window.findChild<QLineEdit*>(QStringLiteral("ntpServerIp"))->text().isEmpty());
        nvtest::saveShown(&window, QStringLiteral("monitoring-admin.png"));
        window.hide();
    }

    void logSelection()
    {
        QByteArray map("LOG_2026_06_20.TXT\r\nLOG_2026_06_21.TXT\r\nEVENTS/ERRORS.TXT\r\n");
        // QBuffer works on the array itself and does not copy it, so the map must outlive the
        // buffer.
        QBuffer buffer(&map);
        LogMapSelectionDialog dialog;
        dialog.setLogMapFile(&buffer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // One row unticked, as a user would leave it.
        auto* third = qobject_cast<QCheckBox*>(dialog.table()->cellWidget(2, 0));
        QVERIFY(third);
        // The key goes to the focused box and toggles it, so the check below also shows that the
        // row started ticked.
        third->setFocus();
        QTest::keyClick(third, Qt::Key_Space);
        QVERIFY(!third->isChecked());
        nvtest::saveShown(&dialog, QStringLiteral("monitoring-logselection.png"));
    }
};

NV_TEST_MAIN(TestMonitoringGallery)
#include "tst_monitoringgallery.moc"
