// The status conditions dialog in its two modes: conditions of actions, and the on/off
// statuses of the simulation.

#include "configuration/events/eventactiontablemodel.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondlimitdelegate.h"
#include "configuration/events/statecondlimitwidget.h"
#include "configuration/events/statecondstatusdelegate.h"
#include "configuration/events/statecondtablefiltermodel.h"
#include "configuration/events/statecondtablemodel.h"
#include "configuration/events/statecondtableview.h"
#include "configuration/events/statecondwidget.h"
#include "model/project.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

using A = EventAction;

QStringList shownNames(const StateCondWidget& widget)
{
    QStringList names;
    const QAbstractItemModel* model = widget.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

} // namespace

class TestStateCond : public QObject
{
    Q_OBJECT

    std::unique_ptr<Project> m_project;

    QSharedPointer<ProjectStatus> status(int i) const { return m_project->getProjectStatusAt(i); }

    // The centre of a button's circle, or of its label, in a row's condition cell.
    QPoint buttonPoint(StateCondWidget& widget, int row, int button, bool onLabel) const
    {
        StateCondTableView* view = widget.view();
        const QModelIndex index = view->model()->index(row, 1);
        auto* delegate = qobject_cast<StateCondLimitDelegate*>(view->itemDelegateForColumn(1));
        const QStringList texts = view->itemDelegateForColumn(1)->metaObject()->className()
                == QByteArray("StateCondLimitSimulationDelegate")
            ? QStringList{"set", "unset"}
            : QStringList{"ignore", "when set", "when unset"};
        const QRect rect = delegate->radioButtonRects(view->visualRect(index), view->fontMetrics(), texts).at(button);
        if (onLabel)
            return QPoint(rect.right() - 3, rect.center().y());
        return QPoint(rect.left() + 8, rect.center().y());
    }
    void click(StateCondWidget& widget, const QPoint& pos)
    {
        QTest::mouseClick(widget.view()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }

private slots:
    void init()
    {
        ProjectFixture::Options options;
        options.statuses = 5;
        m_project = ProjectFixture::build(options);
        const char* names[] = {"Door", "Alarm", "door bell", "Night", "Doorman"};
        for (int i = 0; i < 5; ++i)
            status(i)->setName(QLatin1String(names[i]));
    }

    void cleanup() { m_project.reset(); }

    void conditionsOfAnAction()
    {
        QSharedPointer<EventAction> action(new EventAction);
        action->setStatus(status(1), A::WhenSet);
        action->setStatus(status(3), A::WhenUnset);
        StateCondDialog dialog(m_project.get(), true, nullptr);
        // 720 x 580 at the least, and never narrower than the table and its margins ask:
        // the dialog opens at that size, and no stored geometry keeps it.
        QVERIFY(dialog.width() >= 720 && dialog.height() >= 580);
        QVERIFY(dialog.width() >= dialog.minimumSizeHint().width());
        QCOMPARE(dialog.size(), dialog.minimumSize());
        const QSize opened = dialog.size();
        dialog.tryRestoreGeometry(QByteArray());
        QCOMPARE(dialog.size(), opened);
        StateCondWidget& widget = *dialog.stateWidget();
        widget.setEventAction(action);
        QCOMPARE(widget.model()->rowCount(), 5);
        // Every status, the ignored ones included.
        const auto statuses = widget.getStatuses();
        QCOMPARE(statuses.size(), 5);
        QCOMPARE(statuses.value(status(0)), A::Ignore);
        QCOMPARE(statuses.value(status(1)), A::WhenSet);
        QCOMPARE(statuses.value(status(3)), A::WhenUnset);
        QCOMPARE(widget.getSet(), (QHash<QSharedPointer<ProjectStatus>, bool>{{status(1), true}, {status(3), false}}));

        QStringList filters;
        for (int i = 0; i < widget.conditionFilter()->count(); ++i)
            filters << widget.conditionFilter()->itemText(i);
        QCOMPARE(filters, (QStringList{"All", "When set", "When unset", "Ignored"}));
        QStringList buttons;
        for (QAbstractButton* button : widget.multiEditGroup()->buttons())
            buttons << button->text();
        QCOMPARE(buttons, (QStringList{"ignore", "when set", "when unset"}));

        // The same action again does not reload what the user changed.
        widget.model()->setData(widget.model()->index(0, 1), A::WhenSet, StateCondTableModel::ConditionRole);
        widget.setEventAction(action);
        QCOMPARE(widget.getStatuses().value(status(0)), A::WhenSet);
    }

    void filters()
    {
        QSharedPointer<EventAction> action(new EventAction);
        action->setStatus(status(0), A::WhenSet);
        action->setStatus(status(4), A::WhenSet);
        action->setStatus(status(1), A::WhenUnset);
        StateCondWidget widget(m_project.get(), true);
        widget.setEventAction(action);

        QTest::keyClicks(widget.nameFilter(), QStringLiteral("Door"));
        QCOMPARE(shownNames(widget), (QStringList{"Door", "Doorman"}));
        widget.nameFilter()->clear();
        QTest::keyClicks(widget.nameFilter(), QStringLiteral("DOOR"));
        QCOMPARE(shownNames(widget), QStringList());
        widget.nameFilter()->clear();
        QCOMPARE(shownNames(widget).size(), 5);

        QSignalSpy conditionSpy(widget.filterModel(), &StateCondTableFilterModel::stateCondChanged);
        widget.conditionFilter()->setCurrentIndex(1);
        QCOMPARE(shownNames(widget), (QStringList{"Door", "Doorman"}));
        widget.conditionFilter()->setCurrentIndex(3);
        QCOMPARE(shownNames(widget), (QStringList{"door bell", "Night"}));
        QTest::keyClicks(widget.nameFilter(), QStringLiteral("door"));
        QCOMPARE(shownNames(widget), QStringList{"door bell"});
        QCOMPARE(conditionSpy.count(), 2);
        widget.filterModel()->setStateCond(A::Ignore);
        QCOMPARE(conditionSpy.count(), 2);
    }

    void multiEditOfRowsTheFilterThenHides()
    {
        StateCondWidget widget(m_project.get(), true);
        widget.fillModel();
        widget.resize(760, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(!widget.selectedLabel()->isEnabled());
        widget.conditionFilter()->setCurrentIndex(3);  // "Ignored": every row
        widget.view()->selectRow(1);
        QTest::mouseClick(widget.view()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          widget.view()->visualRect(widget.view()->model()->index(3, 0)).center());
        QCOMPARE(widget.view()->selectionModel()->selectedRows().size(), 3);
        QVERIFY(widget.selectedLabel()->isEnabled());
        QCOMPARE(widget.multiEditGroup()->checkedId(), int(A::Ignore));

        widget.multiEditGroup()->button(A::WhenUnset)->click();
        // All three changed, and all three left the filtered view.
        const auto statuses = widget.getStatuses();
        for (int i : {1, 2, 3})
            QCOMPARE(statuses.value(status(i)), A::WhenUnset);
        QCOMPARE(statuses.value(status(0)), A::Ignore);
        QCOMPARE(shownNames(widget), (QStringList{"Door", "Doorman"}));
        QVERIFY(!widget.selectedLabel()->isEnabled());
        QCOMPARE(widget.multiEditGroup()->checkedId(), -1);

        // Mixed conditions check no button; equal ones check theirs.
        widget.conditionFilter()->setCurrentIndex(0);
        widget.view()->selectionModel()->select(widget.view()->model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        widget.view()->selectionModel()->select(widget.view()->model()->index(1, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(widget.multiEditGroup()->checkedId(), -1);
        widget.view()->selectionModel()->select(widget.view()->model()->index(0, 0),
                                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        widget.view()->selectionModel()->select(widget.view()->model()->index(2, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(widget.multiEditGroup()->checkedId(), int(A::WhenUnset));
    }

    void releaseOnTheCircleSetsTheCondition()
    {
        StateCondWidget widget(m_project.get(), true);
        widget.fillModel();
        widget.resize(760, 400);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));

        click(widget, buttonPoint(widget, 2, 1, true));
        QCOMPARE(widget.getStatuses().value(status(2)), A::Ignore);
        QSignalSpy changed(widget.model(), &QAbstractItemModel::dataChanged);
        click(widget, buttonPoint(widget, 2, 1, false));
        QCOMPARE(widget.getStatuses().value(status(2)), A::WhenSet);
        QCOMPARE(changed.count(), 2);
        // The button already on: nothing changes, nothing is announced.
        click(widget, buttonPoint(widget, 2, 1, false));
        QCOMPARE(changed.count(), 2);
        click(widget, buttonPoint(widget, 2, 2, false));
        QCOMPARE(widget.getStatuses().value(status(2)), A::WhenUnset);

        // A press in one cell and a release on a circle of another is no click.
        QWidget* viewport = widget.view()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, buttonPoint(widget, 0, 2, false));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, buttonPoint(widget, 1, 2, false));
        QCOMPARE(widget.getStatuses().value(status(0)), A::Ignore);
        QCOMPARE(widget.getStatuses().value(status(1)), A::Ignore);
    }

    void simulationMode()
    {
        StateCondDialog dialog(m_project.get(), false, nullptr);
        StateCondWidget& widget = *dialog.stateWidget();
        widget.setSet(QHash<QSharedPointer<ProjectStatus>, bool>{{status(1), true}, {status(2), false}});
        QStringList filters;
        for (int i = 0; i < widget.conditionFilter()->count(); ++i)
            filters << widget.conditionFilter()->itemText(i);
        QCOMPARE(filters, (QStringList{"All", "When set", "When unset"}));
        QStringList buttons;
        for (QAbstractButton* button : widget.multiEditGroup()->buttons())
            buttons << button->text();
        QCOMPARE(buttons, (QStringList{"set", "unset"}));

        // Every status comes back, a status the hash did not hold as unset.
        QHash<QSharedPointer<ProjectStatus>, bool> expected;
        for (int i = 0; i < 5; ++i)
            expected.insert(status(i), i == 1);
        QCOMPARE(widget.getSet(), expected);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click(widget, buttonPoint(widget, 1, 1, false));
        click(widget, buttonPoint(widget, 4, 0, false));
        expected[status(1)] = false;
        expected[status(4)] = true;
        QCOMPARE(widget.getSet(), expected);
        QCOMPARE(EventActionTableModel::getStatusInfoString(m_project.get(), widget.getSet(), false),
                 QStringLiteral("SET: Doorman\nUNSET: Door; Alarm; door bell; Night"));

        widget.setSet(QMap<int, bool>{{0, true}});
        QCOMPARE(widget.getSet(), expected);
    }

    void emptyProject()
    {
        ProjectFixture::Options options;
        options.statuses = 0;
        std::unique_ptr<Project> bare = ProjectFixture::build(options);
        StateCondWidget widget(bare.get(), true);
        widget.fillModel();
        QCOMPARE(widget.model()->rowCount(), 0);
        QVERIFY(widget.getStatuses().isEmpty());
        QVERIFY(widget.getSet().isEmpty());
    }

    void columnWidths()
    {
        StateCondTableView view(true);
        StateCondTableModel model;
        QList<StateCondTableModel::Entry> rows;
        for (int i = 0; i < 5; ++i)
            rows.append(qMakePair(status(i), A::Ignore));
        model.setStatuses(rows);
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        view.resize(800, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView* header = view.horizontalHeader();
        QCOMPARE(header->length(), 798);
        QVERIFY(header->sectionSize(0) >= 250);

        // Widening the status column narrows the condition column as much, down to 300.
        const int limit = header->sectionSize(1);
        header->resizeSection(0, 300);
        QCOMPARE(header->sectionSize(1), 798 - 300);
        QVERIFY(header->sectionSize(1) < limit);
        header->resizeSection(0, 700);
        QCOMPARE(header->sectionSize(1), 300);
        QCOMPARE(header->sectionSize(0), 700);
        header->resizeSection(0, 100);
        QCOMPARE(header->sectionSize(0), 250);
        QCOMPARE(header->length(), 798);

        view.resize(500, 300);
        QTRY_COMPARE(header->sectionSize(1), 300);
        QCOMPARE(header->sectionSize(0), 250);
    }

    void limitWidget()
    {
        StateCondLimitWidget three(true);
        QCOMPARE(three.status(), A::Ignore);
        QSignalSpy changed(&three, &StateCondLimitWidget::statusChanged);
        three.setStatus(A::WhenUnset);
        QCOMPARE(three.status(), A::WhenUnset);
        QVERIFY(changed.count() >= 1);
        StateCondLimitWidget two(false);
        QCOMPARE(two.status(), A::WhenUnset);
        two.setStatus(A::Ignore);
        QCOMPARE(two.status(), A::WhenUnset);
        two.setStatus(A::WhenSet);
        QCOMPARE(two.status(), A::WhenSet);
        QCOMPARE(two.buttonGroup()->buttons().size(), 2);
    }
};

NV_TEST_MAIN(TestStateCond)
#include "tst_statecond.moc"
