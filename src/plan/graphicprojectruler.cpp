/*
 * Draws a ruler whose scale follows the scene's offset and zoom and the view's mapping. Scene
 * signals and mouse positions update the stored state and schedule a repaint; paintEvent then asks
 * computeTicks for the ticks and paints them over the highlighted plan stretch. The scene places a
 * plan coordinate at (plan + offset) * zoom, and origin(), getCursorPos() and the painting all
 * rely on that one relation. Scene and view must both be set before anything but the background is
 * drawn.
 */
#include "plan/graphicprojectruler.h"

#include "core/preferences.h"
#include "plan/customgraphicsscene.h"

#include <QGraphicsView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Ticks are worked out in two coordinates: "along" the ruler and "across" it. The
// horizontal ruler paints them as x and y; the vertical one turns the painter so that
// along runs from its bottom end upwards and across is the widget's x. Across 0 is the
// far edge and across T (the thickness) the edge facing the view, except on a horizontal
// ruler below the view, which is drawn flipped.

GraphicProjectRuler::GraphicProjectRuler(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // Each list must ascend: computeTicks takes the spacings in this order and stops at the first
    // that gets a label, so a coarse one placed early would hide the finer ones.
    m_steps.insert(MILIMETER, {1, 10, 100, 1000, 10000, 100000, 1000000});
    m_steps.insert(CENTIMETER, {0.1f, 0.5f, 1, 10, 100, 1000, 10000, 100000});
    m_steps.insert(METER, {0.001f, 0.01f, 0.1f, 0.5f, 1, 10, 100, 1000});
    m_steps.insert(INCH, {0.125f, 0.25f, 0.5f, 1, 12, 36, 72, 198, 792, 7200});
    m_steps.insert(FOOT, {1.0f / 12, 0.25f, 0.5f, 1, 3, 6, 16.5f, 66, 600});
    m_steps.insert(YARD, {1.0f / 3, 1, 2, 22, 200});
    m_zoom = 1.0f;
    m_namedUnit = Preferences::getInstance()->getPrimaryUnit();
    m_unitValue = getUnitValue(m_namedUnit);
    const QPalette p = palette();
    m_backColor = p.color(QPalette::Window);
    m_highlightColor = p.color(QPalette::Base);
    m_foreColor = p.color(QPalette::WindowText);
    m_fore2Color = p.color(QPalette::WindowText);
    m_cursorColor = QColor(Qt::black);
    // Without tracking, mouseMoveEvent would come only while a button is held.
    setMouseTracking(true);
    update();
}

GraphicProjectRuler::~GraphicProjectRuler() = default;

void GraphicProjectRuler::setGraphicsScene(CustomGraphicsScene* scene)
{
    // Cuts the slot and the lambda alike, since both were connected with this ruler as receiver;
    // otherwise the former scene would go on moving the scale.
    if (m_scene)
        disconnect(m_scene.data(), nullptr, this, nullptr);
    m_scene = scene;
    if (!m_scene)
        return;
    connect(m_scene.data(), &CustomGraphicsScene::offsetChanged, this, &GraphicProjectRuler::setOffset);
    connect(m_scene.data(), &CustomGraphicsScene::zoomChanged, this,
            [this](double zoom) { setZoom(float(zoom)); });
    // The signals report changes only, so the current values are fetched once here.
    setOffset(m_scene->getOffset());
    setZoom(float(m_scene->getZoom()));
}

void GraphicProjectRuler::setGraphicsView(QGraphicsView* view)
{
    m_view = view;
}

void GraphicProjectRuler::repaintSoon()
{
    // The timer has the ruler as context, so it is dropped if the ruler is destroyed first.
    // Several calls in a row each start a timer, but Qt merges pending update() requests.
    QTimer::singleShot(25, this, [this] { update(); });
}

void GraphicProjectRuler::setOffset(QPointF offset)
{
    m_offset = offset;
    repaintSoon();
    // The mouse has not moved, but another plan coordinate now lies under it.
    emit cursorPosChanged();
}

void GraphicProjectRuler::setZoom(float zoom)
{
    m_zoom = zoom;
    repaintSoon();
    emit cursorPosChanged();
}

void GraphicProjectRuler::setNamedUnit(Unit unit)
{
    // Unit and value must change together: computeTicks picks the spacings by the one and scales
    // them by the other.
    m_namedUnit = unit;
    m_unitValue = getUnitValue(unit);
    update();
}

void GraphicProjectRuler::setMousePos(QPointF pos)
{
    m_mousePos = pos;
    update();
    emit cursorPosChanged();
}

void GraphicProjectRuler::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePos = QPointF(event->pos());
    update();
    emit cursorPosChanged();
}

bool GraphicProjectRuler::flipped() const
{
    return m_orientation == Qt::Horizontal && !Preferences::getInstance()->startCoordsAtTopLeft();
}

double GraphicProjectRuler::origin() const
{
    // Needs a view, which computeTicks checks first. With the scene origin at pixel 400, zoom 0.5
    // and offset -200, the plan origin lies at 400 - 100 = 300. The vertical result is measured
    // from the bottom end.
    const QPointF sceneOrigin = m_view->mapFromScene(QPointF(0, 0));
    if (m_orientation == Qt::Horizontal)
        return sceneOrigin.x() + double(m_zoom) * m_offset.x();
    return height() - (sceneOrigin.y() + double(m_zoom) * m_offset.y());
}

double GraphicProjectRuler::length() const
{
    return m_orientation == Qt::Horizontal ? rect().width() : rect().height();
}

int GraphicProjectRuler::thickness() const
{
    return m_orientation == Qt::Horizontal ? rect().height() : rect().width();
}

float GraphicProjectRuler::getCursorPos() const
{
    if (!m_scene || !m_view || m_zoom == 0)
        return 0;
    const double u = m_unitValue;
    if (m_orientation == Qt::Horizontal) {
        // Undoes the scene's placement: scene x 100 at zoom 2 with offset 10 is plan coordinate
        // 40, which is 4 units when a unit is worth 10.
        const QPointF q = m_view->mapToScene(QPoint(int(m_mousePos.x()), 0));
        return float((q.x() / m_zoom - m_offset.x()) / u);
    }
    if (m_orientation == Qt::Vertical) {
        const QPointF q = m_view->mapToScene(QPoint(0, int(m_mousePos.y())));
        // Scene y grows downwards, so it is negated to count upwards, and negated back when the
        // origin is at the top left.
        const double value = -(q.y() / m_zoom - m_offset.y()) / u;
        return float(Preferences::getInstance()->startCoordsAtTopLeft() ? -value : value);
    }
    return 0;
}

namespace {

// The whole-unit step between labelled ticks of a spacing: 1 for the fractions of a unit,
// the spacing itself when it is whole, 33 for 16.5 feet.
qint64 wholeUnitStep(double s)
{
    // Looks for the smallest multiple of the spacing that is nearly whole: 0.125 needs m = 8 and
    // gives 1. The tolerance grows with m because the float's rounding error does too. The floor
    // of 0.5 keeps a product near zero from rounding to a step of 0, by which computeTicks
    // divides.
    for (int m = 1; m <= 1000; ++m) {
        const double units = s * m;
        if (units >= 0.5 && std::fabs(units - std::round(units)) < 1e-3 * m)
            return std::llround(units);
    }
    return 1;
}

} // namespace

QList<GraphicProjectRuler::Tick> GraphicProjectRuler::computeTicks() const
{
    QList<Tick> ticks;
    // Written as !(zoom > 0) so that NaN is refused as well.
    if (!m_scene || !m_view || !(m_zoom > 0) || !std::isfinite(m_zoom))
        return ticks;
    if (m_orientation != Qt::Horizontal && m_orientation != Qt::Vertical)
        return ticks;
    const bool vertical = m_orientation == Qt::Vertical;
    const bool topLeft = Preferences::getInstance()->startCoordsAtTopLeft();
    const QRectF plan = m_scene->getProjectRect();
    const double zoom = m_zoom;
    const double u = m_unitValue;
    const double o = origin();
    const double L = length();
    // The plan coordinates at both ends of the ruler, rounded outwards: origin 300, zoom 0.5 and
    // length 800 give -600 to 1000.
    const double start = std::floor(-o / zoom);
    const double end = std::ceil((L - o) / zoom);
    const QFontMetrics metrics = fontMetrics();
    // A deep zoom out must not make millions of ticks.
    constexpr int kMaxTicks = 20000;

    for (const float s : m_steps.value(m_namedUnit)) {
        // Pixels between two ticks. Below 8 the spacing is skipped, from 8 to under 15 it adds
        // plain ticks and the next spacing is tried too, and from 15 it may carry labels.
        const double pixels = zoom * u * s;
        if (pixels < 8)
            continue;
        const double d = u * s;
        // The first tick is a multiple of d, so ticks stay fixed to the plan while it scrolls.
        // fmod keeps the sign of start: with d 100, both 605 and -605 lead to 600 and -600.
        const double first = start - std::fmod(start, d);
        if (!(first < end))
            continue;
        const int from = ticks.size();
        QList<qint64> wholeValues; // per tick of this spacing; used where it has a label
        int widest = 0;
        int count = 0;
        for (double p = first; p < end && count < kMaxTicks; p += d, ++count) {
            Tick tick;
            tick.along = int(zoom * p + o) + (vertical ? 1 : 0);
            const double coordinate = vertical ? -p : p;
            tick.onPlan = vertical ? (plan.top() <= coordinate && coordinate <= plan.bottom())
                                   : (plan.left() <= coordinate && coordinate <= plan.right());
            // A label stretches onwards from its tick, so at the plan's far end the tick still
            // lies on the plan but its label does not.
            tick.labelOnPlan = vertical ? (plan.top() < coordinate && coordinate <= plan.bottom())
                                        : (plan.left() <= coordinate && coordinate < plan.right());
            qint64 wholeValue = 0;
            if (pixels >= 15) {
                const double v = (vertical && topLeft) ? -p : p;
                const double wholeRest = std::fabs(std::fmod(v, u));
                const double halfRest = std::fabs(std::fmod(v, u / 2));
                // Adding up d gathers rounding errors, so a remainder just under a full unit
                // counts as whole too: with u 1000 and s 0.1, below 1 or above 999.
                const bool whole = wholeRest < 0.01 * s * u || wholeRest > (1 - 0.01 * s) * u;
                const bool half = halfRest < 0.01 * u / 2 || halfRest > (1 - 0.01 * s) * u / 2;
                tick.depth = whole ? 0 : (half ? 0.33 : 0.67);
                if (whole) {
                    wholeValue = std::llround(v / u);
                    tick.label = QString::number(double(wholeValue), 'g', 6);
                    widest = std::max(widest, metrics.horizontalAdvance(tick.label));
                }
            }
            // Appended for unlabelled ticks as well, so that index i - from below matches the
            // tick.
            wholeValues.append(wholeValue);
            ticks.append(tick);
        }
        if (pixels < 15)
            continue;

        // Label every n-th whole unit, n from 1, 2, 5, 10, 20..., the first n whose stretch
        // from one label to the next holds the widest text with a gap on both sides.
        constexpr int kGap = 3;
        const qint64 step = wholeUnitStep(s);
        const double stepPixels = zoom * u * double(step);
        // With 20 pixels per step and a widest text of 24, n = 1 leaves 17 of the 27 needed and n
        // = 2 leaves 37, so every second step is labelled.
        const auto fits = [&](qint64 n) {
            return std::floor(stepPixels * double(n)) - kGap >= widest + kGap;
        };
        qint64 every = 1;
        for (qint64 decade = 1; decade < (qint64(1) << 50) && !fits(every); decade *= 10) {
            for (const qint64 m : {1, 2, 5}) {
                every = decade * m;
                if (fits(every))
                    break;
            }
        }
        const int boxLength = int(std::floor(stepPixels * double(every))) - kGap;
        bool labelled = false;
        for (int i = from; i < ticks.size(); ++i) {
            Tick& tick = ticks[i];
            const qint64 value = wholeValues.at(i - from);
            if (tick.label.isEmpty())
                continue;
            // Counting from the plan origin keeps labels on the same coordinates while scrolling:
            // step 33 with every 2 labels 0, 66, 132.
            const bool shown = std::llround(double(value) / double(step)) % every == 0
                               && tick.along + kGap >= 0
                               && tick.along + kGap + metrics.horizontalAdvance(tick.label) <= L;
            if (!shown) {
                tick.label.clear();
                continue;
            }
            tick.labelLength = boxLength;
            labelled = true;
        }
        if (labelled) {
            // Ticks under a label's text stay short, clear of the digits at the far edge
            // (they end on the baseline).
            const double clear = std::min(0.9, std::max(0.67, double(metrics.ascent() + 1) / thickness()));
            for (const Tick& label : qAsConst(ticks)) {
                if (label.label.isEmpty())
                    continue;
                const int from = label.along + kGap;
                const int to = from + metrics.horizontalAdvance(label.label);
                for (Tick& tick : ticks) {
                    // The label's own tick lies 3 pixels before the text and so keeps its full
                    // length; ticks of finer spacings are in the same list and are shortened too.
                    if (tick.along >= from - 1 && tick.along <= to + 1 && tick.depth < clear)
                        tick.depth = clear;
                }
            }
            break;
        }
    }
    return ticks;
}

void GraphicProjectRuler::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    if (!m_scene || !m_view || (m_orientation != Qt::Horizontal && m_orientation != Qt::Vertical))
        return;
    const bool vertical = m_orientation == Qt::Vertical;
    const int H = height();
    if (vertical) {
        // Together these put (along, across) at widget point (across, H - along): with H 200, (50,
        // 5) lands on (5, 150).
        painter.rotate(270);
        painter.translate(-H, 0);
    }
    const int T = thickness();
    const bool flip = flipped();
    const double zoom = m_zoom;

    // The plan rectangle's stretch.
    const QRectF plan = m_scene->getProjectRect();
    const QPointF sceneOrigin = m_view->mapFromScene(QPointF(0, 0));
    if (!vertical) {
        const int from = int(sceneOrigin.x() + (m_offset.x() + plan.x()) * zoom);
        painter.fillRect(QRect(from, 0, int(zoom * plan.width()), T), m_highlightColor);
    } else {
        // The plan's top edge has the larger along value, so the rectangle reaches from the bottom
        // edge's place to the top's.
        const int from = int(H - (sceneOrigin.y() + (m_offset.y() + plan.y()) * zoom));
        const int size = int(zoom * plan.height());
        painter.fillRect(QRect(from - size, 0, size, T), m_highlightColor);
    }

    painter.setPen(QPen(m_foreColor, 1));
    for (const Tick& tick : computeTicks()) {
        painter.save();
        painter.setPen(QPen(tick.onPlan ? m_fore2Color : m_foreColor, 1));
        // Flipped ticks hang from the other edge: with T 20 and depth 0.33 the line runs from 13
        // to 0 instead of from 6 to 20.
        if (flip)
            painter.drawLine(tick.along, int(T - tick.depth * T), tick.along, 0);
        else
            painter.drawLine(tick.along, int(tick.depth * T), tick.along, T);
        painter.restore();
        if (!tick.label.isEmpty()) {
            painter.save();
            painter.setPen(QPen(tick.labelOnPlan ? m_fore2Color : m_foreColor, 1));
            painter.drawText(QRect(tick.along + 3, 0, tick.labelLength, T),
                             Qt::AlignLeft | (flip ? Qt::AlignBottom : Qt::AlignTop), tick.label);
            painter.restore();
        }
    }

    // The mouse's mark: a small triangle pointing at the view.
    const double m = vertical ? H - m_mousePos.y() : m_mousePos.x();
    const double third = T / 3.0;
    auto across = [flip, T](double c) { return flip ? T - c : c; };
    // 0.577 is about tan 30°, which makes the triangle equilateral.
    const QPolygonF triangle({QPointF(m, across(T)), QPointF(m - 0.577 * third, across(T - third)),
                              QPointF(m + 0.577 * third, across(T - third))});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_cursorColor);
    painter.setBrush(m_cursorColor);
    painter.drawPolygon(triangle);
}
