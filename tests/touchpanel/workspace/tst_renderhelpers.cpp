// The parts of the touch-panel rendering that need no GL: the indicator painter, the item
// editor and preview roots, the shadow rectangle, the colour wheel's conversions, the
// clock source, the two image providers and the colour helper.

#include "touchpanel/workspace/touchpanelqmltypes.h"
#include "core/preferences.h"
#include "core/clock.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "touchpanel/workspace/colorwheelitem.h"
#include "touchpanel/quick/cpputils.h"
#include "touchpanel/workspace/shadowrectangle.h"
#include "touchpanel/quick/touchpanelasynchtextureprovider.h"
#include "touchpanel/quick/touchpanelclocksource.h"
#include "touchpanel/quick/touchpanelimageprovider.h"
#include "touchpanel/workspace/tpedititem.h"
#include "touchpanel/workspace/tpindicatoritemdelegate.h"
#include "touchpanel/workspace/tpitempreview.h"
#include "touchpanel/workspace/wheelgeometrynode.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Opaque colours with no channel in common, so an exact pixel comparison tells the track, the
// progress arc and unpainted pixels apart.
const QColor kTrack(0, 0, 255);
const QColor kProgress(255, 0, 0);

// The indicator painted on a transparent 100 x 100 image.
QImage paintIndicator(TpIndicatorItemDelegate& delegate)
{
    // The item is in no window or layout, so it has no size until one is set here, and the painted
    // rectangle depends on it.
    delegate.setSize(QSizeF(100, 100));
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. The checks for alpha 0 depend on this fill.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    delegate.paint(&painter);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// The point at `degrees` clockwise from the bottom on the circle of the arcs.
QPoint arcPoint(double degrees, double radius = 48)
{
    // The sine is subtracted so that growing angles go left from the bottom: 0 gives (50, 98), 90
    // gives (2, 50) and 180 gives (50, 2). For 45 the offset is 48 * 0.707 = 33.9, so the pixel is
    // (16, 84).
    const double a = degrees * M_PI / 180;
    return QPoint(qRound(50 - radius * std::sin(a)), qRound(50 + radius * std::cos(a)));
}

} // namespace

// Exercises the rendering helpers as plain objects: values go in through setters, and results are
// read back as pixels, properties, signals or vertex data. Most slots build their own objects, but
// the language, the image registry, the installed clock and the clock source are shared by the
// whole process. A slot that changes one of these affects the slots that run after it.
class TestRenderHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so they start with English as the language
    // and the QML types registered.
    void initTestCase()
    {
        Preferences::getInstance()->setLanguage(QStringLiteral("en"));
        TouchpanelQmlTypes::registerTypes();
    }

    // 100 x 100 with border width 5 and no thickness: both arcs 5 wide on the circle of the
    // rectangle from 2 to 98.
    void indicatorFullCircle()
    {
        TpIndicatorItemDelegate delegate;
        delegate.setFillType(0);
        delegate.setBorderColor(kTrack);
        delegate.setForegroundColor(kProgress);
        delegate.setThickness(0);
        // The border width, angles and progress are left at their defaults, and the expected
        // pixels depend on those: a full turn at full progress, which covers the track completely.
        QCOMPARE(delegate.borderWidth(), 5);
        const QImage image = paintIndicator(delegate);
        for (const QPoint& p : { QPoint(50, 2), QPoint(50, 97), QPoint(2, 50), QPoint(97, 50) })
            QCOMPARE(image.pixelColor(p), kProgress);
        // The band is 5 wide around the line at 2, so it ends at about 4.5. Row 8 and the centre
        // must stay unpainted, as fill type 0 draws no fill.
        QCOMPARE(image.pixelColor(50, 8).alpha(), 0);
        QCOMPARE(image.pixelColor(50, 50).alpha(), 0);
    }

    // Start 0, span 270, progress 0.5: the track from the bottom clockwise over three
    // quarters, the progress over 135 degrees from the same start.
    void indicatorArcs_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<QColor>("at45");
        QTest::addColumn<QColor>("at170");
        QTest::addColumn<QColor>("at225");
        // Half of 270 is 135 degrees: 45 lies on the progress arc, while 170 and 225 lie beyond it
        // on the track.
        QTest::newRow("half") << 0.5 << kProgress << kTrack << kTrack;
        // Values below 0 and NaN count as 0 and leave the bare track; values above 1 count as 1
        // and cover the whole track.
        QTest::newRow("negative") << -1.0 << kTrack << kTrack << kTrack;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << kTrack << kTrack << kTrack;
        QTest::newRow("above one") << 2.0 << kProgress << kProgress << kProgress;
    }
    void indicatorArcs()
    {
        QFETCH(double, progress);
        QFETCH(QColor, at45);
        QFETCH(QColor, at170);
        QFETCH(QColor, at225);
        TpIndicatorItemDelegate delegate;
        delegate.setFillType(0);
        delegate.setBorderColor(kTrack);
        delegate.setForegroundColor(kProgress);
        delegate.setThickness(0);
        delegate.setSpanAngle(270);
        delegate.setProgress(progress);
        const QImage image = paintIndicator(delegate);
        QCOMPARE(image.pixelColor(arcPoint(45)), at45);
        QCOMPARE(image.pixelColor(arcPoint(170)), at170);
        QCOMPARE(image.pixelColor(arcPoint(225)), at225);
        // 315 degrees is in the open quarter between 270 and 360, where neither arc may paint.
        QCOMPARE(image.pixelColor(arcPoint(315)).alpha(), 0);
    }

    // The start angle turns both arcs; the thickness widens only the progress arc and
    // moves the arc rectangle inwards by half of it.
    void indicatorStartAndThickness()
    {
        TpIndicatorItemDelegate delegate;
        delegate.setFillType(0);
        delegate.setBorderColor(kTrack);
        delegate.setForegroundColor(kProgress);
        delegate.setBorderWidth(2);
        delegate.setThickness(10);
        delegate.setStartAngle(90);
        delegate.setSpanAngle(90);
        delegate.setProgress(1);
        const QImage image = paintIndicator(delegate);
        // The rectangle is inset by 5: radius 45. The arc runs from the left to the top.
        QCOMPARE(image.pixelColor(arcPoint(135, 45)), kProgress);
        // The progress arc is 10 wide around radius 45, so it covers 40 to 50. Radius 42 is inside
        // that, but would be outside a band of the border width 2, which covers 44 to 46.
        QCOMPARE(image.pixelColor(arcPoint(135, 42)), kProgress);
        // 45 degrees comes before the start angle of 90, so nothing is painted there.
        QCOMPARE(image.pixelColor(arcPoint(45, 45)).alpha(), 0);
    }

    void indicatorFill()
    {
        // The fill type is left at its default, which paints the plain fill colour.
        TpIndicatorItemDelegate delegate;
        delegate.setFillColor(QColor(0, 200, 0));
        delegate.setBorderWidth(0);
        delegate.setThickness(0);
        delegate.setProgress(0);
        QImage image = paintIndicator(delegate);
        QCOMPARE(image.pixelColor(50, 50), QColor(0, 200, 0));

        // A picture the registry knows, at the fill colour's alpha.
        const QSharedPointer<TpImageResource> picture = TouchpanelImageResources::getInstance()->addImageIfNotExists(ProjectFixture::pictureFile(Qt::yellow, QSize(8, 8)));
        // Type 2 takes the fill from the background picture.
        delegate.setFillType(2);
        // Only the alpha of this colour matters for a picture: black at 255 still gives pure
        // yellow below.
        delegate.setFillColor(QColor(0, 0, 0, 255));
        delegate.setBackgroundUrl(picture->url().toString());
        image = paintIndicator(delegate);
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::yellow));

        // An unknown picture draws no fill and leaves the arcs at full opacity.
        delegate.setBackgroundUrl(QStringLiteral("image://panel_texture/unknown"));
        delegate.setFillColor(QColor(0, 0, 0, 60));
        // The track is made visible again. If the fill's alpha of 60 carried over to the painter's
        // opacity for the arcs, the pixel at the top would come out translucent.
        delegate.setBorderWidth(5);
        delegate.setBorderColor(kTrack);
        image = paintIndicator(delegate);
        QCOMPARE(image.pixelColor(50, 50).alpha(), 0);
        QCOMPARE(image.pixelColor(50, 2), kTrack);
    }

    void indicatorSetters()
    {
        TpIndicatorItemDelegate delegate;
        QSignalSpy progress(&delegate, &TpIndicatorItemDelegate::progressChanged);
        // 1.0 is already the default, so setting it announces nothing.
        delegate.setProgress(1.0);
        QCOMPARE(progress.count(), 0);
        // Compared before clamping: the clamp is announced with the stored value.
        delegate.setProgress(1.5);
        // 1.5 differs from the stored 1.0 and passes the equality check, so the signal is sent
        // although the clamped value is 1.0 again.
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.last().at(0).toDouble(), 1.0);
        delegate.setProgress(std::numeric_limits<double>::quiet_NaN());
        // NaN compares unequal to everything, itself included, so it gets past an equality check
        // and has to be turned into a number before it is stored.
        QCOMPARE(delegate.progress(), 0.0);
        QSignalSpy type(&delegate, &TpIndicatorItemDelegate::indicatorTypeChanged);
        delegate.setIndicatorType(TpIndicatorItem::CircleIndicator);
        delegate.setIndicatorType(TpIndicatorItem::CircleIndicator);
        QCOMPARE(type.count(), 1);
    }

    void editItem()
    {
        TpEditItem edit;
        // The first colour is laid over the second by its alpha: opaque hides the second, fully
        // transparent shows it unchanged.
        QCOMPARE(edit.mixColors(QColor(255, 0, 0), QColor(0, 0, 255)), QColor(255, 0, 0));
        QCOMPARE(edit.mixColors(QColor(255, 0, 0, 0), QColor(0, 0, 255)), QColor(0, 0, 255));
        const QColor half = edit.mixColors(QColor(255, 0, 0, 128), QColor(0, 0, 255));
        QCOMPARE(half.alpha(), 255);
        // At alpha 128 the red is 255 * 128 / 255 = 128 and the blue is the remaining 127. One
        // step of rounding is allowed.
        QVERIFY(std::abs(half.red() - 128) <= 1 && std::abs(half.blue() - 127) <= 1);
        // Components are scaled to 0..255 and cut off, not rounded: 0.5 * 255 = 127.5 becomes 127.
        // A component above 1 gives an invalid colour instead of being clamped.
        QCOMPARE(edit.vectorToColor(QVector4D(1, 0, 0, 0.5f)), QColor(255, 0, 0, 127));
        QVERIFY(!edit.vectorToColor(QVector4D(2, 0, 0, 1)).isValid());

        // The edited look is written into the source; only opacity and shadow cross types.
        TpSliderHandleItem editorCopy;
        editorCopy.setOpacity(0.25);
        editorCopy.shadow()->setEnabled(true);
        editorCopy.setRadius(3);
        TpItemRectangle target;
        // Remembered because the handle's radius of 3 must not reach a target of another type.
        const int radius = target.radius();
        // No edited item is set yet, so the target keeps its opacity of 1.
        edit.updateSourceItem(&target);
        QCOMPARE(target.opacity(), 1.0);
        edit.setEditedItem(&editorCopy);
        edit.updateSourceItem(&target);
        QCOMPARE(target.opacity(), 0.25);
        QVERIFY(target.shadow()->enabled());
        QCOMPARE(target.radius(), radius);
        // A null target is accepted and ignored.
        edit.updateSourceItem(nullptr);

        // Now the edited item and the target have the same type, so type-specific values such as
        // the radius are copied as well.
        TpItemRectangle rectangleCopy;
        rectangleCopy.setRadius(17);
        edit.setEditedItem(&rectangleCopy);
        edit.updateSourceItem(&target);
        QCOMPARE(target.radius(), 17);
    }

    void itemPreview()
    {
        TpItemPreview preview;
        TpItemRectangle shown;
        preview.setProperty("itemType", 0);
        preview.setProperty("itemObject", QVariant::fromValue<QObject*>(&shown));
        // A null source leaves the preview's type as it was.
        preview.updateFromItem(nullptr);
        QCOMPARE(preview.property("itemType").toInt(), 0);

        TpItemRectangle source;
        source.setRadius(9);
        source.label()->setText(QStringLiteral("Preview"));
        // The spy is on the item already shown: the preview has to copy the values into that
        // object and send its change signals, since bindings to it would miss a swapped object.
        QSignalSpy radius(&shown, &TpItemRectangle::radiusChanged);
        preview.updateFromItem(&source);
        QCOMPARE(preview.property("itemType").toInt(), int(TpWidgetItem::Rectangle));
        // Compares the contents of two separate objects, not their addresses.
        QVERIFY(shown == source);
        QCOMPARE(radius.count(), 1);
    }

    void shadowRectangle()
    {
        QQuickItem source;
        ShadowRectangle shadow;
        // The size reported while there is no source.
        QCOMPARE(shadow.rectSize(), QSizeF(128, 128));
        shadow.setSource(&source);
        // No items: the source's own rectangle, no margins.
        source.setSize(QSizeF(100, 30));
        QCOMPARE(shadow.rect(), QRectF(0, 0, 100, 30));
        QCOMPARE(shadow.rectSize(), QSizeF(100, 30));
        QCOMPARE(shadow.leftMargin(), 0.0);
        QCOMPARE(shadow.bottomMargin(), 0.0);

        QQuickItem label(&source);
        // The label covers x from -10 to 30 and y from 5 to 25 in the source's coordinates, so it
        // sticks out only on the left.
        label.setPosition(QPointF(-10, 5));
        label.setSize(QSizeF(40, 20));
        QSignalSpy rect(&shadow, &ShadowRectangle::rectChanged);
        shadow.setItems({ QVariant::fromValue<QObject*>(&label) });
        // The rectangle is the union of source and label: x from -10 to 100, y from 0 to 30.
        QCOMPARE(shadow.rect(), QRectF(-10, 0, 110, 30));
        QCOMPARE(shadow.rectSize(), QSizeF(110, 30));
        // A margin is zero where nothing sticks out and negative by the overhang where something
        // does.
        QCOMPARE(shadow.leftMargin(), -10.0);
        QCOMPARE(shadow.rightMargin(), 0.0);
        QCOMPARE(shadow.topMargin(), 0.0);
        QCOMPARE(shadow.bottomMargin(), 0.0);
        // Setting the list announces one change, although size, position and margins follow from
        // it.
        QCOMPARE(rect.count(), 1);

        // The same list again recomputes nothing; moving an item does.
        shadow.setItems({ QVariant::fromValue<QObject*>(&label) });
        QCOMPARE(rect.count(), 1);
        label.setY(20);
        QCOMPARE(shadow.rect(), QRectF(-10, 0, 110, 40));
        // The label now ends at 20 + 20 = 40, ten below the source's bottom edge: 30 - 40 = -10.
        QCOMPARE(shadow.bottomMargin(), -10.0);

        // A new source alone does not recompute until something moves.
        QQuickItem other;
        other.setSize(QSizeF(10, 10));
        shadow.setSource(&other);
        QCOMPARE(shadow.rect(), QRectF(-10, 0, 110, 40));
        other.setWidth(20);
        QCOMPARE(shadow.rect().top(), 0.0);
        // The margins are negative, so subtracting them from the source's width gives the width of
        // the union. In the first case above that was 100 + 10 - 0 = 110.
        QCOMPARE(shadow.rect().width(), 20.0 - shadow.leftMargin() - shadow.rightMargin());

        // Hidden items count; elements that are no items are skipped.
        shadow.setSource(&source);
        label.setVisible(false);
        // This list differs from the last one, so it triggers a recomputation, which also picks up
        // the source set above. The label still starts at y = 20, hence the height of 40.
        shadow.setItems({ QVariant(), QVariant(5), QVariant::fromValue<QObject*>(&label) });
        QCOMPARE(shadow.rect(), QRectF(-10, 0, 110, 40));
    }

    void colorWheel()
    {
        ColorWheelItem wheel;
        wheel.setSize(QSizeF(200, 200));
        QColor c = wheel.colorForPos(QPointF(100, 150));
        // The point is straight below the centre, so hue grows clockwise on screen. Its distance
        // is half the radius of 100, and 127.5 rounds to a saturation of 128.
        QCOMPARE(c.hsvHue(), 90);
        QCOMPARE(c.hsvSaturation(), 128);
        c = wheel.colorForPos(QPointF(100, 100));
        QCOMPARE(c.hsvSaturation(), 0);
        // The exact +x direction is hue 0; just above it the hue is 359.
        QCOMPARE(wheel.colorForPos(QPointF(150, 100)).hsvHue(), 0);
        // Half a pixel off the axis is about 0.57 degrees. The hue is cut to whole degrees, so
        // 359.43 gives 359, and 0.57 below the axis gives 0.
        QCOMPARE(wheel.colorForPos(QPointF(150, 99.5)).hsvHue(), 359);
        QCOMPARE(wheel.colorForPos(QPointF(150, 100.5)).hsvHue(), 0);
        // The point is 200 from the centre, twice the radius, and the saturation stops at 255.
        QCOMPARE(wheel.colorForPos(QPointF(300, 100)).hsvSaturation(), 255);
        wheel.setColor(QColor::fromHsv(10, 10, 77));
        // A position determines hue and saturation only; the value is kept from the current
        // colour.
        QCOMPARE(wheel.colorForPos(QPointF(150, 100)).value(), 77);

        ColorWheelItem big;
        big.setSize(QSizeF(495, 495));
        big.setPosForColorOffset(20);
        QSignalSpy pos(&big, &ColorWheelItem::posForColorChanged);
        big.setColor(Qt::red);
        QCOMPARE(pos.count(), 1);
        // The centre is 495 / 2 = 247.5, and the offset of 20 shortens the usable radius to 227.5.
        // Red has hue 0 and full saturation, so it lies at the right end of that radius.
        QVERIFY(std::abs(big.posForColor().x() - (247.5 + 227.5)) < 1e-9);
        QVERIFY(std::abs(big.posForColor().y() - 247.5) < 1e-9);
        big.setColor(QColor(128, 128, 128));
        // A grey has no hue, but with saturation 0 its position is the centre whatever the angle.
        QCOMPARE(big.posForColor(), QPointF(247.5, 247.5));

        WheelGeometryNode node;
        QCOMPARE(node.segments(), 60);
        node.setRect(QRectF(0, 0, 100, 100));
        // 60 segments need the centre, 60 rim points and the first rim point again.
        QCOMPARE(node.geometry()->vertexCount(), 62);
        // The vertex data is an untyped pointer, so this cast is right only while VertexAttrib
        // matches the layout the node writes.
        auto* v = static_cast<const WheelGeometryNode::VertexAttrib*>(node.geometry()->vertexData());
        // The centre is checked for full red and the first rim vertex, at hue 0, for no green. The
        // last vertex returns to the same x as the first and closes the wheel.
        QCOMPARE(int(v[0].r), 255);
        QCOMPARE(v[1].x, 100.f);
        QCOMPARE(int(v[1].g), 0);
        QCOMPARE(v[61].x, 100.f);
    }

    // The clock source reads the time through the seam when it is made, so nothing shows
    // 1970, and converts it in the interface language.
    void clockSource()
    {
        // A local time, handed to the clock in UTC. The conversions below return local time, so
        // the expected 9:41:30 holds in whatever time zone the test runs.
        const QDateTime start(QDate(2026, 3, 14), QTime(9, 41, 30));
        auto* clock = new ManualClock(start.toUTC());
        // Must come before the first getInstance call, which makes the source and reads the time.
        // The pointer is kept to advance the clock further down.
        Clock::install(clock);
        TouchpanelClockSource* source = TouchpanelClockSource::getInstance();
        QCOMPARE(source->currentTime(), qulonglong(start.toMSecsSinceEpoch()));
        QCOMPARE(TouchpanelClockSource::getInstance(), source);

        QCOMPARE(source->convertToHour(source->currentTime()), 9);
        QCOMPARE(source->convertToMinute(source->currentTime()), 41);
        QCOMPARE(source->convertToSecond(source->currentTime()), 30);
        // The hands of the analog clock: seconds and minutes at 6 degrees, hours at 30.
        QCOMPARE(source->convertToSecond(source->currentTime()) * 360 / 60, 180);
        // Only whole hours count: at 9:41 the hand is at 9 * 30 = 270, with nothing added for the
        // minutes.
        QCOMPARE(source->convertToHour(source->currentTime()) * 360 / 12, 270);

        const QString format = QStringLiteral("dddd d MMMM yyyy hh:mm");
        Preferences::getInstance()->setLanguage(QStringLiteral("en"));
        // The text is made in the language set at the time of the call, so each string is taken
        // before the next switch. English is restored afterwards for whatever runs later.
        const QString english = source->convertTimeToString(source->currentTime(), format);
        Preferences::getInstance()->setLanguage(QStringLiteral("fr"));
        const QString french = source->convertTimeToString(source->currentTime(), format);
        Preferences::getInstance()->setLanguage(QStringLiteral("en"));
        QCOMPARE(english, QStringLiteral("Saturday 14 March 2026 09:41"));
        QVERIFY2(english != french, qPrintable(french));
        QVERIFY(french.contains(QStringLiteral("mars")));

        QSignalSpy changed(source, &TouchpanelClockSource::currentTimeChanged);
        source->setCurrentTime(source->currentTime());
        // Setting the time it already has sends no signal.
        QCOMPARE(changed.count(), 0);
        clock->advance(1000);
        // Advancing the manual clock does not deliver the signal by itself; the wait runs the
        // event loop until the source notices, for up to 2 seconds of real time.
        QVERIFY(changed.wait(2000));
        // The announced time is exactly one second after the start, so it comes from the manual
        // clock however long the wait took.
        QCOMPARE(changed.last().at(0).toULongLong(), qulonglong(start.toMSecsSinceEpoch() + 1000));
    }

    void providers()
    {
        const QSharedPointer<TpImageResource> picture = TouchpanelImageResources::getInstance()->addImageIfNotExists(ProjectFixture::pictureFile(Qt::magenta, QSize(8, 8)));
        // The providers take the id form of the address, while the indicator above is given the
        // full url.
        const QString id = picture->idUrl().toString();
        TouchpanelImageProvider images;
        QSize size;
        QImage image = images.requestImage(id, &size, QSize(2, 2));
        // The requested 2 x 2 is not applied: the picture comes back in its own size, and the size
        // output reports the same.
        QCOMPARE(image.size(), QSize(8, 8));
        QCOMPARE(size, QSize(8, 8));
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::magenta));
        QVERIFY(images.requestImage(QStringLiteral("nothing_0_png"), &size, QSize()).isNull());
        // A failed request also writes the size, so the 8 x 8 of the request before does not
        // linger.
        QCOMPARE(size, QSize(0, 0));

        TouchpanelAsynchTextureProvider textures;
        for (const QString& request : { id, QStringLiteral("nothing_0_png") }) {
            // No QML engine is involved to take over the response and the texture factory, so the
            // test owns and deletes both.
            std::unique_ptr<QQuickImageResponse> response(textures.requestImageResponse(request, QSize(2, 2)));
            QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
            QVERIFY(finished.wait(5000));
            std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
            // An unknown id still finishes and yields a factory, with a null image of size 0 x 0.
            // The empty error string shows that it is not reported as a failure.
            QCOMPARE(factory->image().isNull(), request != id);
            QCOMPARE(factory->textureSize(), request == id ? QSize(8, 8) : QSize(0, 0));
            QCOMPARE(response->errorString(), QString());
        }
    }

    void mixColor()
    {
        CppUtils utils;
        // The third argument is the share of the second colour: 0 gives the first colour unchanged
        // and 1 the second. The halves are compared with a tolerance because QColor stores its
        // channels as integers.
        const QColor mixed = utils.mixColor(Qt::red, Qt::blue, 0.5);
        QVERIFY(std::abs(mixed.redF() - 0.5) < 0.01);
        QCOMPARE(mixed.greenF(), 0.0);
        QVERIFY(std::abs(mixed.blueF() - 0.5) < 0.01);
        QCOMPARE(mixed.alphaF(), 1.0);
        QCOMPARE(utils.mixColor(Qt::red, Qt::blue, 0), QColor(Qt::red));
        QCOMPARE(utils.mixColor(Qt::red, Qt::blue, 1), QColor(Qt::blue));
    }
};

NV_TEST_MAIN(TestRenderHelpers)
#include "tst_renderhelpers.moc"
