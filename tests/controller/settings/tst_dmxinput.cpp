/*
 * Tests the DMX input page, where inputs are laid out as cells in a grid whose column count
 * follows the available width. Most tests call page() for a known width and input count, press
 * cells by input number, and compare the model's selection with the channels handed to the editor.
 * Those two must stay in step through selecting, lowering the count and switching the inputs off.
 * Other tests read cell texts by role, step the count box, and check that showing a DMX or Modbus
 * page leaves the project unchanged.
 */
#include "controller/settings/analoginputwidget.h"
#include "controller/settings/dmxinputconfigsubtab.h"
#include "controller/settings/dmxinputmodel.h"
#include "controller/settings/dmxspinbox.h"
#include "model/hardware/driver.h"
#include "settingstest.h"
#include "support/testenv.h"
#include "widgets/customtableview.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleOptionSpinBox>

using namespace settingstest;

namespace {

// Turns an input number into a cell, filling rows from the left: with 6 columns, input 10 is row
// 1, column 4. The column count is read from the model, so the sum holds at whatever width the
// grid has.
QPoint cellCentre(CustomTableView* grid, int n)
{
    const int columns = grid->model()->columnCount();
    return grid->visualRect(grid->model()->index(n / columns, n % columns)).center();
}

// Press and release land on the same point, so this never counts as a drag. Both events carry the
// modifiers.
void press(CustomTableView* grid, int n, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(grid, n));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, modifiers, cellCentre(grid, n));
}

// The list comes in by value, so the caller's stays as it was. It lets a test compare which inputs
// are selected without relying on the order they were picked in.
QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Project and page live for a single test, or a single data row, and are rebuilt by page() in the
// next one.
class TestDmxInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // Must stay below m_project: members are destroyed in reverse order, so the page goes before
    // the project it was given.
    std::unique_ptr<DMXinputConfigSubTab> m_page;

    // The DMX input page of an NV515 fixture project, switched on, `count` inputs, 500
    // pixels of grid.
    DMXinputConfigSubTab* page(int count, const QString& family = QStringLiteral("NV515"))
    {
        m_project = project(family);
        m_project->getSystemSettings()->getMasterDriver()->setUseDMXinput(true);
        m_project->getSystemSettings()->getMasterDriver()->setDMXinputsCount(count);
        m_page = std::make_unique<DMXinputConfigSubTab>(false);
        m_page->resize(1200, 800);
        m_page->show();
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            qWarning("not exposed");
        m_page->setProject(m_project.get());
        // The width must be fixed before redrawTable(), which then lays out the grid for it. The
        // 500 pixels give six columns, and the row counts and cell positions in the tests build on
        // that.
        m_page->scrollArea()->setFixedWidth(500);
        m_page->redrawTable();
        return m_page.get();
    }

    // Replaces the whole number and commits it with Enter. Ctrl+A comes first, as otherwise the
    // digits would be added to the old count.
    static void typeCount(DMXinputConfigSubTab* tab, int count)
    {
        tab->countBox()->setFocus();
        QTest::keyClick(tab->countBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tab->countBox(), QString::number(count));
        QTest::keyClick(tab->countBox(), Qt::Key_Enter);
    }

private slots:
    // The page is dropped first because it was given a raw pointer to the project.
    void cleanup()
    {
        m_page.reset();
        m_project.reset();
    }

    // 24 inputs fill 4 rows of 6 exactly. One more opens a fifth row that holds input 24 and five
    // empty cells.
    void gridGeometry()
    {
        DMXinputConfigSubTab* tab = page(24);
        QCOMPARE(tab->model()->columnCount(), 6);
        QCOMPARE(tab->model()->rowCount(), 4);
        // Attached before the count changes, so the added row is checked for correct signals as
        // well.
        QAbstractItemModelTester tester(tab->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        typeCount(tab, 25);
        QCOMPARE(tab->model()->rowCount(), 5);
        int empty = 0;
        for (int column = 0; column < 6; ++column) {
            // An InputRole of -1 marks a cell with no input behind it. Code that walks the grid
            // has to test for this, since the last row may be partly empty.
            if (tab->model()->index(4, column).data(DMXinputModel::InputRole).toInt() == -1)
                ++empty;
        }
        QCOMPARE(empty, 5);
    }

    // A plain press selects a cell and a second one on the same cell clears it, with the editor
    // following both times.
    void pressSelection()
    {
        DMXinputConfigSubTab* tab = page(48);
        DMXinputModel* model = tab->model();
        press(tab->grid(), 5);
        QCOMPARE(model->getSelectedIndexes(), QList<int>{5});
        QCOMPARE(tab->editor()->channels().size(), 1);
        press(tab->grid(), 5);
        QVERIFY(model->getSelectedIndexes().isEmpty());
        QVERIFY(tab->editor()->channels().isEmpty());

        // Ctrl adds single inputs, and Shift then extends from the last one pressed: 7 to 10 joins
        // the selection while 3 stays in it.
        press(tab->grid(), 3, Qt::ControlModifier);
        press(tab->grid(), 7, Qt::ControlModifier);
        press(tab->grid(), 10, Qt::ShiftModifier);
        QCOMPARE(sorted(model->getSelectedIndexes()), QList<int>({3, 7, 8, 9, 10}));

        // With nothing selected, a Shift press runs from input 0, so pressing 4 gives 0 to 4. The
        // earlier press on 10 no longer serves as a starting point.
        model->clearSelection();
        press(tab->grid(), 4, Qt::ShiftModifier);
        QCOMPARE(sorted(model->getSelectedIndexes()), QList<int>({0, 1, 2, 3, 4}));
    }

    // The drag ends on row 4, column 5, which would be input 29 if there were that many. Only the
    // 25 real inputs may be selected and passed to the editor.
    void dragSelectsInputsOnly()
    {
        DMXinputConfigSubTab* tab = page(25);
        CustomTableView* grid = tab->grid();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 0));
        const QPoint last = grid->visualRect(grid->model()->index(4, 5)).center(); // an empty cell
        // A move event names no button of its own; the held left button goes in the second button
        // argument, and that is what makes this a drag.
        QMouseEvent move(QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, last);
        QList<int> all;
        for (int n = 0; n < 25; ++n)
            all.append(n);
        QCOMPARE(sorted(tab->model()->getSelectedIndexes()), all);
        QCOMPARE(tab->editor()->channels().size(), 25);
    }

    void selectAllHandsEveryInputInOrder()
    {
        DMXinputConfigSubTab* tab = page(512);
        tab->grid()->setFocus();
        QTest::keyClick(tab->grid(), Qt::Key_A, Qt::ControlModifier);
        const QList<QSharedPointer<AnalogInputConfig>> handed = tab->editor()->channels();
        QCOMPARE(handed.size(), 512);
        const QSharedPointer<DMXModbusModule> module = m_project->getSystemSettings()->getMasterDriver()->getDMXinputs();
        // These compare shared pointers, so the editor must hold the module's own objects and not
        // copies, at the position matching their number. The samples cover both ends and the
        // middle.
        for (int n : {0, 1, 255, 511})
            QCOMPARE(handed.at(n), module->getInputConfig(n));
    }

    // The four texts in each row follow the order number, mode, merge and output. The stored
    // output address is 9 in the configured rows and shows as 10. NV296 puts "L1: " before the
    // output, and a direct value shows it in capitals. The on/off row has its pair of levels in
    // the merge place and leaves the output blank.
    void cellTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("value on NV296") << "NV296" << int(AnalogInputConfig::Value) << false
                                        << QStringList({"1", "value", "HTP", "L1: out 10"});
        QTest::newRow("value on NV515") << "NV515" << int(AnalogInputConfig::Value) << false
                                        << QStringList({"1", "value", "HTP", "out 10"});
        QTest::newRow("direct value") << "NV515" << int(AnalogInputConfig::Value) << true
                                      << QStringList({"1", "value", "HTP", "OUT 10"});
        QTest::newRow("on/off, starting high") << "NV515" << int(AnalogInputConfig::OnOff) << false
                                               << QStringList({"1", "ON/off", "[170,85]", ""});
        QTest::newRow("never configured") << "NV515" << int(AnalogInputConfig::Ignore) << false
                                          << QStringList({"1", "ignore", "", ""});
    }

    void cellTexts()
    {
        QFETCH(QString, family);
        QFETCH(int, mode);
        QFETCH(bool, direct);
        QFETCH(QStringList, lines);
        DMXinputConfigSubTab* tab = page(24, family);
        // The ignore row skips all setup, so it shows the text of an input nobody has touched.
        if (mode != AnalogInputConfig::Ignore) {
            const QSharedPointer<AnalogInputConfig> input =
                m_project->getSystemSettings()->getMasterDriver()->getDMXinputs()->getInputConfig(0);
            input->setMode(AnalogInputConfig::Mode(mode));
            input->setOutAddress(9);
            input->setDirectValue(direct);
            input->setStartValue(true);
            // The setters act on the input and not through the model, so the model is told of the
            // change by hand.
            tab->model()->notifyChange();
        }
        const QModelIndex cell = tab->model()->index(0, 0);
        // This order must match the order of the texts in cellTexts_data(), as the two are
        // compared by position.
        const int roles[4]{DMXinputModel::NumberRole, DMXinputModel::ModeRole, DMXinputModel::MergeRole,
                           DMXinputModel::OutputRole};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(cell.data(roles[i]).toString(), lines.at(i));
    }

    // Inputs 30 and 40 both fall outside a count of 24, so the selection and the editor must end
    // up empty. Raising the count again brings back the same input object with its settings but
    // not its selection.
    void lowerCountDropsSelection()
    {
        DMXinputConfigSubTab* tab = page(48);
        const QSharedPointer<DMXModbusModule> module = m_project->getSystemSettings()->getMasterDriver()->getDMXinputs();
        press(tab->grid(), 30, Qt::ControlModifier);
        press(tab->grid(), 40, Qt::ControlModifier);
        // Holding this pointer keeps the object alive, so the later comparison can't be met by a
        // new object at the same address.
        const QSharedPointer<AnalogInputConfig> thirty = module->getInputConfig(30);
        thirty->setMode(AnalogInputConfig::OnOff);
        typeCount(tab, 24);
        QCOMPARE(module->getInputsCount(), 24);
        QVERIFY(tab->model()->getSelectedIndexes().isEmpty());
        QVERIFY(tab->editor()->channels().isEmpty());
        typeCount(tab, 48);
        QCOMPARE(module->getInputConfig(30), thirty);
        QCOMPARE(module->getInputConfig(30)->getMode(), AnalogInputConfig::OnOff);
        QCOMPARE(tab->model()->rowCount(), 8);
    }

    // A click on the arrow reaches the driver without the Enter key that typeCount() sends.
    void arrowAppliesAtOnce()
    {
        DMXinputConfigSubTab* tab = page(100);
        DMXSpinBox* count = tab->countBox();
        QStyleOptionSpinBox option;
        option.initFrom(count);
        option.rect = count->rect();
        option.subControls = QStyle::SC_SpinBoxUp;
        // Where the arrow sits depends on the widget style, so its rectangle is asked for and not
        // assumed.
        const QRect up = count->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, count);
        QTest::mouseClick(count, Qt::LeftButton, Qt::NoModifier, up.center());
        QCOMPARE(m_project->getSystemSettings()->getMasterDriver()->getDMXinputsCount(), 101);
    }

    // Switching off clears the selection for good: switching on again enables the grid but leaves
    // nothing selected.
    void switchingOffEmptiesTheEditor()
    {
        DMXinputConfigSubTab* tab = page(48);
        press(tab->grid(), 2);
        clickBox(tab->enableBox());
        QVERIFY(!m_project->getSystemSettings()->getMasterDriver()->isDMXinputUsed());
        QVERIFY(!tab->grid()->isEnabled());
        QVERIFY(!tab->countBox()->isEnabled());
        QVERIFY(tab->model()->getSelectedIndexes().isEmpty());
        QVERIFY(tab->editor()->channels().isEmpty());
        clickBox(tab->enableBox());
        QVERIFY(tab->grid()->isEnabled());
        QVERIFY(tab->model()->getSelectedIndexes().isEmpty());
    }

    // Both kinds of page are given the same project, for each family in turn, and the snapshot
    // must not change. The constructor argument chooses the kind: true takes the count from the
    // Modbus configuration and labels the switch for it.
    void modbusPageAndShowingWritesNothing()
    {
        for (const QString& family : families()) {
            auto built = project(family);
            const QStringList before = ProjectSnapshot::take(*built);
            // Both pages are declared after the project, so each round destroys them before it.
            DMXinputConfigSubTab dmx(false);
            DMXinputConfigSubTab modbus(true);
            dmx.show();
            modbus.show();
            dmx.setProject(built.get());
            modbus.setProject(built.get());
            QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
            QCOMPARE(modbus.countBox()->maximum(), 512);
            QCOMPARE(modbus.countBox()->value(), built->getSystemSettings()->getModbusConfig()->getInputsCount());
            QCOMPARE(modbus.enableBox()->text(), QStringLiteral("Enable Modbus"));
        }
    }
};

NV_TEST_MAIN(TestDmxInput)
#include "tst_dmxinput.moc"
