// The touch-panel shapes drawn for real: a QQuickView shows TouchpanelItemCpp and
// TouchpanelSliderItemCpp with each fill material, and pixels sampled where the progress,
// border and blending rules put them have the expected colours.

#include "support/testenv.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Draws the two touch-panel shapes in a real window and checks the result by reading pixels back.
// One view and one pair of pictures, set up before the first test, are shared by all the tests, so
// property values set in one stay until something sets them again. The table of cases names a
// shape, the properties to set, a background and the points to sample; the test behind it hides
// the other shape, applies defaults and then the case, grabs the window and compares. A last test
// changes one shape in several steps, to see that each change reaches the screen.
struct Sample
{
    // In pixels of the grabbed image, from the top left corner.
    QPoint point;
    // Compared per channel with a tolerance of 2; alpha is not compared.
    QColor color;
};

// Encodes a 16x16 picture of one colour in memory and registers its bytes, so the scene loads it
// through a resource URL like any other picture. PNG is lossless, so the sampled colour can be
// compared with the one passed in.
QSharedPointer<TpImageResource> materialsPicture(const QColor& color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TouchpanelImageResources::getInstance()->addImageIfNotExists(bytes);
}

// Both shapes fill the 200x100 root, so item coordinates equal scene coordinates. The two images
// are hidden and only feed the shapes: red as the first source, blue as the second. The slider's
// own colour is transparent, so the part its progress leaves uncovered shows the background. The
// object names are what find() looks up.
const QString kMaterialsQml = QStringLiteral(R"(
import QtQuick 2.12
import Touchpanel 1.0

Rectangle {
    objectName: "background"
    width: 200
    height: 100
    color: "black"

    Image { id: redImage; objectName: "redImage"; source: redUrl; visible: false }
    Image { id: blueImage; objectName: "blueImage"; source: blueUrl; visible: false }

    TouchpanelItemCpp {
        objectName: "item"
        anchors.fill: parent
        radius: 0
        borderEnabled: false
        sourceItem: redImage
        sourceItem_2: blueImage
    }

    TouchpanelSliderItemCpp {
        objectName: "slider"
        anchors.fill: parent
        visible: false
        radius: 0
        borderEnabled: false
        color: "transparent"
        sourceItem_2: blueImage
    }
}
)");

} // namespace

// Lets the sample list travel through the test table as a column and come back out with QFETCH.
Q_DECLARE_METATYPE(QList<Sample>)

class TestMaterials : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tptest::QuickHarness> m_harness;
    // Pictures must stay registered while the view shows them.
    QList<QSharedPointer<TpImageResource>> m_pictures;

private slots:
    void initTestCase()
    {
        // Comes first because the rest needs rendering; a failure here makes Qt Test skip the
        // other test functions.
        QVERIFY2(tptest::openGLAvailable(), "no OpenGL context: run the tests under an X server (the test command starts Xvfb)");
        m_harness = std::make_unique<tptest::QuickHarness>();
        m_pictures = { materialsPicture(Qt::red), materialsPicture(Qt::blue) };
        // Both URLs must be in the context before load(), since the image bindings read them while
        // the scene is created.
        m_harness->context()->setContextProperty(QStringLiteral("redUrl"), m_pictures.at(0)->url().toString());
        m_harness->context()->setContextProperty(QStringLiteral("blueUrl"), m_pictures.at(1)->url().toString());
        QVERIFY(m_harness->load(QStringLiteral("materials.qml"), kMaterialsQml, QSize(200, 100)));
        for (const char* name : { "redImage", "blueImage" }) {
            QQuickItem* image = m_harness->find(QLatin1String(name));
            QVERIFY(image);
            // The picture may arrive after load() has returned, so the status is polled instead of
            // read once.
            QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
            QCOMPARE(image->property("sourceSize").toSize(), QSize(16, 16));
        }
        QVERIFY2(m_harness->warnings().isEmpty(), qPrintable(m_harness->warnings().join('\n')));
    }

    void draw_data()
    {
        // The names and types here must match the QFETCH lines in draw(), and each row streams its
        // values in this order.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QList<Sample>>("samples");

        const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), black(0, 0, 0), white(255, 255, 255);
        using Map = QVariantMap;
        QTest::newRow("colour") << "item" << Map { { "materialType", 0 }, { "color", red } } << black
                                << QList<Sample> { { { 100, 50 }, red }, { { 1, 1 }, red } };
        // Premultiplied on the CPU: red at alpha 128 over black stays at half red.
        QTest::newRow("half-transparent colour") << "item" << Map { { "materialType", 0 }, { "color", QColor(255, 0, 0, 128) } } << black
                                                 << QList<Sample> { { { 100, 50 }, QColor(128, 0, 0) } };
        // With a width of 10 the band covers x 0 to 10 and 190 to 200, and y 90 to 100 at the
        // bottom, so 4, 195 and 96 fall inside it and the centre keeps the fill.
        QTest::newRow("border band") << "item"
                                     << Map { { "materialType", 0 }, { "color", red }, { "borderEnabled", true }, { "borderWidth", 10 }, { "borderColor", blue } }
                                     << black << QList<Sample> { { { 4, 50 }, blue }, { { 100, 50 }, red }, { { 195, 50 }, blue }, { { 100, 96 }, blue } };
        QTest::newRow("border only") << "item"
                                     << Map { { "materialType", 0 }, { "fillEnabled", false }, { "borderEnabled", true }, { "borderWidth", 10 }, { "borderColor", blue } }
                                     << black << QList<Sample> { { { 4, 50 }, blue }, { { 100, 50 }, black } };
        // The corner points lie outside the ellipse inscribed in 200x100: for (2, 2), 0.98² +
        // 0.96² is about 1.88, above 1.
        QTest::newRow("ellipse") << "item" << Map { { "materialType", 0 }, { "color", red }, { "itemType", 1 } } << black
                                 << QList<Sample> { { { 100, 50 }, red }, { { 2, 2 }, black }, { { 197, 97 }, black } };
        QTest::newRow("image") << "item" << Map { { "materialType", 1 } } << black << QList<Sample> { { { 100, 50 }, red } };
        // Progress 0.5 of 200 puts the edge at x = 100, with the second colour on the left; 98 and
        // 102 pin the edge down to a few pixels.
        QTest::newRow("two colours") << "item" << Map { { "materialType", 2 }, { "color", red }, { "color_2", blue }, { "progress", 0.5 } } << black
                                     << QList<Sample> { { { 50, 50 }, blue }, { { 98, 50 }, blue }, { { 102, 50 }, red }, { { 150, 50 }, red } };
        // Vertical progress grows from the bottom: 0.25 of 100 puts the edge at y = 75, between
        // the samples at 77 and 72.
        QTest::newRow("two colours vertical") << "item"
                                              << Map { { "materialType", 2 }, { "color", red }, { "color_2", blue }, { "progress", 0.25 }, { "vertical", true } }
                                              << black << QList<Sample> { { { 100, 90 }, blue }, { { 100, 77 }, blue }, { { 100, 72 }, red }, { { 100, 10 }, red } };
        QTest::newRow("two images") << "item" << Map { { "materialType", 3 }, { "progress", 0.5 } } << black
                                    << QList<Sample> { { { 50, 50 }, blue }, { { 150, 50 }, red } };
        QTest::newRow("colour and image") << "item" << Map { { "materialType", 4 }, { "color", green }, { "progress", 0.5 } } << black
                                          << QList<Sample> { { { 50, 50 }, blue }, { { 150, 50 }, green } };
        // The first colour is white but no sample expects it: the red picture takes its place on
        // the uncovered side.
        QTest::newRow("image and colour") << "item"
                                          << Map { { "materialType", 5 }, { "color", white }, { "color_2", green }, { "progress", 0.5 } } << black
                                          << QList<Sample> { { { 50, 50 }, green }, { { 150, 50 }, red } };
        QTest::newRow("progress") << "slider" << Map { { "color_2", green }, { "progress", 0.5 } } << black
                                  << QList<Sample> { { { 50, 50 }, green }, { { 98, 50 }, green }, { { 102, 50 }, black }, { { 150, 50 }, black } };
        QTest::newRow("progress vertical") << "slider" << Map { { "color_2", green }, { "progress", 0.25 }, { "vertical", true } } << black
                                           << QList<Sample> { { { 100, 90 }, green }, { { 100, 77 }, green }, { { 100, 72 }, black }, { { 100, 10 }, black } };
        QTest::newRow("progress zero") << "slider" << Map { { "color_2", green }, { "progress", 0.0 } } << black
                                       << QList<Sample> { { { 1, 50 }, black }, { { 100, 98 }, black } };
        // The colour's alpha counts twice: alpha 0.5 covers at 0.25.
        QTest::newRow("progress half alpha") << "slider" << Map { { "color_2", QColor(0, 255, 0, 128) }, { "progress", 1.0 } } << white
                                             << QList<Sample> { { { 50, 50 }, QColor(191, 255, 191) } };
        // Even at full progress the 10 pixels of padding stay uncovered, so x = 5 and y = 5 show
        // the background.
        QTest::newRow("progress padded") << "slider" << Map { { "color_2", green }, { "progress", 1.0 }, { "padding", 10 } } << black
                                         << QList<Sample> { { { 5, 50 }, black }, { { 15, 50 }, green }, { { 100, 5 }, black } };
        QTest::newRow("image progress") << "slider" << Map { { "foregroundMaterialType", 1 }, { "color_2", white }, { "progress", 0.5 } } << black
                                        << QList<Sample> { { { 50, 50 }, blue }, { { 150, 50 }, black } };
    }

    void draw()
    {
        QFETCH(QString, target);
        QFETCH(QVariantMap, properties);
        QFETCH(QColor, background);
        QFETCH(QList<Sample>, samples);

        // Each row starts from a fresh item of the kind, so settings do not leak between rows.
        QQuickItem* item = m_harness->find(target);
        // Both shapes cover the whole scene, so the one not under test has to be hidden or it
        // could show in the samples.
        QQuickItem* other = m_harness->find(target == QLatin1String("item") ? QStringLiteral("slider") : QStringLiteral("item"));
        QVERIFY(item && other);
        other->setVisible(false);
        item->setVisible(true);
        // A property that a new row changes needs an entry here, or its value carries over into
        // the following rows.
        const QVariantMap defaults = target == QLatin1String("item")
            ? QVariantMap { { "materialType", 0 }, { "color", QColor(Qt::red) }, { "color_2", QColor(Qt::white) }, { "borderEnabled", false },
                            { "fillEnabled", true }, { "itemType", 0 }, { "progress", 0.0 }, { "vertical", false } }
            : QVariantMap { { "foregroundMaterialType", 4 }, { "color_2", QColor(Qt::white) }, { "progress", 0.0 }, { "vertical", false }, { "padding", 0 } };
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            item->setProperty(it.key().toLatin1(), it.value());
        // Applied after the defaults so that the row wins. setProperty() returns false for a name
        // the item does not declare, so a misspelt property fails the row.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            QVERIFY2(item->setProperty(it.key().toLatin1(), it.value()), qPrintable(it.key()));
        m_harness->find(QStringLiteral("background"))->setProperty("color", background);

        // Grabbed once into a variable because TP_COMPARE_PIXEL expands its image argument twice.
        const QImage image = m_harness->grab();
        // The sample points count on one image pixel per scene unit; a scaled display would fail
        // here rather than at a misleading pixel.
        QCOMPARE(image.size(), QSize(200, 100));
        for (const Sample& sample : samples)
            TP_COMPARE_PIXEL(image, sample.point.x(), sample.point.y(), sample.color);
        // The list is never emptied, so a warning raised in one row also fails the rows after it.
        QVERIFY2(m_harness->warnings().isEmpty(), qPrintable(m_harness->warnings().join('\n')));
    }

    // The node is rebuilt for a new material, and updated in place for a new colour.
    void materialSwitch()
    {
        // Only the properties set below are controlled here; the others keep what the last "item"
        // row of draw() left.
        QQuickItem* item = m_harness->find(QStringLiteral("item"));
        m_harness->find(QStringLiteral("slider"))->setVisible(false);
        item->setVisible(true);
        item->setProperty("materialType", 0);
        item->setProperty("color", QColor(Qt::green));
        TP_COMPARE_PIXEL(m_harness->grab(), 100, 50, QColor(Qt::green));
        item->setProperty("materialType", 1);
        TP_COMPARE_PIXEL(m_harness->grab(), 100, 50, QColor(Qt::red));
        item->setProperty("materialType", 0);
        item->setProperty("color", QColor(Qt::blue));
        TP_COMPARE_PIXEL(m_harness->grab(), 100, 50, QColor(Qt::blue));
        // The image opacity repaints by itself.
        item->setProperty("materialType", 1);
        // Gives the picture a known colour to disappear into once its opacity is 0.
        m_harness->find(QStringLiteral("background"))->setProperty("color", QColor(Qt::black));
        TP_COMPARE_PIXEL(m_harness->grab(), 100, 50, QColor(Qt::red));
        // Nothing else changes between the two grabs, so black at the centre can only come from
        // the new opacity.
        item->setProperty("imageOpacity", 0.0);
        TP_COMPARE_PIXEL(m_harness->grab(), 100, 50, QColor(Qt::black));
        // Put back because the item is shared and the defaults in draw() do not cover the opacity.
        item->setProperty("imageOpacity", 1.0);
    }
};

NV_TEST_MAIN(TestMaterials)
#include "tst_materials.moc"
