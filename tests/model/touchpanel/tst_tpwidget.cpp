/*
 * Exercises the touch panel widgets and the actions attached to them. Widgets are created by type
 * number or directly, changed through their setters, and then checked through their model rows,
 * signals, clones and conversions. The timer test also needs the event loop, because a new action
 * reaches the display item only when pending events are processed. The later tests treat TpAction
 * alone: which setter calls are accepted, which targets remain afterwards, and what equality and
 * copying take into account. Simple project elements made by a helper serve as targets.
 */
#include "core/preferences.h"
#include "model/projectevent.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelwidgettypemodel.h"
#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpindicator.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslider.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Stand-ins for project elements: the model only holds, names and compares them.
class StandInElement : public ProjectConfigElement
{
public:
    // The type is fixed at construction, since type() is the one thing this subclass has to
    // supply.
    explicit StandInElement(Type type)
        : m_type(type)
    {
    }
    Type type() const override { return m_type; }

private:
    Type m_type;
};

// Returns an element owned by the shared pointer. Without a name setName is not called, so the
// element keeps whatever name it was constructed with.
QSharedPointer<ProjectConfigElement> element(ProjectConfigElement::Type type, const QString& name = QString())
{
    QSharedPointer<ProjectConfigElement> e(new StandInElement(type));
    if (!name.isEmpty())
        e->setName(name);
    return e;
}

} // namespace

class TestTpWidget : public QObject
{
    Q_OBJECT

private slots:
    void newWidgetsOfEveryType_data()
    {
        // These are the raw numbers cast to WidgetType in the test, so the table also pins the
        // numbering from 0 to 9. Reordering the enumeration would break these rows.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        // Counted apart from the model rows, because the two can differ.
        QTest::addColumn<int>("looks");
        QTest::addColumn<int>("action");
        QTest::newRow("button") << 0 << 2 << 2 << 0;
        QTest::newRow("bistable") << 1 << 3 << 3 << 0;
        QTest::newRow("clock") << 2 << 1 << 1 << 0;
        QTest::newRow("control") << 3 << 2 << 2 << 0;
        QTest::newRow("indicator") << 4 << 1 << 1 << 0;
        QTest::newRow("slider") << 5 << 3 << 3 << 0;
        QTest::newRow("static") << 6 << 1 << 1 << 0;
        QTest::newRow("timer") << 7 << 2 << 2 << 0;
        QTest::newRow("colour picker") << 8 << 2 << 2 << 0;
        // The exception in the table: one model row but two looks, and an action that already has
        // a type (14) when the widget is new.
        QTest::newRow("log book") << 9 << 1 << 2 << 14;
    }

    void newWidgetsOfEveryType()
    {
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(int, looks);
        QFETCH(int, action);
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(static_cast<TpWidget::WidgetType>(type));
        QVERIFY(widget);
        QCOMPARE(int(widget->widgetType()), type);
        QCOMPARE(widget->rect(), QRectF(0, 0, 100, 40));
        QCOMPARE(widget->orientation(), Qt::Horizontal);
        QCOMPARE(widget->rowCount(), rows);
        QCOMPARE(widget->widgetItems().size(), looks);
        QCOMPARE(int(widget->action()->type()), action);
        QVERIFY(!widget->shadow()->enabled());
        // A default QModelIndex is invalid, so this role and the unknown number below must both
        // yield an invalid QVariant.
        QVERIFY(!widget->data(QModelIndex(), TpWidget::OpacityRole).isValid());
        QVERIFY(!widget->data(QModelIndex(), 257).isValid());

        // A clone is a distinct widget with equal looks and a fresh action.
        widget->setRect(QRectF(5, 6, 7, 8));
        // Changes the source action before cloning, so a clone that took the action along would
        // fail the type check below.
        widget->action()->setDmxChannel(3);
        // clone returns a bare pointer that the caller owns, hence the scoped pointer.
        QScopedPointer<TpWidget> copy(widget->clone(true));
        QCOMPARE(copy->rect(), widget->rect());
        QCOMPARE(int(copy->action()->type()), action);
        QCOMPARE(copy->widgetItems().size(), looks);
        for (int i = 0; i < looks; ++i) {
            // The first check compares addresses, the second contents: a clone must not share look
            // objects with its source, or editing one widget would change the other.
            QVERIFY(copy->widgetItems()[i] != widget->widgetItems()[i]);
            QVERIFY(*copy->widgetItems()[i] == *widget->widgetItems()[i]);
        }
        // The action is brought over by this separate call, which copies its contents into an
        // action of the clone's own instead of sharing the pointer.
        copy->copyAction(widget);
        QCOMPARE(*copy->action(), *widget->action());
        QVERIFY(copy->action() != widget->action());
    }

    // Numbers outside the enumeration's range never reach it: the readers check them first.
    void unknownTypesGiveNoWidget()
    {
        // 10 is the first number after the ten types in the table above; the result is a null
        // pointer, not some default widget.
        QVERIFY(!TpWidget::createShared(static_cast<TpWidget::WidgetType>(10)));
        QVERIFY(!TpWidget::createShared(static_cast<TpWidget::WidgetType>(15)));
    }

    void orientationIsReportedBySlidersAndIndicatorsOnly()
    {
        const QSharedPointer<TpWidget> button = TpWidget::createShared(TpWidget::Button);
        QSignalSpy spy(button.data(), &TpWidget::orientationChanged);
        button->setOrientation(Qt::Vertical);
        // The signal is emitted even though a button goes on reporting horizontal, so a receiver
        // must read the orientation again and not assume it changed.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(button->orientation(), Qt::Horizontal);
        const QSharedPointer<TpWidget> slider = TpWidget::createShared(TpWidget::Slider);
        slider->setOrientation(Qt::Vertical);
        QCOMPARE(slider->orientation(), Qt::Vertical);
        // Set to false so that the clone has a visible difference to carry over, together with the
        // vertical orientation.
        slider->setKeepHandleInsideTrack(false);
        QScopedPointer<TpWidget> copy(slider->clone(true));
        QVERIFY(!copy->keepHandleInsideTrack());
        QCOMPARE(copy->orientation(), Qt::Vertical);
    }

    void edgeSettersRoundAndKeepTheOppositeEdge()
    {
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::StaticWidget);
        widget->setX(20);
        widget->setWidth(50);
        // The spies start after the position and width were set, so they count just the effects of
        // setLeft.
        QSignalSpy x(widget.data(), &TpWidget::xChanged);
        QSignalSpy y(widget.data(), &TpWidget::yChanged);
        QSignalSpy w(widget.data(), &TpWidget::widthChanged);
        QSignalSpy h(widget.data(), &TpWidget::heightChanged);
        // The right edge is at 20 + 50 = 70. 10.5 rounds to 11, which leaves a width of 70 - 11 =
        // 59; x and width each signal once, y and height not at all.
        widget->setLeft(10.5);
        QCOMPARE(widget->x(), 11);
        QCOMPARE(widget->width(), 59);
        QCOMPARE(x.count(), 1);
        QCOMPARE(w.count(), 1);
        QCOMPARE(y.count() + h.count(), 0);
        widget->setX(20);
        widget->setWidth(50);
        // The half rounds up to 0, not down to -1, so the width becomes the full 70.
        widget->setLeft(-0.5);
        QCOMPARE(widget->rect(), QRectF(0, 0, 70, 40));
        // Edges may cross: with the left edge at 0 the width becomes -10 and is not clamped.
        widget->setRight(-10);
        QCOMPARE(widget->width(), -10);
        // 30.5 rounds to 31 and 20.4 to 20. Moving the top left corner to (10, 5) then leaves 31 -
        // 10 = 21 by 20 - 5 = 15.
        widget->setBottomRight(QPointF(30.5, 20.4));
        QCOMPARE(widget->rect(), QRectF(0, 0, 31, 20));
        widget->setTopLeft(QPointF(10, 5));
        QCOMPARE(widget->rect(), QRectF(10, 5, 21, 15));

        // setRect cuts off fractions where the edge setters round: 1.9 becomes 1 and 10.9 becomes
        // 10.
        widget->setRect(QRectF(1.9, 2.9, 10.9, 20.9));
        QCOMPARE(widget->rect(), QRectF(1, 2, 10, 20));
        widget->setWidth(5);
        // With a width of 5 the centre 2 puts x at 0, and reading the centre gives 2 again; the
        // half pixel of the odd width shows in neither number.
        widget->setHorizontalCenter(2);
        QCOMPARE(widget->x(), 0);
        QCOMPARE(widget->horizontalCenter(), 2);
    }

    void looksAnswerTheirRoles()
    {
        TpBistableButton button;
        // A row past the end falls back to the pressed look instead of a null pointer; for the
        // plain button below, -1 does the same.
        QCOMPARE(button.itemRectangleAt(5), button.pressedState());
        QCOMPARE(button.itemRectangleAt(2), button.checkedState());
        button.checkedState()->setRadius(13);
        // Written on the look and read through model row 2, which shows that the model answers
        // from the same object.
        QCOMPARE(button.data(button.index(2), TpWidget::RadiusRole).toInt(), 13);
        QCOMPARE(button.data(button.index(0), TpWidget::TextMargins), QVariant(0));
        TpButton mono;
        QCOMPARE(mono.itemRectangleAt(-1), mono.pressedState());

        TpIndicator indicator;
        indicator.indicatorItem()->margins()->setRightMargin(4);
        indicator.indicatorItem()->margins()->setBottomMargin(6);
        QCOMPARE(indicator.data(indicator.index(0), TpWidget::RightMarginRole).toInt(), 4);
        QCOMPARE(indicator.data(indicator.index(0), TpWidget::BottomMarginRole).toInt(), 6);
        // A role that a widget does not answer gives an invalid QVariant, which differs from a
        // valid 0 such as the button's text margins above.
        QVERIFY(!indicator.data(indicator.index(0), TpWidget::ValueControlMaxRole).isValid());

        TpSlider slider;
        slider.handleNormal()->label()->setColor(Qt::green);
        QCOMPARE(slider.data(slider.index(0), TpWidget::LabelColorRole).value<QColor>(), QColor(Qt::green));
        // Answers depend on the row as well as the role: row 0 has a label colour but no text
        // alignment, while row 2 has an alignment.
        QVERIFY(!slider.data(slider.index(0), TpWidget::LabelTextAlignmentRole).isValid());
        QVERIFY(slider.data(slider.index(2), TpWidget::LabelTextAlignmentRole).isValid());
        QVERIFY(!slider.data(slider.index(0), TpWidget::TextMargins).isValid());
        // A slider has rows 0 to 2, so this index lies past the end.
        QVERIFY(!slider.data(slider.index(3), TpWidget::OpacityRole).isValid());
        // Adding or removing a role changes this total, so the number has to be updated with it.
        QCOMPARE(slider.roleNames().size(), 74);
        QCOMPARE(slider.roleNames().value(TpWidget::PaddingRole), QByteArray("padding"));
        QCOMPARE(TpTimer().roleNames().value(258), QByteArray("timerEdit"));
    }

    void copyWidgetItemsPairsLooks()
    {
        TpBistableButton target;
        TpButton source;
        source.pressedState()->setRadius(21);
        QSignalSpy spy(&target, &QAbstractItemModel::dataChanged);
        // The source has two looks and the target three. The checked look finds no partner and
        // keeps the radius of a newly made TpItemRectangle.
        target.copyWidgetItems(source.widgetItems());
        QCOMPARE(target.pressedState()->radius(), 21);
        QCOMPARE(target.checkedState()->radius(), TpItemRectangle().radius());
        QCOMPARE(spy.count(), 1);
        // Argument 1 of dataChanged is the bottom right index. A single signal reaches to row 2,
        // the target's last row, although fewer looks were copied.
        QCOMPARE(spy.at(0).at(1).toModelIndex().row(), 2);
    }

    void buttonConversions()
    {
        TpButton button;
        button.setRect(QRectF(3, 4, 50, 60));
        button.pressedState()->background()->setColor(Qt::red);
        // Gives the button an action to lose: the conversion keeps the rectangle and looks, but
        // the new widget starts with NoneAction.
        button.action()->setReturnToMenu();
        QScopedPointer<TpBistableButton> bistable(button.toBistableButton());
        QCOMPARE(bistable->rect(), button.rect());
        QCOMPARE(bistable->pressedState()->background()->color(), QColor(Qt::red));
        // A plain button has no checked look, so the pressed one supplies both looks of the
        // bistable button.
        QCOMPARE(bistable->checkedState()->background()->color(), QColor(Qt::red));
        QCOMPARE(bistable->action()->type(), TpAction::NoneAction);
        QScopedPointer<TpButton> back(bistable->toButton());
        QCOMPARE(back->widgetType(), TpWidget::Button);
        QCOMPARE(back->pressedState()->background()->color(), QColor(Qt::red));
    }

    void timerFollowsItsTimeEvent()
    {
        TpTimer timer;
        const QSharedPointer<ProjectConfigElement> event = element(ProjectConfigElement::Event, QStringLiteral("Dawn"));
        auto action = QSharedPointer<TpAction>::create();
        action->setConfigElement(event);
        timer.setAction(action);
        // Still empty right after setAction, as the display item is updated later, from the event
        // loop. Without the next line the name would not arrive.
        QCOMPARE(timer.displayItem()->name(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(timer.displayItem()->name(), QStringLiteral("Dawn"));
        QCOMPARE(timer.displayItem()->label()->text(), QStringLiteral("Dawn"));
        event->setName(QStringLiteral("Sunrise"));
        // A rename of the event reaches the label text at once, with no event processing, while
        // the display item's own name stays at the value taken when the action was set.
        QCOMPARE(timer.displayItem()->label()->text(), QStringLiteral("Sunrise"));
        QCOMPARE(timer.displayItem()->name(), QStringLiteral("Dawn"));
        timer.setAction(QSharedPointer<TpAction>::create());
        QCoreApplication::processEvents();
        // An action without an element clears the name but leaves the last label text in place.
        QCOMPARE(timer.displayItem()->name(), QString());
        QCOMPARE(timer.displayItem()->label()->text(), QStringLiteral("Sunrise"));
        event->setName(QStringLiteral("Later"));
        // The old event is still alive here, so the unchanged text shows that the timer no longer
        // listens to it.
        QCOMPARE(timer.displayItem()->label()->text(), QStringLiteral("Sunrise"));
    }

    void typeModelHidesTheColourPickerOutsideDeveloperMode()
    {
        TouchpanelWidgetTypeModel* model = TouchpanelWidgetTypeModel::getInstance();
        // The picker is offered in developer mode only, so the expected count follows the
        // preference of the running process.
        QCOMPARE(model->rowCount(), Preferences::getInstance()->isDeveloper() ? 10 : 9);
        // Row numbers are not type numbers: row 8 holds type 9, and row 3 below is the indicator,
        // which is type 4. Read WidgetTypeRole instead of casting a row.
        QCOMPARE(model->data(model->index(8), TouchpanelWidgetTypeModel::WidgetTypeRole).toInt(), 9);
        QCOMPARE(model->data(model->index(3)).toString(), QStringLiteral("Indicator light"));
    }

    // Actions -------------------------------------------------------------------------

    void typedSettersStartFromClear()
    {
        TpAction action;
        QCOMPARE(action.type(), TpAction::NoneAction);
        QCOMPARE(action.channel(), -1);
        QVERIFY(action.logSettingsModel());
        // There are two target places even when nothing is set, so the list size does not tell
        // whether a target exists. Empty places do not count as containing null.
        QCOMPARE(action.configElements().size(), 2);
        QVERIFY(!action.containsElement(nullptr));

        QSignalSpy typeSpy(&action, &TpAction::typeChanged);
        // An empty target leaves the action without a type instead of making a page action that
        // leads nowhere.
        action.setMoveToPage({});
        QCOMPARE(action.type(), TpAction::NoneAction);
        const QSharedPointer<ProjectConfigElement> scene = element(ProjectConfigElement::Scene);
        action.setMaster(scene);
        QCOMPARE(action.type(), TpAction::MasterAction);
        QVERIFY(action.containsElement(scene.data()));
        action.setControlElement(element(ProjectConfigElement::Mask));
        // The scene is gone because the new setter call dropped the earlier target before storing
        // its own.
        QVERIFY(!action.containsElement(scene.data()));
        action.setReturnToMenu();
        // The typed setters above changed the type several times without typeChanged; setType
        // below does emit it. Code that relies on the signal will not notice the typed setters.
        QCOMPARE(typeSpy.count(), 0);
        action.setType(TpAction::ChannelAction);
        QCOMPARE(typeSpy.count(), 1);
    }

    void eventSettersNeedTheirTargets()
    {
        auto event = QSharedPointer<ProjectEvent>::create();
        TpAction action;
        // An event alone is not enough here: with the second target missing, the action stays at
        // NoneAction.
        action.setEventMaster(event, {});
        QCOMPARE(action.type(), TpAction::NoneAction);
        action.setEvent(event);
        QCOMPARE(action.type(), TpAction::SendEventAction);
        QCOMPARE(action.actionEvent(), event);
        // The event is not yet of the time type, so the call is refused. It still clears what
        // setEvent stored, leaving neither type nor element.
        action.setTimeEvent(event);
        QCOMPARE(action.type(), TpAction::NoneAction);
        QVERIFY(!action.configElement());
        event->setEventType(ProjectEvent::TimeEvent);
        action.setTimeEvent(event);
        QCOMPARE(action.type(), TpAction::TimeAction);
        const QSharedPointer<ProjectConfigElement> scene = element(ProjectConfigElement::Scene);
        action.setEventAndControlElement(event, scene);
        // Order matters: the event takes the first place and the control element the second, and
        // actionEvent looks at the first.
        QCOMPARE(action.configElements(), QList<QSharedPointer<ProjectConfigElement>>({ event, scene }));
        // A first target that is no event gives no event.
        action.setControlElement(scene);
        QVERIFY(!action.actionEvent());
    }

    void actionEqualityAndCopies()
    {
        TpAction none;
        TpAction other;
        // A channel number set this way does not make the two unequal, whereas DMX channels 3 and
        // 4 below do.
        other.setChannel(9);
        QVERIFY(none == other);
        TpAction three;
        three.setDmxChannel(3);
        TpAction four;
        four.setDmxChannel(4);
        QVERIFY(three != four);
        QVERIFY(three != none);

        TpAction log;
        // The typed null passes no parent, so the shared pointer is the sole owner of the entry.
        auto entry = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
        entry->stateOn()->setText(QStringLiteral("on"));
        log.setLogSettings({ entry });
        QScopedPointer<TpAction> copy(log.copy());
        QVERIFY(*copy == log);
        // The copy must hold entries of its own. Changing the text in the copy then leaves the
        // original at "on", and the two actions stop being equal, so entry texts count in the
        // comparison.
        QVERIFY(copy->logSettingsModel()->items().at(0) != entry);
        copy->logSettingsModel()->items().at(0)->stateOn()->setText(QStringLiteral("changed"));
        QCOMPARE(entry->stateOn()->text(), QStringLiteral("on"));
        QVERIFY(*copy != log);
    }
};

NV_TEST_MAIN(TestTpWidget)
#include "tst_tpwidget.moc"
