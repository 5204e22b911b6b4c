// The status bar's colours, labels and indicators for each connection, live-mode and
// simulation state, and its property signals.

#include "app/colorlabelstyle.h"
#include "app/mainstatusbar.h"
#include "support/testenv.h"
#include "widgets/colorimagepreview.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Each test builds a fresh MainStatusBar, drives it through its setters and reads the result from
// child widgets looked up by object name, from grabbed pixels or from signal spies. The table in
// states_data crosses connection, live mode and simulation, and states applies one row at a time.
// The other tests cover what a single state cannot show: a driver name kept across logins, setters
// that stay silent when nothing changes, and wording that survives a language change. Expected
// colours come from the NvStyle palette, so they follow a change of palette.
class TestMainStatusBar : public QObject
{
    Q_OBJECT

    static QLabel* label(MainStatusBar& bar, const char* name) { return bar.findChild<QLabel*>(QLatin1String(name)); }
    // The name must be the object name the bar gives its child, as findChild returns null when
    // neither name nor type fits.
    static ColorImagePreview* icon(MainStatusBar& bar, const char* name)
    {
        return bar.findChild<ColorImagePreview*>(QLatin1String(name));
    }

private slots:
    void states_data()
    {
        // Every row below must stream its values in this column order and with these types, and
        // QFETCH in states() uses the same names.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("simulation");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("labelColor");
        QTest::addColumn<QString>("connectionText");

        const NvStyle* style = NvStyle::getInstance();
        const QColor plain = style->auxColor(12);
        // This colour is also the background of a bar without a connection, so live labels can use
        // it only when connected.
        const QColor live = style->mainColor(0);
        for (int simulation : {int(DriverSimulator::SimulationRunning), int(DriverSimulator::SimulationPaused),
                               int(DriverSimulator::SimulationStopped)}) {
            // The number keeps the row names distinct: three simulation values times four
            // combinations give twelve rows.
            const QByteArray s = QByteArray::number(simulation);
            QTest::newRow("disconnected, sim " + s)
                << false << false << simulation << style->mainColor(0) << plain << "Disconnected";
            // Live mode recolours the labels, but the background stays that of no connection:
            // the live colour would not show on it, so the labels keep one that reads there
            // (an invalid colour below).
            QTest::newRow("disconnected live, sim " + s)
                << false << true << simulation << style->mainColor(0) << QColor() << "Disconnected";
            QTest::newRow("connected, sim " + s)
                << true << false << simulation << style->mainColor(1) << plain << "Connected with:";
            QTest::newRow("connected live, sim " + s)
                << true << true << simulation << style->auxColor(3) << live << "Connected with:";
        }
    }

    void states()
    {
        QFETCH(bool, connected);
        QFETCH(bool, live);
        QFETCH(int, simulation);
        QFETCH(QColor, background);
        QFETCH(QColor, labelColor);
        QFETCH(QString, connectionText);

        // A new bar per row, so no state carries over from the row before.
        MainStatusBar bar;
        bar.resize(600, 24);
        bar.show();
        // isVisible() is true only when the parents are shown too, so the visibility checks below
        // need the bar on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Given in every row, even the disconnected ones, which must still show an empty name
        // label.
        bar.setDriverName(QStringLiteral("Hall"));
        bar.setConnectedToDriver(connected);
        bar.setLiveMode(live);
        bar.setSimulationStatus(DriverSimulator::SimulationStatus(simulation));

        // Sampled at the left end, where no label covers the background.
        const QImage image = bar.grab().toImage();
        // The height is taken from the image, because a grab is measured in device pixels: an
        // image 24 high is sampled at (3, 12).
        QCOMPARE(QColor(image.pixel(3, image.height() / 2)), background);

        QCOMPARE(label(bar, "connectionLabel")->text(), connectionText);
        QCOMPARE(label(bar, "driverNameLabel")->isVisible(), connected);
        QCOMPARE(label(bar, "driverNameLabel")->text(), connected ? QStringLiteral("Hall") : QString());
        QCOMPARE(label(bar, "driverNameLabel")->font().weight(), 75);
        QCOMPARE(label(bar, "liveModeLabel")->isVisible(), live);
        QCOMPARE(icon(bar, "liveModeIcon")->isVisible(), live);
        // Paused counts as simulating: only the stopped state hides the label and its icon.
        const bool simulating = simulation != DriverSimulator::SimulationStopped;
        QCOMPARE(label(bar, "simulationLabel")->isVisible(), simulating);
        QCOMPARE(icon(bar, "simulationIcon")->isVisible(), simulating);
        // The text colour is read from the label's own style. The cast gives null for any other
        // style class, and the check after it ends the test before the pointer is used.
        auto* style = qobject_cast<ColorLabelStyle*>(label(bar, "connectionLabel")->style());
        QVERIFY(style);
        // Rows with an invalid colour skip the exact match and depend on the contrast check alone.
        if (labelColor.isValid())
            QCOMPARE(style->color(), labelColor);
        QVERIFY2(WidgetUtils::contrastRatio(style->color(), background) >= 4.5, qPrintable(style->color().name()));
        // Compared with the label's actual colour, so it also holds in rows that expect no exact
        // one.
        QCOMPARE(icon(bar, "liveModeIcon")->color(), style->color());
        // Checked in all rows: the icons have their images even while hidden.
        QVERIFY(!icon(bar, "liveModeIcon")->image().isNull());
        QVERIFY(!icon(bar, "simulationIcon")->image().isNull());
    }

    void messageColour()
    {
        MainStatusBar bar;
        bar.resize(400, 24);
        bar.showMessage(QStringLiteral("x: 1.00 m"));
        QCOMPARE(bar.messageColor(), NvStyle::getInstance()->auxColor(12));
        // Both setters are needed, since without a connection the live colour would equal the
        // background.
        bar.setConnectedToDriver(true);
        bar.setLiveMode(true);
        QCOMPARE(bar.messageColor(), NvStyle::getInstance()->mainColor(0));
    }

    void nameSetBeforeLoginShowsAtLogin()
    {
        MainStatusBar bar;
        bar.show();
        bar.setDriverName(QStringLiteral("Stage left"));
        // The name is stored at once but reaches the label only with the connection.
        QVERIFY(label(bar, "driverNameLabel")->text().isEmpty());
        bar.setConnectedToDriver(true);
        QCOMPARE(label(bar, "driverNameLabel")->text(), QStringLiteral("Stage left"));
        bar.setDriverName(QStringLiteral("Stage right"));
        QCOMPARE(label(bar, "driverNameLabel")->text(), QStringLiteral("Stage right"));
        bar.setConnectedToDriver(false);
        QVERIFY(label(bar, "driverNameLabel")->text().isEmpty());
        // isHidden() reads the label's own flag and does not depend on the bar being exposed.
        QVERIFY(label(bar, "driverNameLabel")->isHidden());
        // Logging out empties the label, not the property, so the name is there for the next
        // login.
        QCOMPARE(bar.driverName(), QStringLiteral("Stage right"));
    }

    void unchangedValuesEmitNothing()
    {
        MainStatusBar bar;
        QSignalSpy connected(&bar, &MainStatusBar::connectedToDriverChanged);
        QSignalSpy live(&bar, &MainStatusBar::liveModeChanged);
        QSignalSpy name(&bar, &MainStatusBar::driverNameChanged);
        QSignalSpy simulation(&bar, &MainStatusBar::simulationStatusChanged);
        // These four values are the defaults of a new bar, so setting them is no change.
        bar.setConnectedToDriver(false);
        bar.setLiveMode(false);
        bar.setDriverName(QString());
        bar.setSimulationStatus(DriverSimulator::SimulationStopped);
        // Counts cannot be negative, so a sum of zero proves each is zero.
        QCOMPARE(connected.count() + live.count() + name.count() + simulation.count(), 0);

        bar.setConnectedToDriver(true);
        bar.setConnectedToDriver(true);
        bar.setLiveMode(true);
        bar.setLiveMode(true);
        bar.setDriverName(QStringLiteral("A"));
        bar.setDriverName(QStringLiteral("A"));
        bar.setSimulationStatus(DriverSimulator::SimulationPaused);
        bar.setSimulationStatus(DriverSimulator::SimulationPaused);
        QCOMPARE(connected.count(), 1);
        // The signal carries the new value as its first argument.
        QCOMPARE(connected.first().first().toBool(), true);
        QCOMPARE(live.count(), 1);
        QCOMPARE(name.count(), 1);
        QCOMPARE(simulation.count(), 1);
    }

    void languageChangeKeepsConnectionWording()
    {
        MainStatusBar bar;
        bar.setConnectedToDriver(true);
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&bar, &change);
        // No translator is installed, so the source texts come back. The connection text must be
        // chosen from the current state again, not reset to "Disconnected".
        QCOMPARE(label(bar, "connectionLabel")->text(), QStringLiteral("Connected with:"));
        QCOMPARE(label(bar, "liveModeLabel")->text(), QStringLiteral("Live mode"));
        QCOMPARE(label(bar, "simulationLabel")->text(), QStringLiteral("Simulation"));
    }
};

NV_TEST_MAIN(TestMainStatusBar)
#include "tst_mainstatusbar.moc"
