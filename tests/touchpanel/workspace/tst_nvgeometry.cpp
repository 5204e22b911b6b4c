// The tessellation of the touch-panel shapes, without a GL context: vertex counts,
// corner and ellipse segment rules, texture coordinates and the arc helpers.

#include "support/testenv.h"
#include "touchpanel/workspace/nvgeometry.h"
#include "touchpanel/workspace/nvgeometrynode.h"
#include "support/testregistry.h"

#include <QtTest>

#include <cmath>

namespace {

// Compares each axis on its own against an absolute tolerance. A NaN coordinate makes the
// comparison false, so a broken vertex fails the check instead of slipping through.
bool near(const QPointF& a, const QPointF& b, double eps = 1e-6)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

} // namespace

// Runs the shape builders on plain geometry objects and reads the vertices back from memory, so
// nothing has to be drawn. Fills are fans: the centre first, then the outline, then the first
// outline point again. Borders and arcs are strips whose even vertices lie on the outer edge and
// odd ones on the inner edge, and a closed border repeats its first pair. The expected counts and
// indices in the slots follow from these two layouts, with y growing downwards.
class TestNvGeometry : public QObject
{
    Q_OBJECT

private:
    // QSGGeometry keeps a reference to its attribute set, so the set is a member here and outlives
    // the geometries, which are locals of the slots.
    NvAttributeSet m_attributes;

    // Makes a new object on each call, so a fill and a border built in the same slot do not share
    // vertices.
    std::unique_ptr<NvGeometry> geometry() { return std::make_unique<NvGeometry>(m_attributes.set, 5); }

private slots:
    void attributeLayout()
    {
        const auto g = geometry();
        // 32 bytes are four 8-byte doubles, x, y, u and v. The tests read the buffer through
        // PosTexAttribute, so its layout and this attribute set have to change together.
        QCOMPARE(g->sizeOfVertex(), 32);
        QCOMPARE(g->attributeCount(), 2);
        QCOMPARE(int(g->attributes()[0].type), int(QSGGeometry::DoubleType));
        QVERIFY(g->attributes()[0].isVertexCoordinate);
        QCOMPARE(int(g->attributes()[1].tupleSize), 2);
        // Without indices the vertices are drawn in stored order, which is why closed shapes have
        // to repeat their starting vertices.
        QCOMPARE(g->indexCount(), 0);
    }

    void cornerSegments_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("points");
        // The rows fit one point per 2.5 units of radius, rounded up, with a floor of 4. For 10.1
        // that is 4.04, so 5 points; for 25 it is exactly 10.
        QTest::newRow("none") << 0.0 << 4;
        QTest::newRow("floor") << 5.0 << 4;
        QTest::newRow("ten") << 10.0 << 4;
        QTest::newRow("just above") << 10.1 << 5;
        QTest::newRow("twenty-five") << 25.0 << 10;
    }
    void cornerSegments()
    {
        QFETCH(double, radius);
        QFETCH(int, points);
        QCOMPARE(NvGeometry::rectangleCornerSegments(radius), points);
    }

    void ellipseSegments_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("segments");
        // The rows fit a quarter of the longer side with a floor of 30: 100 / 4 = 25 is raised to
        // 30, 400 / 4 = 100, and the tall shape gives 200 / 4 = 50 from its height.
        QTest::newRow("floor") << QSizeF(100, 60) << 30;
        QTest::newRow("wide") << QSizeF(400, 100) << 100;
        QTest::newRow("tall") << QSizeF(50, 200) << 50;
    }
    void ellipseSegments()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, segments);
        QCOMPARE(NvGeometry::calculateEllipseSegments(size.width(), size.height()), segments);
    }

    // Square corners: a 6-vertex fan with the corners of the inner rectangle and a
    // 10-vertex strip alternating outer and inner corners.
    void squareCorners()
    {
        const auto fill = geometry();
        // The last argument is the number of points per corner; -1 leaves it to be worked out from
        // the radius.
        NvGeometry::updateRectangleGeometry(fill.get(), QRectF(0, 0, 100, 50), 0, 2, -1);
        // The centre, four corners and the first corner again: 1 + 4 + 1.
        QCOMPARE(fill->vertexCount(), 6);
        QCOMPARE(int(fill->drawingMode()), int(QSGGeometry::DrawTriangleFan));
        const PosTexAttribute* v = fill->vertices();
        QVERIFY(near(v[0].pointFromPos(), QPointF(50, 25)));
        QCOMPARE(QPointF(v[0].u, v[0].v), QPointF(0.5, 0.5));
        // The border of 2 insets the fill on all sides, so its corners run from (2, 2) to (98,
        // 48). Texture coordinates reach 1 at that inner corner, not at the outer rectangle.
        QVERIFY(near(v[1].pointFromPos(), QPointF(2, 2)));
        QVERIFY(near(v[3].pointFromPos(), QPointF(98, 48)));
        QCOMPARE(QPointF(v[3].u, v[3].v), QPointF(1, 1));
        QVERIFY(near(v[5].pointFromPos(), v[1].pointFromPos()));

        const auto border = geometry();
        // A negative radius gives the same square corners as zero.
        NvGeometry::updateRectangleBorderGeometry(border.get(), QRectF(0, 0, 100, 50), -3, 2, -1);
        QCOMPARE(border->vertexCount(), 10);
        QCOMPARE(int(border->drawingMode()), int(QSGGeometry::DrawTriangleStrip));
        const PosTexAttribute* b = border->vertices();
        // Outer and inner corners in pairs, going round from the top left. The fifth pair equals
        // the first and closes the band.
        const QPointF expected[] = { { 0, 0 }, { 2, 2 }, { 100, 0 }, { 98, 2 }, { 100, 50 }, { 98, 48 }, { 0, 50 }, { 2, 48 }, { 0, 0 }, { 2, 2 } };
        for (int i = 0; i < 10; ++i)
            QVERIFY2(near(b[i].pointFromPos(), expected[i]), qPrintable(QString::number(i)));
    }

    void roundedCounts_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("border");
        QTest::addColumn<int>("fillVertices");
        QTest::addColumn<int>("borderVertices");
        // With n points a corner the fill has 4n + 2 vertices and the border 8n + 2. Radius 10
        // gives n = 4, so 18 and 34; radius 25 gives n = 10, so 42 and 82.
        QTest::newRow("radius 10") << QRectF(0, 0, 100, 50) << 10.0 << 2.0 << 18 << 34;
        QTest::newRow("radius 25") << QRectF(0, 0, 100, 50) << 25.0 << 2.0 << 42 << 82;
        // Clamped to half the shorter side: 20, 8 points a corner.
        QTest::newRow("clamped") << QRectF(0, 0, 100, 40) << 50.0 << 1.0 << 34 << 66;
        // With no size the radius is clamped to 0, so the square forms with 6 and 10 vertices come
        // out instead of the 18 and 34 that radius 10 would give.
        QTest::newRow("zero size") << QRectF(0, 0, 0, 0) << 10.0 << 0.0 << 6 << 10;
    }
    void roundedCounts()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(double, border);
        QFETCH(int, fillVertices);
        QFETCH(int, borderVertices);
        const auto fill = geometry();
        NvGeometry::updateRectangleGeometry(fill.get(), rect, radius, border, -1);
        QCOMPARE(fill->vertexCount(), fillVertices);
        const auto band = geometry();
        NvGeometry::updateRectangleBorderGeometry(band.get(), rect, radius, border, -1);
        QCOMPARE(band->vertexCount(), borderVertices);
    }

    // Radius 10, border 2: the fill's corners are concentric with the border's, the outline
    // starts at the bottom-left corner, the fan closes on its first point and texture
    // coordinates span the inner rectangle.
    void roundedFill()
    {
        const auto fill = geometry();
        NvGeometry::updateRectangleGeometry(fill.get(), QRectF(0, 0, 100, 50), 10, 2, -1);
        const PosTexAttribute* v = fill->vertices();
        // The corner's centre is (10, 40) and the inner radius 10 - 2 = 8. Its four points are
        // vertices 1 to 4, running from the bottom of the arc to its left end.
        QVERIFY(near(v[1].pointFromPos(), QPointF(10, 48)));          // (r, h - r) + 8 down
        QVERIFY(near(v[4].pointFromPos(), QPointF(2, 40)));           // end of the first arc
        QVERIFY(near(v[17].pointFromPos(), v[1].pointFromPos()));
        // The inner rectangle is 96 wide and starts at x = 2, so the point at x = 10 maps to (10 -
        // 2) / 96.
        QVERIFY(std::abs(v[1].u - 8.0 / 96) < 1e-6);
        QVERIFY(std::abs(v[1].v - 1.0) < 1e-6);
        QVERIFY(std::abs(v[4].u - 0.0) < 1e-6);
    }

    // A border wider than the radius: the inner outline is square while the outer stays round.
    void borderWiderThanRadius()
    {
        const auto band = geometry();
        NvGeometry::updateRectangleBorderGeometry(band.get(), QRectF(0, 0, 100, 50), 5, 8, -1);
        // Radius 5 uses the floor of 4 points a corner, 16 in all. The square inner outline keeps
        // the same number, because the strip needs one inner point for each outer one.
        QCOMPARE(band->vertexCount(), 2 * 16 + 2);
        const PosTexAttribute* v = band->vertices();
        QVERIFY(near(v[0].pointFromPos(), QPointF(5, 50)));
        // The inner radius 5 - 8 would be negative, so the first corner's four inner points all
        // fall on (8, 42) and its inner edge shrinks to a point.
        for (int k = 0; k < 4; ++k)
            QVERIFY(near(v[2 * k + 1].pointFromPos(), QPointF(8, 42)));
        const auto fill = geometry();
        NvGeometry::updateRectangleGeometry(fill.get(), QRectF(0, 0, 100, 50), 5, 8, -1);
        // The fill has to start on the same inner corner as the border, or a gap or overlap would
        // show between them.
        QVERIFY(near(fill->vertices()[1].pointFromPos(), QPointF(8, 42)));
    }

    // Ellipses: 100 x 60 uses 30 segments (32 fill, 62 border vertices), 400 x 100 uses 100.
    void ellipses_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("fillVertices");
        QTest::addColumn<int>("borderVertices");
        QTest::newRow("100 x 60") << QSizeF(100, 60) << 32 << 62;
        QTest::newRow("400 x 100") << QSizeF(400, 100) << 102 << 202;
    }
    void ellipses()
    {
        QFETCH(QSizeF, size);
        QFETCH(int, fillVertices);
        QFETCH(int, borderVertices);
        // The segment count is passed in by the caller. With s segments the fill has s + 2
        // vertices and the border 2s + 2.
        const int segments = NvGeometry::calculateEllipseSegments(size.width(), size.height());
        const auto fill = geometry();
        NvGeometry::updateEllipseGeometry(fill.get(), QRectF(QPointF(0, 0), size), 2, segments);
        QCOMPARE(fill->vertexCount(), fillVertices);
        const PosTexAttribute* v = fill->vertices();
        QVERIFY(near(v[0].pointFromPos(), QPointF(size.width() / 2, size.height() / 2)));
        // The outline starts at the rightmost point, moved in by the border of 2, where the
        // texture coordinate is (1, 0.5).
        QVERIFY(near(v[1].pointFromPos(), QPointF(size.width() - 2, size.height() / 2)));
        QCOMPARE(QPointF(v[1].u, v[1].v), QPointF(1, 0.5));
        QVERIFY(near(v[fillVertices - 1].pointFromPos(), v[1].pointFromPos()));
        const auto border = geometry();
        NvGeometry::updateEllipseBorderGeometry(border.get(), QRectF(QPointF(0, 0), size), 2, segments);
        QCOMPARE(border->vertexCount(), borderVertices);
        QVERIFY(near(border->vertices()[0].pointFromPos(), QPointF(size.width(), size.height() / 2)));
        QVERIFY(near(border->vertices()[1].pointFromPos(), QPointF(size.width() - 2, size.height() / 2)));
    }

    // Segment counts below one are held at one instead of dividing by zero.
    void ellipseGuard()
    {
        const auto fill = geometry();
        NvGeometry::updateEllipseGeometry(fill.get(), QRectF(0, 0, 10, 10), 0, 0);
        // One segment still needs the centre, a start and an end point. A division by the zero
        // count would leave NaN or infinite coordinates, which the loop looks for.
        QCOMPARE(fill->vertexCount(), 3);
        for (int i = 0; i < fill->vertexCount(); ++i)
            QVERIFY(std::isfinite(fill->vertices()[i].x) && std::isfinite(fill->vertices()[i].y));
        const auto band = geometry();
        // The fourth argument is the segment count, here a fraction below one.
        NvGeometry::updateArcGeometry(band.get(), QRectF(0, 0, 10, 10), 2, 0.5, 0, 90);
        for (int i = 0; i < band->vertexCount(); ++i)
            QVERIFY(std::isfinite(band->vertices()[i].x));
    }

    void arcBand()
    {
        const auto band = geometry();
        NvGeometry::updateArcGeometry(band.get(), QRectF(0, 0, 100, 100), 10, 4, 0, 90);
        // Four segments have five boundaries, and each contributes an outer and an inner vertex.
        QCOMPARE(band->vertexCount(), 10);
        const PosTexAttribute* v = band->vertices();
        QVERIFY(near(v[0].pointFromPos(), QPointF(100, 50)));
        QVERIFY(near(v[1].pointFromPos(), QPointF(90, 50)));
        // The span is given in degrees and runs from the right to the bottom, so positive angles
        // turn clockwise on screen. The band of 10 puts the inner end at y = 90.
        QVERIFY(near(v[8].pointFromPos(), QPointF(50, 100)));
        QVERIFY(near(v[9].pointFromPos(), QPointF(50, 90)));
    }

    void arcPoints()
    {
        // This helper takes radians, unlike updateArcGeometry. Both ends are included, so 4 points
        // over a quarter turn are 30 degrees apart.
        const QVector<QPointF> points = arc(QPointF(10, 10), 4, 10, 0, M_PI_2);
        QCOMPARE(points.size(), 4);
        QVERIFY(near(points[0], QPointF(20, 10)));
        // 10 + 10 cos 30 is 18.6603 and 10 + 10 sin 30 is 15; the wider tolerance allows for the
        // rounded literal.
        QVERIFY(near(points[1], QPointF(18.66, 15), 0.01));
        QVERIFY(near(points[2], QPointF(15, 18.66), 0.01));
        QVERIFY(near(points[3], QPointF(10, 20)));
    }

    // Fewer than two points: none for zero or less, the start point alone for one.
    void arcGuard()
    {
        QVERIFY(arc(QPointF(), 0, 10, 0, 1).isEmpty());
        QVERIFY(arc(QPointF(), -3, 10, 0, 1).isEmpty());
        // The step between points would be the span divided by count - 1, which is zero here, so a
        // single point needs its own case.
        const QVector<QPointF> one = arc(QPointF(1, 1), 1, 10, 0, M_PI);
        QCOMPARE(one.size(), 1);
        QVERIFY(near(one[0], QPointF(11, 1)));
        // An explicit corner count of 1 is raised to 2.
        const auto fill = geometry();
        NvGeometry::updateRectangleGeometry(fill.get(), QRectF(0, 0, 100, 50), 10, 0, 1);
        QCOMPARE(fill->vertexCount(), 4 * 2 + 2);
    }

    void circlePoints()
    {
        const QVector<QPointF> points = circle(4);
        // Points on the unit circle around the origin, a quarter turn apart. The start is not
        // repeated at the end, whereas arc includes both ends.
        QCOMPARE(points.size(), 4);
        QVERIFY(near(points[0], QPointF(1, 0)));
        QVERIFY(near(points[1], QPointF(0, 1)));
        QVERIFY(near(points[2], QPointF(-1, 0)));
        QVERIFY(near(points[3], QPointF(0, -1)));
        QVERIFY(circle(0).isEmpty());
    }

    void blockedNode()
    {
        NvGeometryNode node;
        // The scene graph asks isSubtreeBlocked whether to skip a node and its children, so a new
        // node has to answer no or it would not be drawn.
        QVERIFY(!node.isSubtreeBlocked());
        node.setBlocked(true);
        QVERIFY(node.isSubtreeBlocked());
    }
};

NV_TEST_GUILESS_MAIN(TestNvGeometry)
#include "tst_nvgeometry.moc"
