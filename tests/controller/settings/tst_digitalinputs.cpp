/*
 * Drives the digital inputs settings page the way a user would, with real mouse and key events,
 * and then checks the driver's modules rather than just the widgets. Most tests start from page(),
 * which builds a project, fills its external module, shows the page and hands it the project. They
 * then act on a table, its header, a toolbar action or the edit dialog and read the result back
 * through externalModule() or builtInModule(). Addresses are stored from zero and shown from one,
 * so many expected numbers differ by one between module and table. The first test needs no page
 * and exercises the model on its own.
 */
#include "controller/settings/digitalinputssubtab.h"
#include "controller/settings/inputkeysaddressspinbox.h"
#include "controller/settings/inputkeysconfigwidget.h"
#include "controller/settings/inputkeyseditdialog.h"
#include "controller/settings/inputkeysmodel.h"
#include "controller/settings/inputkeysrepetitivedelegate.h"
#include "controller/settings/intputkeystableview.h"
#include "model/hardware/driver.h"
#include "settingstest.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolBar>

using namespace settingstest;

namespace {

// The point is in viewport coordinates, as visualRect() gives them, so clicks built on it must go
// to view->viewport() and not to the view itself. The view has to be laid out first, which page()
// sees to by sizing and showing it.
QPoint centreOf(QTableView* view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

} // namespace

// Each test slot builds its own page and project, and cleanup() clears both afterwards, so no slot
// depends on what another left behind.
class TestDigitalInputs : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;
    // Declared after m_project so that it is destroyed first; the page is handed a raw pointer to
    // that project.
    std::unique_ptr<DigitalInputsSubTab> m_page;

    // Meant to be called once per test, since it replaces the project that an existing page would
    // still refer to. The returned pointer stays owned by m_page and is valid until cleanup().
    DigitalInputsSubTab* page(const QString& family = QStringLiteral("NV515"), int external = 3)
    {
        m_project = project(family);
        const QSharedPointer<DigitalModule> module =
            m_project->getSystemSettings()->getMasterDriver()->getExternalDigitalInputs();
        // The inputs are added before the page sees the project, so the table starts out filled.
        // They get the stored addresses 0, 1, 2 and so on.
        for (int i = 0; i < external; ++i)
            module->addInput();
        m_page = std::make_unique<DigitalInputsSubTab>();
        m_page->resize(1200, 600);
        m_page->show();
        // A window that is not exposed in time only logs a warning; the test goes on, and a later
        // failed click may trace back to this.
        if (!QTest::qWaitForWindowExposed(m_page.get()))
            qWarning("not exposed");
        m_page->setProject(m_project.get());
        return m_page.get();
    }

    QSharedPointer<DigitalModule> externalModule() const
    {
        return m_project->getSystemSettings()->getMasterDriver()->getExternalDigitalInputs();
    }
    QSharedPointer<DigitalModule> builtInModule() const
    {
        return m_project->getSystemSettings()->getMasterDriver()->getDigitalInputs();
    }

private slots:
    // Runs after each test, including a failed one. Waiting dialog handlers are cancelled first so
    // they can't fire in the next test, then the page goes before the project it points to.
    void cleanup()
    {
        cancelPendingModals();
        m_page.reset();
        m_project.reset();
    }

    void modelFollowsTheModule()
    {
        InputKeysModel model(true);
        // Rechecks the model's consistency on every change signal and reports a breach as a test
        // failure, so it has to be attached before rows start to come and go.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        // An invalid index is a valid question for this role: it answers light grey even with no
        // module set.
        QCOMPARE(model.data(QModelIndex(), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::lightGray));
        auto built = project(QStringLiteral("NV296"));
        const QSharedPointer<DigitalModule> module = built->getSystemSettings()->getMasterDriver()->getExternalDigitalInputs();
        // The module is attached while still empty, so the two rows can only appear if the model
        // follows later addInput() calls.
        model.setDigitalModule(module);
        module->addInput();
        module->addInput();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data().toInt(), 1);
        // The range is in shown numbers, so it starts at 1 although the first stored address is 0.
        const auto range = model.index(0, 0).data(InputKeysModel::AddressRangeRole).value<QPair<int, int>>();
        QCOMPARE(range.first, 1);
        QCOMPARE(range.second, 1024);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Address"));
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

        // Press repeat off: the repeat time keeps its value and its cell is disabled.
        QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEnabled));
        // Column 2 is the press repeat switch. Setting it makes the repeat time in column 3
        // editable, which the check just before found disabled.
        QVERIFY(model.setData(model.index(0, 2), true, Qt::EditRole));
        QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
        QVERIFY(model.setData(model.index(0, 4), QStringLiteral("Door"), Qt::EditRole));
        QCOMPARE(module->getInputAtIndex(0)->getDescription(), QStringLiteral("Door"));
        // The address cell carries the editable flag, yet a plain EditRole write is refused even
        // for 5, which no input uses. A caller must not expect setData() with that role to move an
        // address.
        QVERIFY(!model.setData(model.index(0, 0), 5, Qt::EditRole));
        module->removeInput();
        QCOMPARE(model.rowCount(), 1);

        // Built with false, the model heads column 0 "Number" instead of "Address" and makes that
        // column read-only, as fits the 16 fixed built-in inputs.
        InputKeysModel numbers(false);
        numbers.setDigitalModule(built->getSystemSettings()->getMasterDriver()->getDigitalInputs());
        QCOMPARE(numbers.rowCount(), 16);
        QCOMPARE(numbers.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Number"));
        QVERIFY(!(numbers.flags(numbers.index(0, 0)) & Qt::ItemIsEditable));
    }

    // Row 0 is given the shown address 2, which is stored as 1 and belongs to row 1. The search
    // goes upward: 1 and 2 are taken, so 3 is stored and the cell shows 4. Row 1 keeps its own
    // address.
    void typingATakenAddressMovesToTheNextFree()
    {
        DigitalInputsSubTab* tab = page();
        IntputKeysTableView* view = tab->externalWidget()->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view, 0, 0));
        QVERIFY(!view->findChild<InputKeysAddressSpinBox*>()); // a single press only selects
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = view->findChild<InputKeysAddressSpinBox*>();
        QVERIFY(editor);
        // The limit depends on the family: 256 here for NV515, against the 1024 that the model
        // test finds for NV296.
        QCOMPARE(editor->maximum(), 256);
        // Without selecting the old text, the typed digit would be added to it instead of
        // replacing it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Enter);
        // Keeps the event loop running until the value arrives, so a commit that lands slightly
        // after the Enter key still passes.
        QTRY_COMPARE(externalModule()->getAddressAtIndex(0), 3);
        QCOMPARE(externalModule()->getAddressAtIndex(1), 1);
        QCOMPARE(view->model()->index(0, 0).data().toInt(), 4);
    }

    // The first click on the address header sorts upward and the second downward. Sorting reorders
    // the module itself and not just the view, which is why the checks read addresses() from the
    // module.
    void addressHeaderSorts()
    {
        DigitalInputsSubTab* tab = page();
        // Puts the highest address first, giving 9, 1, 2, so that an upward sort has something to
        // change.
        externalModule()->setInputAddress(externalModule()->getInputAtIndex(0), 9);
        QCOMPARE(externalModule()->addresses(), QList<int>({9, 1, 2}));
        QSignalSpy sorted(externalModule().data(), &DigitalModule::sorted);
        IntputKeysTableView* view = tab->externalWidget()->view();
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QVERIFY(!sorted.isEmpty());
        QCOMPARE(externalModule()->addresses(), QList<int>({1, 2, 9}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QCOMPARE(externalModule()->addresses(), QList<int>({9, 2, 1}));
        // "Remove" takes the bottom row, whatever the order.
        tab->removeAction()->trigger();
        QCOMPARE(externalModule()->addresses(), QList<int>({9, 2}));
        // Clicking the header of column 2 must leave the order alone; only the address column is
        // expected to sort.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(externalModule()->addresses(), QList<int>({9, 2}));
    }

    void typeCellOpensItsBox()
    {
        DigitalInputsSubTab* tab = page();
        IntputKeysTableView* view = tab->builtInWidget()->view();
        // One press is enough to open the type box, unlike the address cell, where a press only
        // selects.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view, 2, 1));
        auto* combo = view->findChild<QComboBox*>();
        QVERIFY(combo);
        // Changing the index writes to the module at once: the next check finds the new type with
        // no Enter key or loss of focus in between.
        combo->setCurrentIndex(2);
        QCOMPARE(builtInModule()->getInputAtIndex(2)->getConfig(), DigitalInputConfig::NormalClose);
        QCOMPARE(combo->palette().color(QPalette::Button), QColor(31, 121, 152));
    }

    void repetitiveBoxToggles()
    {
        DigitalInputsSubTab* tab = page();
        IntputKeysTableView* view = tab->builtInWidget()->view();
        const QRect cell = view->visualRect(view->model()->index(1, 2));
        // Takes the clickable area from the delegate itself, so the test keeps hitting the box if
        // its size or place in the cell changes.
        const QRect box = InputKeysRepetitiveDelegate::hitRect(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QVERIFY(builtInModule()->getInputAtIndex(1)->isPressRepeat());
        // Two pixels from the cell's left edge lies outside the box, so the state must stay on.
        // The right-button press inside the box must not change it either; only the last left
        // click turns it off.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 2, cell.center().y()));
        QVERIFY(builtInModule()->getInputAtIndex(1)->isPressRepeat());
        QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, box.center());
        QVERIFY(builtInModule()->getInputAtIndex(1)->isPressRepeat());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QVERIFY(!builtInModule()->getInputAtIndex(1)->isPressRepeat());
    }

    // Edits two selected rows together, first cancelling and then accepting. Cancel must write
    // nothing, and OK must write only the fields that were touched, to both rows and no others.
    void editDialogWritesTouchedFields()
    {
        DigitalInputsSubTab* tab = page();
        const QSharedPointer<DigitalModule> module = builtInModule();
        module->getInputAtIndex(0)->setPressRepeatTime(300);
        module->getInputAtIndex(0)->setDescription(QStringLiteral("same"));
        module->getInputAtIndex(1)->setDescription(QStringLiteral("same"));
        IntputKeysTableView* view = tab->builtInWidget()->view();
        view->selectRow(0);
        // Select without Clear adds row 1 to the selection, so row 0 stays selected too.
        view->selectionModel()->select(view->model()->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);

        // The handler is registered before the action is triggered, because the checks after
        // trigger() rely on the dialog having been filled in and closed by then.
        onNextDialog<InputKeysEditDialog>([](InputKeysEditDialog* dialog) {
            QCOMPARE(dialog->typeBox()->currentText(), QStringLiteral("Normal open"));
            // The rows hold 300 and 250, and the box shows 250. The shared label "same" is shown
            // as it is.
            QCOMPARE(dialog->repeatTimeBox()->value(), 250);
            QCOMPARE(dialog->labelEdit()->text(), QStringLiteral("same"));
            clickBox(dialog->repetitiveBox());
            dialog->labelEdit()->setText(QStringLiteral("Hall"));
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        });
        tab->editBuiltInAction()->trigger();
        QVERIFY(!module->getInputAtIndex(0)->isPressRepeat());
        QCOMPARE(module->getInputAtIndex(0)->getDescription(), QStringLiteral("same"));

        onNextDialog<InputKeysEditDialog>([](InputKeysEditDialog* dialog) {
            clickBox(dialog->repetitiveBox());
            // setText() emits textChanged but not textEdited, so the dialog has to count a label
            // set from code as touched.
            dialog->labelEdit()->setText(QStringLiteral("Hall"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        tab->editBuiltInAction()->trigger();
        for (int row : {0, 1}) {
            QVERIFY(module->getInputAtIndex(row)->isPressRepeat());
            QCOMPARE(module->getInputAtIndex(row)->getDescription(), QStringLiteral("Hall"));
        }
        // Had OK written every field, the 250 shown in the dialog would have replaced this 300.
        QCOMPARE(module->getInputAtIndex(0)->getPressRepeatTime(), 300); // untouched
        QCOMPARE(module->getInputAtIndex(1)->getPressRepeatTime(), 250);
        QCOMPARE(module->getInputAtIndex(2)->getDescription(), QString());
    }

    // Also covers changing projects on a live page: the external table reappears for NV296, and
    // neither project may be altered by being shown.
    void nv517HasNoExternalTable()
    {
        DigitalInputsSubTab* tab = page(QStringLiteral("NV517"), 0);
        QVERIFY(!tab->externalWidget()->isVisible());
        QVERIFY(!tab->externalHeading()->isVisible());
        QVERIFY(!tab->externalToolBar()->isVisible());
        QVERIFY(tab->builtInWidget()->isVisible());

        const QStringList before = ProjectSnapshot::take(*m_project);
        auto other = project(QStringLiteral("NV296"));
        const QStringList otherBefore = ProjectSnapshot::take(*other);
        tab->setProject(other.get());
        QVERIFY(tab->externalWidget()->isVisible());
        QCOMPARE(ProjectSnapshot::firstDifference(otherBefore, ProjectSnapshot::take(*other)), QString());
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
        // A null project is accepted and ignored, so the table still holds the module of the
        // project before it.
        tab->setProject(nullptr); // keeps what it shows
        QCOMPARE(tab->externalWidget()->digitalModule(),
                 other->getSystemSettings()->getMasterDriver()->getExternalDigitalInputs());
        // The local project dies at the end of this test while the page lives until cleanup(), so
        // the page is moved back to m_project first.
        tab->setProject(m_project.get());
    }

    // Starting from 254, two additions reach 256 and the third does nothing. Module and table must
    // agree on the count.
    void addStopsAtTheMaximum()
    {
        DigitalInputsSubTab* tab = page(QStringLiteral("NV515"), 254);
        tab->addAction()->trigger();
        tab->addAction()->trigger();
        tab->addAction()->trigger();
        QCOMPARE(externalModule()->inputsCount(), 256);
        QCOMPARE(tab->externalWidget()->view()->model()->rowCount(), 256);
    }
};

NV_TEST_MAIN(TestDigitalInputs)
#include "tst_digitalinputs.moc"
