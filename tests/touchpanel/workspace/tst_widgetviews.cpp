// Every widget view and item delegate, loaded by a QQuickView over the fixture's widget
// page as the page loads them: no QML warnings, and the states follow the mouse.

#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpclock.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpindicator.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpslider.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimeredititem.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QtTest>

namespace {

// Loads the QML views one at a time in a QuickHarness, sends them real mouse and wheel events, and
// compares their properties and visible delegates with the model. show() publishes a widget to QML
// and loads its view through a Loader, viewOf() fetches the loaded item, and the find helpers walk
// the visual tree below it. The overlay and colour wheel tests load their delegates directly
// instead. One project and page, built in initTestCase(), serve all the tests, so a test that
// edits a widget must set what it relies on or put back what later tests expect.
const char* const kViewNames[] = { "TpButton", "TpBistableButton", "TpClock", "TpControl", "TpIndicator",
                                   "TpSlider", "TpStaticWidget", "TpTimerWidget", "TpColorPickerWidget", "TpLogBookWidget" };

// The type indexes kViewNames with no range check, so the names must keep the order of the enum.
// Slot 7, for example, gives qrc:/qml/touchpanel/widgets/TpTimerWidget.qml.
QString viewUrl(TpWidget::WidgetType type)
{
    return QStringLiteral("qrc:/qml/touchpanel/widgets/%1.qml").arg(QLatin1String(kViewNames[type]));
}

// The page's way of loading a view: a Loader whose properties name the widget.
const QString kWidgetQml = QStringLiteral(R"(
import QtQuick 2.12
import Touchpanel 1.0

Item {
    Loader {
        objectName: "loader"
        anchors.fill: parent
        property var widgetModel: testWidget
        property int widgetOrientation: testWidget.orientation
        source: viewUrl
    }
}
)");

// Every item under `root` in the visual tree (delegates of repeaters have no QObject parent).
QList<QQuickItem*> descendants(QQuickItem* root)
{
    // Depth first, each item ahead of its own children; `root` itself is not in the list, and an
    // item without children gives an empty one.
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) {
        items.append(child);
        items += descendants(child);
    }
    return items;
}

// Gives the first match in the order of descendants(), or null. QObject::findChild() would not do,
// as it follows QObject parents and misses the delegates of repeaters.
QQuickItem* findByName(QQuickItem* root, const QString& name)
{
    for (QQuickItem* item : descendants(root)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// The visible look delegates of a view and the texts they show.
QStringList visibleLookTexts(QQuickItem* root)
{
    QStringList texts;
    for (QQuickItem* item : descendants(root)) {
        // The engine appends a generated suffix to the class name of a QML type, so only the
        // prefix can be compared. isVisible() also takes the ancestors into account, so a look
        // inside a hidden parent is left out.
        if (!QByteArray(item->metaObject()->className()).startsWith("TpItemRectangleDelegate") || !item->isVisible())
            continue;
        // A delegate without a text item yields null here and adds nothing to the list.
        if (auto* text = item->property("textItem").value<QQuickItem*>())
            texts.append(text->property("text").toString());
    }
    return texts;
}

// Finds the first item below `root` whose class name begins with `prefix`, or null. A short prefix
// also matches longer type names, so pass enough of the name to tell them apart.
QQuickItem* findByClass(QQuickItem* root, const char* prefix)
{
    for (QQuickItem* item : descendants(root)) {
        if (QByteArray(item->metaObject()->className()).startsWith(prefix))
            return item;
    }
    return nullptr;
}

} // namespace

class TestWidgetViews : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests. As the later member, m_page is released before the project.
    std::unique_ptr<Project> m_project;
    QSharedPointer<TpPage> m_page;

    // Returns the first widget of the type, or an empty pointer. show() dereferences what it is
    // given, so the type has to be on the fixture's page.
    QSharedPointer<TpWidget> widgetOf(TpWidget::WidgetType type) const
    {
        for (const QSharedPointer<TpWidget>& widget : m_page->widgets()) {
            if (widget->widgetType() == type)
                return widget;
        }
        return {};
    }

    // A harness showing the view of the widget at the given size.
    std::unique_ptr<tptest::QuickHarness> show(const QSharedPointer<TpWidget>& widget, const QSize& size)
    {
        auto harness = std::make_unique<tptest::QuickHarness>();
        // Both properties go in before load(), because the QML reads them while it is being
        // created. QML gets a bare pointer; the page's shared pointer is what keeps the widget
        // alive.
        harness->context()->setContextProperty(QStringLiteral("testWidget"), widget.data());
        harness->context()->setContextProperty(QStringLiteral("viewUrl"), viewUrl(widget->widgetType()));
        // QVERIFY returns without a value and so cannot be used in this function; a failed load
        // comes back as null, which the caller verifies.
        if (!harness->load(QStringLiteral("widget.qml"), kWidgetQml, size))
            return nullptr;
        return harness;
    }

    // Null both when the loader is not found and when it has loaded no item, so one QVERIFY in the
    // test covers the two cases.
    static QQuickItem* viewOf(tptest::QuickHarness& harness)
    {
        auto* loader = harness.find(QStringLiteral("loader"));
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
        // Ten widgets to match the ten entries of kViewNames.
        QCOMPARE(m_page->widgets().size(), 10);
    }

    // Each view loads over its fixture widget without a warning and offers its shadow parts.
    void loadsSilently_data()
    {
        QTest::addColumn<int>("type");
        // The loop relies on the enum values from Button to LogBook having no gaps; each row is
        // tagged with the name of its view, which a failure then shows.
        for (int type = TpWidget::Button; type <= TpWidget::LogBook; ++type)
            QTest::newRow(kViewNames[type]) << type;
    }
    void loadsSilently()
    {
        QFETCH(int, type);
        const QSharedPointer<TpWidget> widget = widgetOf(TpWidget::WidgetType(type));
        QVERIFY(widget);
        // The view gets the widget's own size on the page, rounded to whole pixels.
        auto harness = show(widget, widget->rect().size().toSize());
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        QVERIFY(view);
        // Grabbing makes the scene render, so warnings raised by drawing are in the list by the
        // time it is checked at the end.
        QVERIFY(!harness->grab().isNull());
        // isValid() asks only whether the property exists: an empty list, as the log book view
        // has, passes.
        QVERIFY(view->property("shadowItems").isValid());
        QVERIFY2(harness->warnings().isEmpty(), qPrintable(harness->warnings().join('\n')));
    }

    // Checked shows row 2, pressed row 1, released (and so unchecked) row 0.
    void bistableStates()
    {
        // The view is 200 x 80, which puts the click point (100, 40) at its centre.
        auto harness = show(widgetOf(TpWidget::BistableButton), QSize(200, 80));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        // Comparing the whole list also proves that exactly one look is visible, not just that
        // "Off" is among them.
        QCOMPARE(visibleLookTexts(view), QStringList { QStringLiteral("Off") });
        const QPoint centre(100, 40);
        // The states run 0, then 2 after a full click, then 1 while the checked button is held,
        // then 0 on release. Each step starts from the state the one before left, so their order
        // matters.
        QTest::mouseClick(&harness->view(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(view->property("currentState").toInt(), 2);
        QCOMPARE(visibleLookTexts(view), QStringList { QStringLiteral("On") });
        QTest::mousePress(&harness->view(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(view->property("currentState").toInt(), 1);
        QCOMPARE(visibleLookTexts(view), QStringList { QStringLiteral("Switching") });
        QTest::mouseRelease(&harness->view(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(view->property("currentState").toInt(), 0);
        QCOMPARE(visibleLookTexts(view), QStringList { QStringLiteral("Off") });
        QVERIFY2(harness->warnings().isEmpty(), qPrintable(harness->warnings().join('\n')));
    }

    void pressStates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("pressed");
        // The texts are those the fixture gave to the looks of these widgets.
        QTest::newRow("button") << int(TpWidget::Button) << "Button" << "Pressed";
        QTest::newRow("control") << int(TpWidget::Control) << "Light off" << "Light on";
    }
    void pressStates()
    {
        QFETCH(int, type);
        QFETCH(QString, normal);
        QFETCH(QString, pressed);
        // Neither widget latches: unlike the bistable button, a full press and release brings it
        // back to state 0 and its normal text.
        auto harness = show(widgetOf(TpWidget::WidgetType(type)), QSize(200, 80));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        QCOMPARE(visibleLookTexts(view), QStringList { normal });
        QTest::mousePress(&harness->view(), Qt::LeftButton, {}, QPoint(100, 40));
        QTRY_COMPARE(view->property("currentState").toInt(), 1);
        QCOMPARE(visibleLookTexts(view), QStringList { pressed });
        QTest::mouseRelease(&harness->view(), Qt::LeftButton, {}, QPoint(100, 40));
        QTRY_COMPARE(view->property("currentState").toInt(), 0);
        QCOMPARE(visibleLookTexts(view), QStringList { normal });
    }

    // A 200-pixel slider with a 20-pixel handle: kept inside the handle runs 0 to 180,
    // otherwise it is centred on the ends, -10 to 190; both give 90 halfway.
    void sliderHandle_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("x");
        // Worked out for the halves: inside, 0.5 * (200 - 20) = 90; outside, -10 + 0.5 * 200 = 90.
        QTest::newRow("inside 0") << true << 0.0 << 0.0;
        QTest::newRow("inside 1") << true << 1.0 << 180.0;
        QTest::newRow("inside half") << true << 0.5 << 90.0;
        QTest::newRow("outside 0") << false << 0.0 << -10.0;
        QTest::newRow("outside 1") << false << 1.0 << 190.0;
        QTest::newRow("outside half") << false << 0.5 << 90.0;
    }
    void sliderHandle()
    {
        QFETCH(bool, inside);
        QFETCH(double, value);
        QFETCH(double, x);
        const auto slider = widgetOf(TpWidget::Slider).staticCast<TpSlider>();
        // The slider is shared between the rows, so each row sets the mode itself rather than
        // trust what the last one left.
        slider->setKeepHandleInsideTrack(inside);
        auto harness = show(slider, QSize(200, 60));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        auto* handle = view->property("handle").value<QQuickItem*>();
        QVERIFY(handle);
        // The expected positions hold for a 20-pixel handle only, so the width is checked before
        // them.
        QCOMPARE(handle->width(), 20.0);
        view->setProperty("value", value);
        QTRY_COMPARE(handle->x(), x);
        // Half of the 60-pixel view is 30, so the handle is centred vertically whatever its
        // height.
        QCOMPARE(handle->y(), 30 - handle->height() / 2);
        QVERIFY2(harness->warnings().isEmpty(), qPrintable(harness->warnings().join('\n')));
    }

    // Pressing the slider shows the pressed handle look; the track follows the value.
    void sliderPressed()
    {
        const auto slider = widgetOf(TpWidget::Slider).staticCast<TpSlider>();
        // sliderHandle() leaves the mode of its last row behind, so it is set again here.
        slider->setKeepHandleInsideTrack(true);
        auto harness = show(slider, QSize(400, 60));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        auto* handle = view->property("handle").value<QQuickItem*>();
        // Looks at the handle's direct children afresh on each call, as pressing changes which of
        // them is visible.
        const auto visibleHandles = [handle] {
            QList<QQuickItem*> shown;
            for (QQuickItem* child : handle->childItems()) {
                if (child->isVisible() && QByteArray(child->metaObject()->className()).startsWith("TpSliderHandleItemDelegate"))
                    shown.append(child);
            }
            return shown;
        };
        // Exactly one look must show, which also makes the first() below valid on a non-empty
        // list.
        QCOMPARE(visibleHandles().size(), 1);
        const QColor normalColour = slider->handleNormal()->background()->color();
        QCOMPARE(visibleHandles().first()->property("sliderHandle").value<TpSliderHandleItem*>()->background()->color(), normalColour);
        // Away from the left end, so the press also moves the value, which is checked after the
        // release.
        QTest::mousePress(&harness->view(), Qt::LeftButton, {}, QPoint(300, 30));
        QTRY_VERIFY(view->property("pressed").toBool());
        QCOMPARE(visibleHandles().size(), 1);
        QCOMPARE(visibleHandles().first()->property("sliderHandle").value<TpSliderHandleItem*>()->background()->color(),
                 slider->handlePressed()->background()->color());
        QTest::mouseRelease(&harness->view(), Qt::LeftButton, {}, QPoint(300, 30));
        QTRY_VERIFY(!view->property("pressed").toBool());
        // 300 of 400 pixels is about three quarters; the bound of 0.6 leaves room for the handle's
        // width in the mapping.
        QVERIFY(view->property("value").toDouble() > 0.6);
        auto* track = findByClass(view, "TpSliderBackgroundItemDelegate");
        QVERIFY(track);
        // The track is tied to the position the view shows, so the two are compared with each
        // other and not with a fixed number.
        QCOMPARE(track->property("progress").toDouble(), view->property("visualPosition").toDouble());
    }

    // A circle indicator in a 200 x 100 view sits in a centred 100 x 100 square; a
    // rectangular one fills the view. Dragging to a fifth gives 51; the wheel stops at 255.
    void indicator()
    {
        const auto indicator = widgetOf(TpWidget::Indicator).staticCast<TpIndicator>();
        auto harness = show(indicator, QSize(200, 100));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        // With "_QML" in the prefix, a type whose name merely goes on after "Delegate" does not
        // match.
        auto* delegate = findByClass(view, "TpIndicatorItemDelegate_QML");
        QVERIFY(delegate);
        // The delegate's parent is the item whose size and position follow the indicator type.
        QQuickItem* row = delegate->parentItem();
        // The side is the smaller of 200 and 100, and the rest is split evenly: (200 - 100) / 2 =
        // 50 on the left.
        QTRY_COMPARE(row->size(), QSizeF(100, 100));
        QCOMPARE(row->position(), QPointF(50, 0));
        QCOMPARE(view->property("value").toInt(), 255);

        // The press lands at 60 and the move ends at 70, so the value read below has to come from
        // the drag: (70 - 50) / 100 = 0.2 of the square, and 0.2 * 255 = 51.
        QTest::mousePress(&harness->view(), Qt::LeftButton, {}, QPoint(60, 50));
        QTest::mouseMove(&harness->view(), QPoint(70, 50));
        QTRY_COMPARE(view->property("value").toInt(), 51);
        QCOMPARE(delegate->property("progress").toDouble(), 0.2);
        QTest::mouseRelease(&harness->view(), Qt::LeftButton, {}, QPoint(70, 50));

        // An edit reaches the view as the program makes it: the look copied into the widget.
        std::unique_ptr<TpWidgetItem> bar(indicator->indicatorItem()->copy());
        // The type is changed on the copy, so the widget sees nothing until copyWidgetItems()
        // takes it over.
        static_cast<TpIndicatorItem*>(bar.get())->setIndicatorType(TpIndicatorItem::RectangleIndicator);
        indicator->copyWidgetItems({ bar.get() });
        QTRY_COMPARE(row->size(), QSizeF(200, 100));
        QCOMPARE(row->position(), QPointF(0, 0));
        // Back to the circle, as the page is shared and later tests use the same indicator.
        static_cast<TpIndicatorItem*>(bar.get())->setIndicatorType(TpIndicatorItem::CircleIndicator);
        indicator->copyWidgetItems({ bar.get() });
        QVERIFY2(harness->warnings().isEmpty(), qPrintable(harness->warnings().join('\n')));
    }

    void indicatorWheel()
    {
        auto harness = show(widgetOf(TpWidget::Indicator), QSize(100, 100));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        // An angle delta of 120 is one notch of a common wheel. The pixel delta is left empty, so
        // the step can come only from the angle.
        QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&harness->view(), &up);
        // A new view starts at 255, so a notch up must leave it there. sendEvent() delivers before
        // it returns, hence no retry.
        QCOMPARE(view->property("value").toInt(), 255);
        QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&harness->view(), &down);
        // Two notches down take off one each: 255 - 2 = 253. Had the notch up been counted past
        // the top, this would be 254.
        QCOMPARE(view->property("value").toInt(), 253);
    }

    void clockText()
    {
        const auto clock = widgetOf(TpWidget::Clock).staticCast<TpClock>();
        auto harness = show(clock, QSize(240, 80));
        QVERIFY(harness);
        auto* delegate = findByClass(viewOf(*harness), "TpClockItemDelegate");
        QVERIFY(delegate);
        TouchpanelClockSource* source = TouchpanelClockSource::getInstance();
        // The macro evaluates both sides again on each try, so a clock tick between the two
        // readings costs a retry and not a failure.
        QTRY_COMPARE(delegate->property("text").toString(),
                     source->convertTimeToString(source->currentTime(), clock->clockBackground()->timeFormat()));
        // The analog face loads as silently.
        clock->clockBackground()->setClockType(TpClockItem::AnalogClockType);
        // Set before the second show(), so that view is created with the analog face and the Roman
        // description already in place.
        clock->clockBackground()->setClockDescription(TpClockItem::FullClockDescriptionRoman);
        auto analog = show(clock, QSize(200, 200));
        QVERIFY(analog);
        QVERIFY(!analog->grab().isNull());
        // Back to digital for the shared page, done while the analog view is still alive and
        // before its warnings are read.
        clock->clockBackground()->setClockType(TpClockItem::DigitalClockType);
        QVERIFY2(analog->warnings().isEmpty(), qPrintable(analog->warnings().join('\n')));
    }

    void colorPickerClick()
    {
        const auto picker = widgetOf(TpWidget::ColorPicker).staticCast<TpColorPicker>();
        auto harness = show(picker, QSize(260, 200));
        QVERIFY(harness);
        // The signal is declared in QML and has no C++ member to point to, so the spy needs the
        // string form, whose signature must match exactly.
        QSignalSpy clicked(viewOf(*harness), SIGNAL(clicked(TpColorPickerEditItem*)));
        QTest::mouseClick(&harness->view(), Qt::LeftButton, {}, QPoint(130, 100));
        QCOMPARE(clicked.count(), 1);
        // The same pointer is expected, so the view hands out the widget's own item and not a copy
        // of it.
        QCOMPARE(clicked.first().first().value<TpColorPickerEditItem*>(), picker->editItem());
    }

    void timerSectionClick()
    {
        const auto timer = widgetOf(TpWidget::Timer).staticCast<TpTimer>();
        auto harness = show(timer, QSize(420, 440));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        // An untyped QML parameter appears as QVariant in the signature.
        QSignalSpy clicked(view, SIGNAL(sectionClicked(TpTimerEditItem*, QVariant)));
        for (int section : { 0, 3 }) {
            QQuickItem* item = findByName(view, QStringLiteral("timerSection%1").arg(section));
            QVERIFY(item);
            // Until the layout has run the section has no height, and a centre computed from it
            // would miss.
            QTRY_VERIFY(item->height() > 0);
            // The section is nested in the view, while the mouse events take window coordinates,
            // so its centre is mapped to the scene first.
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(&harness->view(), Qt::LeftButton, {}, centre.toPoint());
        }
        QCOMPARE(clicked.count(), 2);
        // The outer index is the click, the inner one the argument: clicks 0 and 1 carry sections
        // 0 and 3.
        QCOMPARE(clicked.at(0).at(0).value<TpTimerEditItem*>(), timer->editItem());
        QCOMPARE(clicked.at(0).at(1).toInt(), 0);
        QCOMPARE(clicked.at(1).at(1).toInt(), 3);
        // The next-event section is shown but cannot be clicked.
        QQuickItem* next = findByName(view, QStringLiteral("timerSection5"));
        QTest::mouseClick(&harness->view(), Qt::LeftButton, {}, next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint());
        // Still the two clicks from the loop.
        QCOMPARE(clicked.count(), 2);
    }

    void logBookClick()
    {
        const auto logBook = widgetOf(TpWidget::LogBook).staticCast<TpLogBook>();
        auto harness = show(logBook, QSize(440, 440));
        QVERIFY(harness);
        QQuickItem* view = viewOf(*harness);
        // The property exists, as loadsSilently() requires of every view, but its list is empty
        // here.
        QCOMPARE(view->property("shadowItems").toList().size(), 0);
        QSignalSpy clicked(view, SIGNAL(clicked(TpLogBookFullItem*)));
        // Taken before the click, so that a change the click made to the widget's own look would
        // show in the comparison below.
        const QString ownName = logBook->logBookFullItem()->nameLabel()->text();
        QTest::mouseClick(&harness->view(), Qt::LeftButton, {}, QPoint(220, 220));
        QCOMPARE(clicked.count(), 1);
        // The full view is named after the preview on a copy: the widget's look stays.
        auto* full = clicked.first().first().value<TpLogBookFullItem*>();
        QVERIFY(full && full != logBook->logBookFullItem());
        QCOMPARE(full->nameLabel()->text(), QStringLiteral("Events"));
        // An equal font size shows that the copy keeps the settings of the look it was made from.
        QCOMPARE(full->fontSize(), logBook->logBookFullItem()->fontSize());
        QCOMPARE(logBook->logBookFullItem()->nameLabel()->text(), ownName);
        // Without this the name checks would prove nothing: were the widget's own look already
        // called "Events", a copy and the original could not be told apart.
        QVERIFY(ownName != QLatin1String("Events"));
    }

    // The delegates that the page opens as overlays, loaded on their own.
    void overlayDelegates_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<int>("type");
        // Each snippet is a complete object that takes the look from the context property
        // testLook; the type beside it decides which widget supplies that look. The timer delegate
        // is loaded in two modes, 0 and 4.
        QTest::newRow("timer edit") << "TpTimerEditDelegate { anchors.fill: parent; timerItem: testLook; timerMode: 0 }" << int(TpWidget::Timer);
        QTest::newRow("timer year") << "TpTimerEditDelegate { anchors.fill: parent; timerItem: testLook; timerMode: 4 }" << int(TpWidget::Timer);
        QTest::newRow("colour edit") << "TpColorPickerEditDelegate { anchors.fill: parent; colorPickerItem: testLook }" << int(TpWidget::ColorPicker);
        QTest::newRow("log book full") << "TpLogBookFullDelegate { anchors.fill: parent; logBookItem: testLook }" << int(TpWidget::LogBook);
    }
    void overlayDelegates()
    {
        QFETCH(QString, qml);
        QFETCH(int, type);
        const QSharedPointer<TpWidget> widget = widgetOf(TpWidget::WidgetType(type));
        // The branches yield unrelated pointer types, so each is cast to QObject*, the type a
        // context property takes.
        QObject* look = type == TpWidget::Timer ? static_cast<QObject*>(widget.staticCast<TpTimer>()->editItem())
            : type == TpWidget::ColorPicker ? static_cast<QObject*>(widget.staticCast<TpColorPicker>()->editItem())
                                            : static_cast<QObject*>(widget.staticCast<TpLogBook>()->logBookFullItem());
        tptest::QuickHarness harness;
        harness.context()->setContextProperty(QStringLiteral("testLook"), look);
        // The directory import makes the delegates' names known; the snippet goes inside an Item,
        // so its `parent` anchor has something to fill.
        const QString document = QStringLiteral("import QtQuick 2.12\nimport Touchpanel 1.0\nimport \"qrc:/qml/touchpanel/widgetitems\"\n"
                                                "Item {\n%1\n}\n").arg(qml);
        QVERIFY(harness.load(QStringLiteral("overlay.qml"), document, QSize(1280, 800)));
        QVERIFY(!harness.grab().isNull());
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warnings().join('\n')));
    }

    // A press outside the wheel leaves the edited colour; inside it picks the colour there.
    void colorWheelPress()
    {
        const auto picker = widgetOf(TpWidget::ColorPicker).staticCast<TpColorPicker>();
        tptest::QuickHarness harness;
        harness.context()->setContextProperty(QStringLiteral("testLook"), picker->editItem());
        QVERIFY(harness.load(QStringLiteral("edit.qml"),
                             QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/touchpanel/widgetitems\"\n"
                                            "TpColorPickerEditDelegate { objectName: \"edit\"; width: 1280; height: 800; colorPickerItem: testLook }\n"),
                             QSize(1280, 800)));
        // The delegate is itself the root of the document, so its properties are read from the
        // root object directly.
        QQuickItem* edit = harness.view().rootObject();
        const QColor start = edit->property("editedColor").value<QColor>();
        QQuickItem* wheel = findByClass(edit, "ColorWheelItem");
        QVERIFY(wheel);
        // The points below are worked out for a wheel 495 wide, whose centre is 247.5 from its
        // edges.
        QCOMPARE(wheel->width(), 495.0);
        const QPointF topLeft = wheel->mapToScene(QPointF(0, 0));
        // Inside the wheel's square but outside its circle.
        QTest::mouseClick(&harness.view(), Qt::LeftButton, {}, (topLeft + QPointF(10, 10)).toPoint());
        // From (10, 10) the centre is 237.5 away on both axes, about 336 in all and beyond the
        // radius of 247.5, so the colour must not change.
        QCOMPARE(edit->property("editedColor").value<QColor>(), start);
        // 100 below the centre, just left of the vertical: hue 90.
        const QPoint below(int(std::floor(topLeft.x() + 247)), int(std::floor(topLeft.y() + 347)));
        // Rounding down keeps the point left of the vertical even for a fractional origin: with x
        // at 392.5 the centre is 640, and floor(392.5 + 247) gives 639, where rounding would give
        // 640.
        QTest::mouseClick(&harness.view(), Qt::LeftButton, {}, below);
        const QColor picked = edit->property("editedColor").value<QColor>();
        // Half a pixel sideways at about 100 from the centre is only some 0.3 degrees, so the
        // whole-number hue is still 90.
        QCOMPARE(picked.hsvHue(), 90);
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warnings().join('\n')));
    }
};

// The moc include has to follow the class, as its Q_OBJECT is in this .cpp and not in a header.
NV_TEST_MAIN(TestWidgetViews)
#include "tst_widgetviews.moc"
