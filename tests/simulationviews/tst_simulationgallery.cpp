// Pictures of the simulation: the tab with its control panel, input panels and status
// list during a run of the fixture project, and the input panels one by one.

#include "simulation/simulationtesthelpers.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledsliderspinbox.h"
#include "lists/projecteventcombobox.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "simulation/driversimulator.h"
#include "simulationhost.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// Produces pictures of the simulation for people to look at. One test builds a fixture project,
// starts a run in a host window, operates the control panel and input panels, and saves the window
// twice, without and then with the sliders action triggered. The other sets up four input panels
// on their own and saves them together on one sheet. The checks cover the skin, the window being
// shown and the saving; the content of the pictures is not compared here. The skin has to be
// applied before a widget is pictured, so initTestCase() does it.
class TestSimulationGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(nvtest::applyGallerySkin()); }

    void simulation()
    {
        // The run starts five seconds before noon UTC. The ten seconds advanced below take it to
        // 12:00:05, past the hour. A fixed start keeps times in the picture the same from run to
        // run.
        simtest::SteppedRun run(QDateTime(QDate(2026, 3, 2), QTime(11, 59, 55), Qt::UTC));
        ProjectFixture::Options options;
        options.fixtures = 12;
        // The project is declared before the host, so the host is destroyed first, even if a check
        // ends the test early.
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addShowsAndGroups(*project);
        // The fixture's shows, groups and simulation data are added before the host receives the
        // project.
        ProjectFixture::addSimulation(*project);
        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        DriverSimulatorWidget* panel = host.panel;
        QTest::mouseClick(panel->startButton(), Qt::LeftButton);
        // A click lands in the middle of a widget by default. A check box wider than its text may
        // not react there, so the click goes near the left edge, on the box itself.
        QTest::mouseClick(panel->statusCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QTest::mouseClick(panel->digitalCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QTest::mouseClick(panel->analogCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        // findText() returns -1 for a missing entry, which would clear the selection, so this text
        // must match an event of the fixture.
        panel->eventComboBox()->setCurrentIndex(panel->eventComboBox()->findText(QStringLiteral("Sim sunset")));
        QTest::mouseClick(panel->runEventButton(), Qt::LeftButton);
        // The button stays down through both pictures and is released just before the stop.
        QTest::mousePress(panel->digitalPanel()->buttonOf(1), Qt::LeftButton);
        QTest::keyClick(panel->analogPanel()->sliderOf(1)->slider(), Qt::Key_End);
        run.advance(10000);
        QVERIFY(nvtest::saveGallery(nvtest::grabShown(&host.window), QStringLiteral("simulation")));

        host.tab->slidersActionTriggered();
        run.advance(200);
        QVERIFY(nvtest::saveGallery(nvtest::grabShown(&host.window), QStringLiteral("simulation-sliders")));
        QTest::mouseRelease(panel->digitalPanel()->buttonOf(1), Qt::LeftButton);
        QTest::mouseClick(panel->stopButton(), Qt::LeftButton);
        host.setProject(nullptr);
    }

    void inputPanels()
    {
        QList<QPair<QString, QImage>> pictures;
        auto digital = QSharedPointer<DigitalModule>::create(12, 16);
        DigitalModuleSimulationWidget digitalPanel;
        digitalPanel.setDigitalModule(digital);
        // Shows the bistable box beside the buttons, so that the picture includes them.
        digitalPanel.showBistableCheckBox()->setChecked(true);
        digitalPanel.resize(470, 420);
        pictures.append({QStringLiteral("Digital inputs"), nvtest::grabWindow(&digitalPanel)});

        auto analog = QSharedPointer<AnalogModule>::create(4, 4);
        AnalogModuleSimulationWidget analogPanel(true);
        analogPanel.setAnalogModule(analog);
        // Sets one slider near the middle, 5.02 V, so it stands out from the others at 0.
        analogPanel.sliderOf(2)->setValue(128);
        analogPanel.resize(330, 300);
        pictures.append({QStringLiteral("Analog inputs"), nvtest::grabWindow(&analogPanel)});

        // Addresses are given out of order; the panel sorts them, so the labels read 001, 003,
        // 006, 010, 012.
        auto external = QSharedPointer<AnalogModule>::create(0, 16);
        for (int address : {9, 2, 5, 11, 0})
            external->addInput(address, QSharedPointer<AnalogInputConfig>::create());
        ExternalAnalogModuleSimulationWidget externalPanel(true);
        externalPanel.setAnalogModule(external);
        externalPanel.resize(380, 420);
        pictures.append({QStringLiteral("External analog inputs"), nvtest::grabWindow(&externalPanel)});

        // 100 inputs are enough to split over three tabs: 1-34, 35-68 and 69-100.
        auto dmx = QSharedPointer<DMXModbusModule>::create(100);
        DMXinputSimulationWidget dmxPanel;
        dmxPanel.setDMXmodule(dmx);
        dmxPanel.resize(1000, 600);
        pictures.append({QStringLiteral("DMX input"), nvtest::grabWindow(&dmxPanel)});
        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 2), QStringLiteral("simulation-inputs")));
    }
};

NV_TEST_MAIN(TestSimulationGallery)
#include "tst_simulationgallery.moc"
