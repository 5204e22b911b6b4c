// Renders the fixture's touch-panel widgets, as the designer draws them, for a person to
// look at: widgets.png (each widget in each of its states), overlays.png (the timer
// editor, the colour picker's dialog and the full log book) and page.png (the page).

#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/tpclock.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpcolorpicker.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "model/touchpanel/tpindicator.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tplogbook.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tptimer.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QtTest>

#include <functional>

namespace {

// Renders the touch-panel widgets through their QML views and saves the grabs as three PNG files
// in the working directory. initTestCase builds the project and page that the three tests share.
// widgets() picks its subjects with widgetOf, shots() plays a list of steps on one view and grabs
// it after each, and galleryCompose lays the grabs out on a sheet. overlays() puts its grabs on
// the same kind of sheet, while page() saves a single grab. No picture is compared with a
// reference: a test fails when a view doesn't load, a file can't be saved or QML warned.
const char* const kGalleryViews[] = { "TpButton", "TpBistableButton", "TpClock", "TpControl", "TpIndicator",
                                      "TpSlider", "TpStaticWidget", "TpTimerWidget", "TpColorPickerWidget", "TpLogBookWidget" };

// The QML below indexes this list with the widget's type number, so the names in kGalleryViews
// must stand in the order of those numbers: type 0 loads TpButton.qml, type 1
// TpBistableButton.qml. A name in the wrong place draws a widget with another widget's view.
QStringList galleryViewUrls()
{
    QStringList urls;
    for (const char* name : kGalleryViews)
        urls.append(QStringLiteral("qrc:/qml/touchpanel/widgets/%1.qml").arg(QLatin1String(name)));
    return urls;
}

// testWidget and viewUrls are context properties that shots() sets. The Loader declares
// widgetModel and widgetOrientation itself because the view it loads finds them by name in the
// Loader's scope. The margin of 20 on every side is matched by the 40 pixels shots() adds to the
// widget's size, so the view gets exactly that size.
const QString kGalleryWidgetQml = QStringLiteral(R"(
import QtQuick 2.12
import Touchpanel 1.0

Rectangle {
    color: "#1e2a38"
    Loader {
        objectName: "loader"
        anchors.fill: parent
        anchors.margins: 20
        property var widgetModel: testWidget
        property int widgetOrientation: testWidget.orientation
        source: viewUrls[testWidget.widgetType()]
    }
}
)");

// Offers the loaded views the same two names as the single-widget document, widgetModel and
// widgetOrientation, here filled from the page model's roles. Position and size come from the
// model too, so the widgets lie as they do on the page.
const QString kGalleryPageQml = QStringLiteral(R"(
import QtQuick 2.12
import Touchpanel 1.0

Rectangle {
    color: testPage.backgroundColor
    Repeater {
        model: testPage
        delegate: Loader {
            x: model.widgetX
            y: model.widgetY
            width: model.widgetWidth
            height: model.widgetHeight
            property var widgetModel: model.widgetPtr
            property int widgetOrientation: model.widgetOrientation
            source: viewUrls[model.widgetType]
        }
    }
}
)");

// One grabbed state and the caption drawn under it.
struct Shot
{
    QString caption;
    QImage image;
};

// One labelled row per widget, its states side by side, each scaled into a cell.
QImage galleryCompose(const QList<QPair<QString, QList<Shot>>>& rows, const QSize& cell)
{
    const int labelWidth = 170;
    const int captionHeight = 22;
    // Starts at 1 so that a sheet whose rows hold no pictures still has room for one cell.
    int columns = 1;
    for (const auto& row : rows)
        columns = std::max(columns, int(row.second.size()));
    // The gaps of 10 and 14 must agree with the steps of x and y in the loop below, or the last
    // cells fall off the sheet. With cells of 300 x 220, ten rows and at most four pictures in a
    // row, the sheet is 170 + 4 * 310 + 10 = 1420 wide and 10 * 256 + 10 = 2570 high.
    QImage sheet(labelWidth + columns * (cell.width() + 10) + 10, int(rows.size()) * (cell.height() + captionHeight + 14) + 10,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(QStringLiteral("#353535")));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    int y = 10;
    for (const auto& row : rows) {
        // The pen is set again for every row because the captions of the row before left it
        // darker.
        painter.setPen(QColor(QStringLiteral("#d2d2d2")));
        painter.drawText(QRect(10, y, labelWidth - 20, cell.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, row.first);
        int x = labelWidth;
        for (const Shot& shot : row.second) {
            // Keeps the proportions, enlarges small grabs as well, and centres the result in its
            // cell. A grab of 240 x 240 in a cell of 300 x 220 becomes 220 x 220 and starts 40
            // pixels from the cell's left edge.
            const QImage scaled = shot.image.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(x + (cell.width() - scaled.width()) / 2, y + (cell.height() - scaled.height()) / 2, scaled);
            painter.setPen(QColor(QStringLiteral("#8a8a8a")));
            painter.drawText(QRect(x, y + cell.height() + 2, cell.width(), captionHeight), Qt::AlignCenter, shot.caption);
            x += cell.width() + 10;
        }
        y += cell.height() + captionHeight + 14;
    }
    return sheet;
}

} // namespace

// QtTest runs the private slots in the order they are declared, after initTestCase. The helpers
// stand outside the slots section so that they aren't taken for tests.
class TestTouchpanelGallery : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Project> m_project;
    QSharedPointer<TpPage> m_page;
    // Collects the QML warnings of widgets() and overlays() and isn't cleared between them, so a
    // warning from the first also shows in the second. page() checks its own harness instead.
    QStringList m_warnings;

    // Returns the first widget of the type on the page, or null. The callers use the result
    // unchecked, so the fixture's page must hold a widget of every type they ask for.
    QSharedPointer<TpWidget> widgetOf(TpWidget::WidgetType type) const
    {
        for (const QSharedPointer<TpWidget>& widget : m_page->widgets()) {
            if (widget->widgetType() == type)
                return widget;
        }
        return {};
    }

    // Grabs the widget's view once per state; each state is a step done before the grab
    // and undone after it.
    QList<Shot> shots(const QSharedPointer<TpWidget>& widget,
                      const QList<QPair<QString, std::function<void(tptest::QuickHarness&, QQuickItem*)>>>& states)
    {
        // A new harness per call keeps a held mouse button or a changed property from reaching the
        // next widget's pictures.
        tptest::QuickHarness harness;
        // Both names must exist before load(), since the bindings read them while the document is
        // created. The context gets a bare pointer; the caller's shared pointer keeps the widget
        // alive longer than this local harness.
        harness.context()->setContextProperty(QStringLiteral("testWidget"), widget.data());
        harness.context()->setContextProperty(QStringLiteral("viewUrls"), galleryViewUrls());
        const QSize size = widget->rect().size().toSize() + QSize(40, 40);
        QList<Shot> result;
        // An empty list stands for a view that didn't load; widgets() fails on a row left without
        // pictures.
        if (!harness.load(QStringLiteral("gallery.qml"), kGalleryWidgetQml, size))
            return result;
        // The Loader's item is the widget's view itself, which the set() steps write to.
        QQuickItem* view = harness.find(QStringLiteral("loader"))->property("item").value<QQuickItem*>();
        // The steps run on one view and add up, so their order matters: the bistable button's
        // "checked" picture needs the press of the "pressed" step before its release.
        for (const auto& state : states) {
            state.second(harness, view);
            result.append({ state.first, harness.grab() });
        }
        m_warnings += harness.warnings();
        return result;
    }

    static std::function<void(tptest::QuickHarness&, QQuickItem*)> none()
    {
        return [](tptest::QuickHarness&, QQuickItem*) { };
    }
    // The point is in view coordinates, margin included. The button stays down, so the grab shows
    // the view while it is held.
    static std::function<void(tptest::QuickHarness&, QQuickItem*)> press(QPoint at)
    {
        return [at](tptest::QuickHarness& harness, QQuickItem*) { QTest::mousePress(&harness.view(), Qt::LeftButton, {}, at); };
    }
    // Ends a press made by an earlier step at the same point, which together make a click.
    static std::function<void(tptest::QuickHarness&, QQuickItem*)> release(QPoint at)
    {
        return [at](tptest::QuickHarness& harness, QQuickItem*) { QTest::mouseRelease(&harness.view(), Qt::LeftButton, {}, at); };
    }
    // Writes a property of the view, not of the widget. The lambda keeps the bare name pointer, so
    // pass a string literal.
    static std::function<void(tptest::QuickHarness&, QQuickItem*)> set(const char* property, QVariant value)
    {
        return [property, value](tptest::QuickHarness&, QQuickItem* view) { view->setProperty(property, value); };
    }

private slots:
    void initTestCase()
    {
        // Checked first because a failure in initTestCase makes QtTest skip the tests, rather than
        // have every one fail on its own.
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
    }

    void widgets()
    {
        // Less the margin of 20, this is the point (100, 40) inside the widget.
        const QPoint centre(120, 60);
        QList<QPair<QString, QList<Shot>>> rows;
        rows.append({ QStringLiteral("Monostable button"),
                      shots(widgetOf(TpWidget::Button), { { QStringLiteral("normal"), none() }, { QStringLiteral("pressed"), press(centre) } }) });
        rows.append({ QStringLiteral("Bistable button"),
                      shots(widgetOf(TpWidget::BistableButton),
                            { { QStringLiteral("normal"), none() },
                              { QStringLiteral("pressed"), press(centre) },
                              { QStringLiteral("checked"), release(centre) } }) });
        const auto clock = widgetOf(TpWidget::Clock).staticCast<TpClock>();
        QList<Shot> clockShots = shots(clock, { { QStringLiteral("digital"), none() } });
        {
            // The analog faces on a copy of the clock, its labels smaller.
            const QSharedPointer<TpWidget> analog(clock->clone(false));
            analog->setRect(QRectF(0, 0, 200, 200));
            auto* face = static_cast<TpClock*>(analog.data())->clockBackground();
            face->setClockType(TpClockItem::AnalogClockType);
            QFont font = face->label()->font();
            font.setPixelSize(16);
            face->label()->setFont(font);
            for (int description : { 1, 2, 3 }) {
                // Set before shots(), which loads a new view for every face, so the view starts
                // with these labels.
                face->setClockDescription(TpClockItem::ClockDescription(description));
                clockShots += shots(analog, { { QStringLiteral("analog, labels %1").arg(description), none() } });
            }
        }
        rows.append({ QStringLiteral("Clock"), clockShots });
        rows.append({ QStringLiteral("Indicator light"),
                      shots(widgetOf(TpWidget::Control), { { QStringLiteral("off"), none() }, { QStringLiteral("held"), press(centre) } }) });
        const auto indicator = widgetOf(TpWidget::Indicator).staticCast<TpIndicator>();
        QList<Shot> indicatorShots = shots(indicator, { { QStringLiteral("255"), none() }, { QStringLiteral("96"), set("value", 96) } });
        {
            // The bar form on a copy: label at the left, value at the right.
            const QSharedPointer<TpWidget> bar(indicator->clone(false));
            bar->setRect(QRectF(0, 0, 300, 60));
            TpIndicatorItem* look = static_cast<TpIndicator*>(bar.data())->indicatorItem();
            look->setIndicatorType(TpIndicatorItem::RectangleIndicator);
            look->setPadding(4);
            look->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            look->label()->setHorizontalOffset(10);
            look->label()->setVerticalOffset(0);
            look->valueText()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            look->valueText()->setHorizontalOffset(-10);
            QFont font = look->valueText()->font();
            font.setPixelSize(20);
            look->valueText()->setFont(font);
            indicatorShots += shots(bar, { { QStringLiteral("bar at 160"), set("value", 160) } });
        }
        rows.append({ QStringLiteral("Indicator"), indicatorShots });
        // The press follows in the view already set to 0.3, at (310, 30) inside the slider once
        // the margin is taken off.
        rows.append({ QStringLiteral("Slider"),
                      shots(widgetOf(TpWidget::Slider),
                            { { QStringLiteral("at 0.3"), set("value", 0.3) }, { QStringLiteral("pressed"), press(QPoint(330, 50)) } }) });
        rows.append({ QStringLiteral("Static widget"), shots(widgetOf(TpWidget::StaticWidget), { { QStringLiteral("picture"), none() } }) });
        rows.append({ QStringLiteral("Timer"), shots(widgetOf(TpWidget::Timer), { { QStringLiteral("display"), none() } }) });
        rows.append({ QStringLiteral("Color picker"), shots(widgetOf(TpWidget::ColorPicker), { { QStringLiteral("display"), none() } }) });
        rows.append({ QStringLiteral("Log book widget"), shots(widgetOf(TpWidget::LogBook), { { QStringLiteral("preview"), none() } }) });

        for (const auto& row : rows)
            QVERIFY2(!row.second.isEmpty(), qPrintable(row.first));
        const QImage sheet = galleryCompose(rows, QSize(300, 220));
        // Saved before the warnings are checked, so there is a sheet to look at even when a
        // warning fails the test.
        QVERIFY(sheet.save(QStringLiteral("widgets.png")));
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    }

    void overlays()
    {
        // The qml text is the one element placed in the document's Item, and look is the object
        // that element reaches as testLook.
        struct Overlay
        {
            QString caption;
            QString qml;
            QObject* look;
        };
        const QList<Overlay> overlays = {
            { QStringLiteral("timer editor"), QStringLiteral("TpTimerEditDelegate { anchors.fill: parent; timerItem: testLook }"),
              static_cast<QObject*>(widgetOf(TpWidget::Timer).staticCast<TpTimer>()->editItem()) },
            { QStringLiteral("colour picker dialog"), QStringLiteral("TpColorPickerEditDelegate { anchors.fill: parent; colorPickerItem: testLook; editedColor: \"#3a8fd6\" }"),
              static_cast<QObject*>(widgetOf(TpWidget::ColorPicker).staticCast<TpColorPicker>()->editItem()) },
            { QStringLiteral("full log book"), QStringLiteral("TpLogBookFullDelegate { anchors.fill: parent; logBookItem: testLook }"),
              static_cast<QObject*>(widgetOf(TpWidget::LogBook).staticCast<TpLogBook>()->logBookFullItem()) },
        };
        QList<Shot> row;
        for (const Overlay& overlay : overlays) {
            tptest::QuickHarness harness;
            harness.context()->setContextProperty(QStringLiteral("testLook"), overlay.look);
            // The directory import lets the fragments name the delegates by their file names.
            const QString document = QStringLiteral("import QtQuick 2.12\nimport Touchpanel 1.0\nimport \"qrc:/qml/touchpanel/widgetitems\"\n"
                                                    "Item {\n%1\n}\n").arg(overlay.qml);
            QVERIFY(harness.load(QStringLiteral("overlay.qml"), document, QSize(1280, 800)));
            row.append({ overlay.caption, harness.grab() });
            m_warnings += harness.warnings();
        }
        // The cell is half of 1280 x 800 in both directions, so the dialogs shrink evenly and fill
        // their cells.
        QVERIFY(galleryCompose({ { QStringLiteral("Panel dialogs"), row } }, QSize(640, 400)).save(QStringLiteral("overlays.png")));
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    }

    void page()
    {
        tptest::QuickHarness harness;
        harness.context()->setContextProperty(QStringLiteral("testPage"), m_page.data());
        harness.context()->setContextProperty(QStringLiteral("viewUrls"), galleryViewUrls());
        QVERIFY(harness.load(QStringLiteral("page.qml"), kGalleryPageQml, QSize(1280, 800)));
        QVERIFY(harness.grab().save(QStringLiteral("page.png")));
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warnings().join('\n')));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file.
NV_TEST_MAIN(TestTouchpanelGallery)
#include "tst_touchpanelgallery.moc"
