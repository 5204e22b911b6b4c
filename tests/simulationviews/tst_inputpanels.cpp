// The input panels as a user drives them: the sliders of analog and DMX inputs, the
// buttons of digital inputs, what each sends, and how they follow their modules.

#include "simulation/simulationtesthelpers.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledsliderspinbox.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "simulationviews/analogmodulesimulationwidget.h"
#include "simulationviews/digitalmodulesimulationwidget.h"
#include "simulationviews/dmxinputsimulationwidget.h"
#include "simulationviews/externalanalogmodulesimulationwidget.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

// Binds simulation input panels to hardware modules built in memory, works them with synthetic key
// and mouse events, and compares the arguments of the emitted signals with expected values. The
// usual path is module, panel, show, gesture, then a QSignalSpy that holds what was sent. Tests
// also change a module while a panel is bound to it, to check that the panel rebuilds or follows
// the name. The two enums are declared as metatypes because the spies keep signal arguments as
// QVariant, and value<T>() on those needs the declaration.
Q_DECLARE_METATYPE(ProjectEvent::SourceType)
Q_DECLARE_METATYPE(ProjectEvent::InputState)

namespace {

// Moves a slider to its top as a user would with the keyboard.
void slideInputToTop(LabeledSliderSpinBox* slider)
{
    // The End key takes a QSlider to its maximum, which the tests below see as value 255. Going
    // through the key event instead of setValue() exercises the same path as a user's input.
    QTest::keyClick(slider->slider(), Qt::Key_End);
}

// Both helpers read label 0 of a slider. On analog panels the primary label is the voltage and the
// secondary one the input number; on DMX pages the primary is the number and the secondary is
// empty.
QString primary(LabeledSliderSpinBox* slider) { return slider->primaryLabelAt(0)->text(); }
QString secondary(LabeledSliderSpinBox* slider) { return slider->secondaryLabelAt(0)->text(); }

// Builds a module that has inputs at exactly the given addresses, gaps included. A negative
// pressRepeatMs, the default, leaves press repeat off; zero or more turns it on with that time in
// milliseconds.
QSharedPointer<DigitalModule> digitalModule(const QList<int>& addresses, int pressRepeatMs = -1)
{
    auto module = QSharedPointer<DigitalModule>::create(0, 64);
    module->setName(QStringLiteral("Buttons"));
    for (int address : addresses) {
        // Each address gets its own copy of the default input, so setting the repeat on one does
        // not change the default or another input.
        auto input = QSharedPointer<DigitalInputConfig>::create(*module->getDefaultInput());
        input->setPressRepeat(pressRepeatMs >= 0);
        if (pressRepeatMs >= 0)
            input->setPressRepeatTime(pressRepeatMs);
        module->addInput(address, input);
    }
    return module;
}

using Sent = QList<QPair<int, int>>;  // (input number, On/Off)

// Reduces recorded DigitalInputChanged signals to input number and state, in order of emission.
// Arguments 2 and 3, the source and its number, are left out here and checked separately by the
// caller.
Sent sent(const QSignalSpy& spy)
{
    Sent result;
    for (const QList<QVariant>& args : spy)
        result.append({args.at(0).toInt(), args.at(1).value<ProjectEvent::InputState>()});
    return result;
}

} // namespace

// QtTest runs the private slots as tests, initTestCase() before the others. A slot whose name ends
// in _data fills the rows for the slot of the same name without that ending, which then runs once
// per row.
class TestInputPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record an argument only if its type is known at run time, so both enums
        // are registered before a test creates a spy.
        qRegisterMetaType<ProjectEvent::SourceType>();
        qRegisterMetaType<ProjectEvent::InputState>();
    }

    void analogPanelShowsVoltagesAndSendsIndexes()
    {
        auto module = QSharedPointer<AnalogModule>::create(4, 8);
        AnalogModuleSimulationWidget panel(true);
        // The source and number set here come back as arguments 1 and 2 of the long signal below.
        panel.setSource(ProjectEvent::Driver, 0);
        panel.setAnalogModule(module);
        panel.show();
        auto* grid = panel.findChild<QGridLayout*>();
        for (int i = 0; i < 4; ++i) {
            LabeledSliderSpinBox* slider = panel.sliderOf(i);
            QVERIFY(slider);
            QCOMPARE(primary(slider), QStringLiteral("0.00 V"));
            // The label counts from 1 and is padded to three digits, so index 0 shows 001 and
            // index 3 shows 004.
            QCOMPARE(secondary(slider), QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(slider), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, 0);
            QCOMPARE(column, i);
        }

        // Two signals differ only in the case of their first letter: the long one carries index,
        // source, source number and value, the short one just index and value.
        QSignalSpy full(&panel, &AnalogModuleSimulationWidget::AnalogInputChanged);
        QSignalSpy shortForm(&panel, &AnalogModuleSimulationWidget::analogInputChanged);
        slideInputToTop(panel.sliderOf(2));
        QCOMPARE(primary(panel.sliderOf(2)), QStringLiteral("10.00 V"));
        // One key press may send more than one signal, so the test looks at the last one. The
        // check for an empty list comes first because last() needs an element.
        QVERIFY(!full.isEmpty());
        const QList<QVariant> last = full.last();
        QCOMPARE(last.at(0).toInt(), 2);
        QCOMPARE(last.at(1).value<ProjectEvent::SourceType>(), ProjectEvent::Driver);
        QCOMPARE(last.at(2).toInt(), 0);
        QCOMPARE(last.at(3).toInt(), 255);
        QCOMPARE(shortForm.last(), (QList<QVariant>{2, 255}));
        // The full range of 255 steps stands for 10 V: 128 * 10 / 255 = 5.0196, shown as 5.02.
        QCOMPARE(AnalogModuleSimulationWidget::voltageText(128), QStringLiteral("5.02 V"));

        // More inputs rebuild the panel, its sliders at 0 again, without sending.
        full.clear();
        // The fifth input gets index 4. Sliders are looked up again afterwards, since a pointer
        // fetched before a rebuild may no longer be valid.
        module->addInput();
        QVERIFY(panel.sliderOf(4));
        QCOMPARE(panel.sliderOf(2)->value(), 0);
        QVERIFY(full.isEmpty());
        // Binding null empties the panel: lookups return null and the name is empty.
        panel.setAnalogModule(nullptr);
        QVERIFY(!panel.sliderOf(0));
        QCOMPARE(panel.getModuleName(), QString());
    }

    void externalAnalogPanelSendsAddresses()
    {
        // The module starts without inputs and gets them at addresses 9, 2 and 5, out of order, so
        // that insertion order and address order differ.
        auto module = QSharedPointer<AnalogModule>::create(0, 16);
        for (int address : {9, 2, 5})
            module->addInput(address, QSharedPointer<AnalogInputConfig>::create());
        ExternalAnalogModuleSimulationWidget panel(true);
        panel.setAnalogModule(module);
        panel.show();

        QStringList order;
        for (int k = 0; k < 3; ++k) {
            auto* slider = qobject_cast<LabeledSliderSpinBox*>(panel.grid()->itemAtPosition(0, k)->widget());
            QVERIFY(slider);
            QCOMPARE(slider->minimumHeight(), 150);
            order << secondary(slider);
        }
        // Addresses 2, 5 and 9 are shown plus one, from left to right in ascending order.
        QCOMPARE(order, (QStringList{"003", "006", "010"}));

        QSignalSpy spy(&panel, &ExternalAnalogModuleSimulationWidget::AnalogInputChanged);
        slideInputToTop(panel.sliderOf(9));
        QCOMPARE(primary(panel.sliderOf(9)), QStringLiteral("10.00 V"));
        const QList<QVariant> last = spy.last();
        // The signal carries the address 9, not the slider's place in the row, which is 2.
        QCOMPARE(last.at(0).toInt(), 9);
        // setSource() was not called on this panel, so Keyboard and 0 are its defaults.
        QCOMPARE(last.at(1).value<ProjectEvent::SourceType>(), ProjectEvent::Keyboard);
        QCOMPARE(last.at(2).toInt(), 0);
        QCOMPARE(last.at(3).toInt(), 255);

        // A new address rebuilds the panel in address order.
        module->setInputAddress(module->getInputAtAddress(9), 0);
        // The input that moved from 9 to 0 is now found under its new address only, and takes the
        // first cell with label 001.
        QVERIFY(panel.sliderOf(0));
        QVERIFY(!panel.sliderOf(9));
        auto* first = qobject_cast<LabeledSliderSpinBox*>(panel.grid()->itemAtPosition(0, 0)->widget());
        QCOMPARE(secondary(first), QStringLiteral("001"));
    }

    void digitalButtonsStandFourByFour()
    {
        QList<int> addresses;
        for (int a = 0; a < 16; ++a)
            addresses << a;
        DigitalModuleSimulationWidget panel;
        panel.setDigitalModule(digitalModule(addresses));
        panel.show();
        for (int i = 0; i < 16; ++i) {
            QPushButton* button = panel.buttonOf(i);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::number(i + 1));
            // Buttons fill rows of four: input 6 stands in row 1, column 2, with the text 7. The
            // cell holds a container around the button, hence the ancestor test instead of a
            // direct comparison.
            QLayoutItem* cell = panel.grid()->itemAtPosition(i / 4, i % 4);
            QVERIFY(cell && cell->widget()->isAncestorOf(button));
            QCOMPARE(panel.bistableCheckBoxOf(button)->text(), QStringLiteral("%1 bistable").arg(i + 1));
            QVERIFY(!panel.bistableCheckBoxOf(button)->isVisible());
        }
        // With sixteen buttons in rows 0 to 3, the check box that reveals the bistable boxes comes
        // in row 4. The cast is there because QCOMPARE needs both sides to have the same type.
        QCOMPARE(panel.grid()->itemAtPosition(4, 0)->widget(), static_cast<QWidget*>(panel.showBistableCheckBox()));
        QTest::mouseClick(panel.showBistableCheckBox(), Qt::LeftButton);
        for (int i = 0; i < 16; ++i)
            QVERIFY(panel.bistableCheckBoxOf(panel.buttonOf(i))->isVisible());
    }

    void digitalButtonSequences_data()
    {
        QTest::addColumn<bool>("bistable");
        QTest::addColumn<int>("pressRepeatMs");
        QTest::addColumn<QString>("gestures");  // p press, r release, t one press repeat time
        QTest::addColumn<Sent>("expected");
        const int on = ProjectEvent::On;
        const int off = ProjectEvent::Off;
        QTest::newRow("momentary") << false << -1 << "prt" << Sent{{7, on}, {7, off}};
        // Press sends On, two repeat times send On twice, release sends Off. The last t sends
        // nothing, which shows that the repeat ended with the release.
        QTest::newRow("momentary, held with repeat") << false << 250 << "pttr t" << Sent{{7, on}, {7, on}, {7, on}, {7, off}};
        QTest::newRow("bistable") << true << -1 << "prpr" << Sent{{7, on}, {7, off}};
        // A bistable button stays on after the first release, so the repeats arrive with the mouse
        // up; the second click sends Off and ends them.
        QTest::newRow("bistable on with repeat") << true << 250 << "prttpr t" << Sent{{7, on}, {7, on}, {7, on}, {7, off}};
    }

    void digitalButtonSequences()
    {
        QFETCH(bool, bistable);
        QFETCH(int, pressRepeatMs);
        QFETCH(QString, gestures);
        QFETCH(Sent, expected);
        // Repeats become due as run.advance() moves time on. The run is declared before the panel
        // and so is destroyed after it.
        simtest::SteppedRun run;
        // Addresses with a gap: the button of address 7 sends 7, not its place in the list.
        DigitalModuleSimulationWidget panel;
        panel.setSource(ProjectEvent::Driver, 1);
        panel.setDigitalModule(digitalModule({2, 7}, pressRepeatMs));
        panel.show();
        QPushButton* button = panel.buttonOf(7);
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("8"));
        if (bistable) {
            // The button's own bistable box is hidden until this general box is ticked, so the
            // order of the two clicks matters.
            QTest::mouseClick(panel.showBistableCheckBox(), Qt::LeftButton);
            QTest::mouseClick(panel.bistableCheckBoxOf(button), Qt::LeftButton);
            QVERIFY(button->isCheckable());
        }
        // The spy starts after the setup clicks, so the list holds just what the gestures send.
        QSignalSpy spy(&panel, &DigitalModuleSimulationWidget::DigitalInputChanged);
        // Characters other than p, r and t, such as the space in "pttr t", do nothing. Without a
        // repeat time, t still advances 250 ms, to show that no signal comes.
        for (QChar gesture : gestures) {
            if (gesture == QLatin1Char('p'))
                QTest::mousePress(button, Qt::LeftButton);
            else if (gesture == QLatin1Char('r'))
                QTest::mouseRelease(button, Qt::LeftButton);
            else if (gesture == QLatin1Char('t'))
                run.advance(pressRepeatMs > 0 ? pressRepeatMs : 250);
        }
        // The whole list is compared, so an extra signal fails the test as much as a missing one.
        QCOMPARE(sent(spy), expected);
        for (const QList<QVariant>& args : spy) {
            QCOMPARE(args.at(2).value<ProjectEvent::SourceType>(), ProjectEvent::Driver);
            QCOMPARE(args.at(3).toInt(), 1);
        }
    }

    void digitalRebuildStopsHeldButtons()
    {
        simtest::SteppedRun run;
        // With a repeat of 100 ms, the 500 ms advanced below would bring several more On signals
        // if the held button's timer outlived the rebuild.
        QSharedPointer<DigitalModule> module = digitalModule({0, 1}, 100);
        DigitalModuleSimulationWidget panel;
        panel.setDigitalModule(module);
        panel.show();
        QSignalSpy spy(&panel, &DigitalModuleSimulationWidget::DigitalInputChanged);
        QPushButton* held = panel.buttonOf(1);
        QTest::mousePress(held, Qt::LeftButton);
        // Adding an input rebuilds the buttons while one is down. The pointer held is not used
        // after this.
        module->addInput();
        QVERIFY(panel.buttonOf(2));
        run.advance(500);
        QCOMPARE(spy.count(), 1);  // the press only: no repeat, no Off
        panel.setDigitalModule(nullptr);
        QVERIFY(!panel.buttonOf(0));
        // isVisibleTo() asks whether the box would show along with the panel, so the answer does
        // not depend on the panel's own state.
        QVERIFY(panel.showBistableCheckBox()->isVisibleTo(&panel));
    }

    void dmxInputsSplitOverTabs_data()
    {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("48") << 48 << QStringList{"1-48"};
        QTest::newRow("49") << 49 << QStringList{"1-25", "26-49"};
        // The titles fit at most 48 inputs a tab, shared evenly: 100 inputs need three tabs, 100 /
        // 3 rounds up to 34, and the last tab takes the remaining 32.
        QTest::newRow("100") << 100 << QStringList{"1-34", "35-68", "69-100"};
        QStringList eleven;
        // 512 inputs need eleven tabs of 47. The last one starts at 47 * 10 + 1 = 471 and would
        // end at 517, so qMin caps it at 512.
        for (int j = 0; j < 11; ++j)
            eleven << QStringLiteral("%1-%2").arg(47 * j + 1).arg(qMin(512, 47 * j + 47));
        QTest::newRow("512") << 512 << eleven;
    }

    void dmxInputsSplitOverTabs()
    {
        QFETCH(int, inputs);
        QFETCH(QStringList, titles);
        auto module = QSharedPointer<DMXModbusModule>::create(inputs);
        DMXinputSimulationWidget panel;
        panel.setDMXmodule(module);
        panel.show();
        QStringList shown;
        for (int j = 0; j < panel.tabWidget()->count(); ++j)
            shown << panel.tabWidget()->tabText(j);
        QCOMPARE(shown, titles);
        QCOMPARE(titles.last().section(QLatin1Char('-'), 1).toInt(), inputs);

        // The last page's first slider is the input its title starts with.
        const int lastPage = titles.size() - 1;
        // Titles count from 1 and sliders from 0: "69-100" gives 68 as the first index.
        const int first = titles.last().section(QLatin1Char('-'), 0, 0).toInt() - 1;
        AnalogModuleSimulationWidget* page = panel.page(lastPage);
        // Pages look sliders up by the index within the whole module, so the input just before
        // this page's first is not found here. For a single tab that index is -1, which gives null
        // too.
        QVERIFY(page->sliderOf(first));
        QVERIFY(!page->sliderOf(first - 1));
        QCOMPARE(primary(page->sliderOf(first)), QString::number(first + 1));
        QVERIFY(secondary(page->sliderOf(first)).isEmpty());
        panel.tabWidget()->setCurrentIndex(lastPage);
        QSignalSpy spy(&panel, &DMXinputSimulationWidget::dmxInputChanged);
        slideInputToTop(page->sliderOf(first));
        // The panel passes on the index within the module, for example 68, not the place on the
        // page.
        QCOMPARE(spy.last(), (QList<QVariant>{first, 255}));
    }

    void dmxCountChangeWhileHiddenBuildsAtShow()
    {
        auto module = QSharedPointer<DMXModbusModule>::create(0);
        DMXinputSimulationWidget panel;
        panel.setDMXmodule(module);
        QCOMPARE(panel.tabWidget()->count(), 0);
        // While the panel is hidden, a new count only marks a rebuild as pending; the tabs stay as
        // they were.
        module->setInputsCount(49);
        QCOMPARE(panel.tabWidget()->count(), 0);
        QVERIFY(panel.isRebuildPending());
        panel.show();
        // The count is read without running the event loop, so the tabs must be built within
        // show() itself.
        QCOMPARE(panel.tabWidget()->count(), 2);
        QVERIFY(!panel.isRebuildPending());
        // Shown, a change rebuilds at once.
        module->setInputsCount(100);
        QCOMPARE(panel.tabWidget()->count(), 3);
    }

    void panelsFollowTheModuleName()
    {
        auto analog = QSharedPointer<AnalogModule>::create(2, 4);
        analog->setName(QStringLiteral("Analog"));
        auto digital = digitalModule({0});
        auto dmx = QSharedPointer<DMXModbusModule>::create(4);
        dmx->setName(QStringLiteral("DMX"));
        AnalogModuleSimulationWidget analogPanel(true);
        ExternalAnalogModuleSimulationWidget externalPanel(true);
        DigitalModuleSimulationWidget digitalPanel;
        DMXinputSimulationWidget dmxPanel;
        analogPanel.setAnalogModule(analog);
        // Two panels share one analog module, so a single setName() has to reach both.
        externalPanel.setAnalogModule(analog);
        digitalPanel.setDigitalModule(digital);
        dmxPanel.setDMXmodule(dmx);
        QCOMPARE(digitalPanel.getModuleName(), QStringLiteral("Buttons"));
        QCOMPARE(dmxPanel.getModuleName(), QStringLiteral("DMX"));

        QList<QSignalSpy*> spies;
        // The signal is used through the common base class, which lets one loop cover four panel
        // types. The order in this list must match the expected names below.
        for (AbstractModuleSimulationWidget* panel :
             QList<AbstractModuleSimulationWidget*>{&analogPanel, &externalPanel, &digitalPanel, &dmxPanel})
            spies << new QSignalSpy(panel, &AbstractModuleSimulationWidget::moduleNameChanged);
        analog->setName(QStringLiteral("Sensors"));
        digital->setName(QStringLiteral("Keys"));
        dmx->setName(QStringLiteral("Desk"));
        const QStringList expected{"Sensors", "Sensors", "Keys", "Desk"};
        for (int i = 0; i < spies.size(); ++i) {
            // A count of one shows that a rename is announced once, without a repeat.
            QCOMPARE(spies.at(i)->count(), 1);
            QCOMPARE(spies.at(i)->last().at(0).toString(), expected.at(i));
        }
        qDeleteAll(spies);

        // The external panel keeps the last name when unbound; the others show none.
        externalPanel.setAnalogModule(nullptr);
        analogPanel.setAnalogModule(nullptr);
        QCOMPARE(externalPanel.getModuleName(), QStringLiteral("Sensors"));
        QCOMPARE(analogPanel.getModuleName(), QString());
    }
};

NV_TEST_MAIN(TestInputPanels)
#include "tst_inputpanels.moc"
