#pragma once

// Walks the visible widgets of a shown window and reads each as drawn: a text must stand
// out from what it is drawn on by 4.5:1, a control (button, field, box, slider, switch,
// the indicator of a check box or radio button) from what surrounds it by 3:1, by its edge
// or by its face. Everything is measured on one picture of the whole window, so a style
// sheet or palette that does not reach a widget shows as it is; the touch-panel views are
// read from their own frames, their texts from their items.
//
// What a user must tell apart is drawn both ways and compared: a checkable control checked
// and unchecked, a disabled control and the same control enabled. What a user must reach
// is measured from the layout: a text drawn elided or cut, a tab bar that scrolls, a tool
// bar that folds tools into its extension, a form that scrolls sideways, a widget given less
// than its minimum size hint. Areas drawn in the other skin's tones (a dark panel or cell
// on the light skin, a light one on the dark skin) are reported, the views' own content
// (the plan, a touch-panel page, a picture, a colour) left out. A menu needs an edge that
// stands out from the window it opens over; its items' texts read 4.5:1 and a disabled item
// differs from the same item drawn enabled by 3:1. Given the screen, a window larger than
// it is reported: what lies past the screen's edge cannot be reached.
//
// Controls of one window drawn over each other are reported, and so is an entry that an
// opened drop-down's list draws elided or cut: each combo box walked is opened, its list
// read as drawn, and closed again.
//
// Each fault names its kind first (contrast, indicator, checked state, disabled state,
// skin, cut, tabs scroll, tool bar folds, narrow, scrolls sideways, menu edge, screen,
// overlap, drop-down cut).

#include "support/widgets/contrast.h"
#include "widgets/elidedlabel.h"
#include "widgets/maintabbar.h"
#include "widgets/tabwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#if __has_include(<QQuickWidget>)
#include <QQuickItem>
#include <QQuickWidget>
#define NV_LOOKCHECK_QUICK 1
#endif

#include <algorithm>
#include <functional>
#include <optional>

namespace nvtest {

namespace lookdetail {

// How often each colour shows on a one-pixel ring along the rectangle's inside, where a
// frame is drawn: the sides without the corners, which rounded frames leave to the
// background.
inline QHash<QRgb, int> ringCounts(const QImage& image, const QRect& ring)
{
    QHash<QRgb, int> counts;
    const auto add = [&](int x, int y) {
        if (image.rect().contains(x, y))
            ++counts[image.pixel(x, y) | 0xff000000u];
    };
    for (int x = ring.left() + 3; x <= ring.right() - 3; ++x) {
        add(x, ring.top());
        add(x, ring.bottom());
    }
    for (int y = ring.top() + 3; y <= ring.bottom() - 3; ++y) {
        add(ring.left(), y);
        add(ring.right(), y);
    }
    return counts;
}

// The colours that cover a fifth of the ring each (a round control's edge meets its box
// only mid-side).
inline QList<QColor> ringColours(const QImage& image, const QRect& ring)
{
    const QHash<QRgb, int> counts = ringCounts(image, ring);
    int total = 0;
    for (int count : counts)
        total += count;
    QList<QColor> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() * 5 >= total)
            colours << QColor::fromRgb(it.key());
    return colours;
}

// The colour most of the ring shows: what surrounds a control. Invalid for an empty ring.
inline QColor ringColour(const QImage& image, const QRect& ring)
{
    return mostFrequent(ringCounts(image, ring));
}

// The text's colour against its background in the area: the background is the colour most
// of the area shows, the text the pixel that stands out most from it (a glyph's core, which
// antialiasing does not blend). Where a second colour covers a quarter of the area (a badge
// drawn in the cell), the text may stand on that one instead; not so for a mark, whose
// strokes may cover that much themselves (`badges` false).
inline double textRatio(const QImage& image, const QRect& area, QColor* text, QColor* background, bool badges = true)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb first = 0;
    QRgb second = 0;
    int firstCount = -1;
    int secondCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > firstCount) {
            second = first;
            secondCount = firstCount;
            first = it.key();
            firstCount = it.value();
        } else if (it.value() > secondCount) {
            second = it.key();
            secondCount = it.value();
        }
    }
    QList<QRgb> grounds{first};
    if (badges && secondCount * 4 >= area.width() * area.height())
        grounds << second;
    double best = 1;
    *background = QColor::fromRgb(first);
    *text = *background;
    for (QRgb ground : grounds) {
        const QColor groundColour = QColor::fromRgb(ground);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (grounds.contains(it.key()))
                continue;
            const double ratio = contrast(QColor::fromRgb(it.key()), groundColour);
            if (ratio > best) {
                best = ratio;
                *text = QColor::fromRgb(it.key());
                *background = groundColour;
            }
        }
    }
    return best;
}

// How far two pictures of the same place differ: the contrast of a pixel with the pixel at
// the same place in the other picture, the fourth strongest (a mark of a few pixels counts,
// a single antialiased one does not).
inline double changeRatio(const QImage& a, const QImage& b)
{
    QList<double> ratios;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            const QRgb pa = a.pixel(x, y) | 0xff000000u;
            const QRgb pb = b.pixel(x, y) | 0xff000000u;
            if (pa != pb)
                ratios << contrast(QColor::fromRgb(pa), QColor::fromRgb(pb));
        }
    }
    if (ratios.size() < 4)
        return 1;
    std::nth_element(ratios.begin(), ratios.begin() + 3, ratios.end(), std::greater<double>());
    return ratios.at(3);
}

// The skin's tone: the light skin's window is light.
inline bool lightSkin()
{
    return QApplication::palette().color(QPalette::Window).lightness() > 128;
}

// A grey of the other skin: dark on the light skin, light on the dark skin. Colours (a
// state's green, a selection's blue) are what they say on both.
inline bool otherSkinsGrey(const QColor& colour)
{
    const int spread = qMax(colour.red(), qMax(colour.green(), colour.blue()))
                       - qMin(colour.red(), qMin(colour.green(), colour.blue()));
    if (spread > 16)
        return false;
    return lightSkin() ? luminance(colour) < 0.1 : luminance(colour) > 0.45;
}

// The text without its mnemonic marks, as drawn.
inline QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width of the widest line.
inline int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline QString describe(QWidget* widget)
{
    QString name = QLatin1String(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(widget->objectName());
    QString said;
    if (auto* label = qobject_cast<QLabel*>(widget))
        said = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        said = button->text().isEmpty() ? button->toolTip() : button->text();
    else if (auto* header = qobject_cast<TabWidget*>(widget))
        said = header->getText();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        said = group->title();
    if (!said.isEmpty())
        name += QStringLiteral(" (%1)").arg(said.left(40));
    return name;
}

inline bool insideOpenGL(QWidget* widget)
{
    for (QWidget* up = widget; up; up = up->parentWidget())
        if (qobject_cast<QOpenGLWidget*>(up) || up->inherits("QQuickWidget"))
            return true;
    return false;
}

// What a view shows of the project or of the user's choice, in its own colours: the plan
// and other graphics scenes, pictures, colours, the LED-look displays.
inline bool showsContent(QWidget* widget)
{
    // The device library's tiles are the devices' pictures on their own ground; a
    // sound's waveform is drawn as the program draws it on every skin; the DMX monitor
    // colours each channel by its value.
    static const char* const kinds[] = {"QGraphicsView", "ImagePreview", "ColorWheel", "ColorSliderWidget",
                                        "GradientSlider", "DigitalClock", "SevenSegmentDisplay", "SaveColorButton",
                                        "SaveLoadColorWidget", "ColorView", "SmartphonePreviewWidget",
                                        "MovingHeadXYwidget", "DeviceLibraryCategoryTableView", "WaveformTimeline",
                                        "MovieWaveformTimeline", "DmxValueListView",
                                        "QOpenGLWidget", "QQuickWidget"};
    for (QWidget* up = widget; up; up = up->parentWidget()) {
        for (const char* kind : kinds)
            if (up->inherits(kind))
                return true;
        if (up->isWindow())
            break;
    }
    return false;
}

// Widgets Qt makes inside others, whose room their owner decides.
inline bool partOfAnother(QWidget* widget)
{
    if (widget->objectName().startsWith(QLatin1String("qt_")))
        return true;
    if (qobject_cast<QScrollBar*>(widget) || qobject_cast<QHeaderView*>(widget) || widget->inherits("QSizeGrip") || widget->inherits("QSplitterHandle")
        || widget->inherits("QRubberBand") || widget->inherits("QFocusFrame") || widget->inherits("QDockWidgetTitleButton"))
        return true;
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) || qobject_cast<QTabBar*>(parent))
        return true;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent))
        return widget == area->viewport();
    return false;
}

// Records what a widget paints of texts and small images, where, and in which pen: the
// texts a widget draws itself (a timeline's unit, a delegate's cell value) and the icons a
// delegate draws in a cell are found where no widget or model names them.
class InkRecorder : public QPaintEngine
{
public:
    struct Text
    {
        QString text;
        QRect rect;
        QColor colour;
        // Where the painter let it show (its clip, as the device sees it), if it was clipped.
        std::optional<QRect> clip;
    };

    InkRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (dirty & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if ((dirty & QPaintEngine::DirtyClipEnabled) && !state.isClipEnabled())
            m_clip.reset();
        // A clip is given in the coordinates of its moment (a text that does not fit its
        // rectangle is drawn clipped to it); a restore replays the clips kept.
        if (dirty & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath)) {
            const QRect clip = m_transform
                                   .mapRect((dirty & QPaintEngine::DirtyClipRegion) ? QRectF(state.clipRegion().boundingRect())
                                                                                    : state.clipPath().boundingRect())
                                   .toAlignedRect();
            switch (state.clipOperation()) {
            case Qt::NoClip: m_clip.reset(); break;
            case Qt::ReplaceClip: m_clip = clip; break;
            case Qt::IntersectClip: m_clip = m_clip ? (*m_clip & clip) : clip; break;
            default: m_clip = m_clip ? (*m_clip | clip) : clip; break;
            }
        }
    }

    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        const QRectF box(point.x(), point.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()),
                         metrics.ascent() + metrics.descent());
        m_texts.append({item.text(), m_transform.mapRect(box).toAlignedRect(), m_pen.color(), m_clip});
    }

    // Shapes are not recorded (the defaults would turn each into the other without end).
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

    // QPainter hands an image over already moved by a translation it holds.
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override { m_images.append(placed(rect)); }

    void drawImage(const QRectF& rect, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_images.append(placed(rect));
    }

    QList<Text> texts() const { return m_texts; }
    QList<QRect> images() const { return m_images; }

private:
    QRect placed(const QRectF& rect) const
    {
        return (m_transform.type() <= QTransform::TxTranslate ? rect : m_transform.mapRect(rect)).toAlignedRect();
    }

    QPen m_pen;
    QTransform m_transform;
    std::optional<QRect> m_clip;
    QList<Text> m_texts;
    QList<QRect> m_images;
};

// A device of a widget's size and resolution that only records.
class InkDevice : public QPaintDevice
{
public:
    explicit InkDevice(const QWidget* widget)
        : m_widget(widget)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    InkRecorder& recorder() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_widget->width();
        case PdmHeight: return m_widget->height();
        case PdmWidthMM: return m_widget->widthMM();
        case PdmHeightMM: return m_widget->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return m_widget->logicalDpiX();
        case PdmDpiY: return m_widget->logicalDpiY();
        case PdmPhysicalDpiX: return m_widget->physicalDpiX();
        case PdmPhysicalDpiY: return m_widget->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* m_widget;
    mutable InkRecorder m_engine;
};

// The style option a menu draws an item with (QMenu keeps the filling to itself).
struct MenuItemOption : QMenu
{
    static QStyleOptionMenuItem of(const QMenu* menu, const QAction* action)
    {
        QStyleOptionMenuItem option;
        (menu->*(&MenuItemOption::initStyleOption))(&option, action);
        option.rect = menu->actionGeometry(const_cast<QAction*>(action));
        return option;
    }
};

class Walker
{
public:
    Walker(QWidget* window, const QString& view, const QSize& screen)
        : m_window(window)
        , m_view(view)
        , m_screen(screen)
        , m_shot(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }

    QStringList faults() const { return m_faults; }

    void walk()
    {
        pasteQuickFrames();
        if (m_screen.isValid() && m_window->isWindow()
            && (m_window->width() > m_screen.width() || m_window->height() > m_screen.height()))
            fault(m_window, QStringLiteral("screen: the window is %1 x %2 px on a screen of %3 x %4")
                                .arg(m_window->width())
                                .arg(m_window->height())
                                .arg(m_screen.width())
                                .arg(m_screen.height()));
        if (auto* menu = qobject_cast<QMenu*>(m_window)) {
            checkMenuEdge(menu);
            checkMenuItems(menu);
        }
        visit(m_window);
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            visit(widget);
        checkDisabledRoots();
    }

private:
    QWidget* m_window;
    QString m_view;
    // The screen the window must stay on; invalid when the window may be of any size.
    QSize m_screen;
    QImage m_shot;
    QStringList m_faults;
    // The disabled controls under each widget whose own flag disables them.
    QHash<QWidget*, QList<QWidget*>> m_disabled;
    // Widgets already named for an area of the other skin, so their children showing the
    // same area through are not named again.
    QHash<QWidget*, QRgb> m_otherSkin;

    // The part of the widget's rectangle (in its own coordinates) that shows in the window.
    QRect shownPart(QWidget* widget, const QRect& local) const
    {
        if (widget == m_window)
            return local & m_shot.rect();
        // A widget of another window is not drawn in this one.
        if (!m_window->isAncestorOf(widget))
            return QRect();
        QRect rect(widget->mapTo(m_window, local.topLeft()), local.size());
        for (QWidget* up = widget->parentWidget(); up && up != m_window; up = up->parentWidget())
            rect &= QRect(up->mapTo(m_window, QPoint()), up->size());
        return rect & m_shot.rect();
    }

    void fault(QWidget* widget, const QString& what)
    {
        m_faults << QStringLiteral("%1: %2: %3").arg(m_view, describe(widget), what);
    }

    // The window drawn again where the widget is, after `change`; the change is undone by
    // the caller.
    QImage regrab(const QRect& area) const
    {
        return m_window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The touch-panel views draw with OpenGL: their own frames are what shows.
    void pasteQuickFrames()
    {
#ifdef NV_LOOKCHECK_QUICK
        QPainter painter(&m_shot);
        for (QQuickWidget* quick : m_window->findChildren<QQuickWidget*>()) {
            if (!quick->isVisible() || quick->window() != m_window)
                continue;
            const QRect area = shownPart(quick, quick->rect());
            if (area.isEmpty())
                continue;
            const QImage frame = quick->grabFramebuffer();
            if (frame.isNull())
                continue;
            const QPoint origin = quick->mapTo(m_window, QPoint());
            painter.setClipRect(area);
            painter.drawImage(QRect(origin, quick->size()), frame);
        }
#endif
    }

    // `named` is the widget the fault names, when the text is drawn in a part of it (an
    // item view's viewport).
    void checkText(QWidget* widget, const QRect& local, const QString& what, QWidget* named = nullptr)
    {
        const QRect wanted = local.adjusted(1, 1, -1, -1);
        checkTextArea(named ? named : widget, shownPart(widget, wanted), wanted.height(), what);
    }

    void checkTextArea(QWidget* named, const QRect& area, int wantedHeight, const QString& what)
    {
        // A text scrolled partly out of sight is read once it is scrolled in.
        if (area.width() < 4 || area.height() < 6 || area.height() < wantedHeight)
            return;
        QColor text, background;
        const double ratio = textRatio(m_shot, area, &text, &background);
        if (ratio < 4.5)
            fault(named, QStringLiteral("contrast: %1 %2 on %3 is %4:1 (4.5 wanted)")
                             .arg(what, text.name(), background.name())
                             .arg(ratio, 0, 'f', 2));
    }

    // Edge or face against the pixels just outside the control, in `image` (the window's
    // picture unless another state of it is measured).
    double controlRatio(const QImage& image, QWidget* widget, const QRect& local, QColor* strongest, QColor* around)
    {
        const QRect outer = shownPart(widget, local.adjusted(-3, -3, 3, 3));
        const QRect inner = shownPart(widget, local);
        if (inner.width() < 8 || inner.height() < 8 || outer.width() - inner.width() < 4
            || outer.height() - inner.height() < 4)
            return 21;
        const QColor surround = ringColour(image, outer.adjusted(1, 1, -1, -1));
        if (!surround.isValid())
            return 21;
        // The face: every colour that covers a tenth of the inside (a switch's knob as much
        // as its track), not the text or the icon on it.
        double best = 1;
        *strongest = surround;
        *around = surround;
        const QRect face = inner.adjusted(3, 3, -3, -3);
        QHash<QRgb, int> counts;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000u];
        const int tenth = qMax(1, face.width() * face.height() / 10);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() >= tenth && contrast(QColor::fromRgb(it.key()), surround) > best) {
                best = contrast(QColor::fromRgb(it.key()), surround);
                *strongest = QColor::fromRgb(it.key());
            }
        }
        for (int inset = 0; inset < 3; ++inset) {
            for (const QColor& edge : ringColours(image, inner.adjusted(inset, inset, -inset, -inset))) {
                if (contrast(edge, surround) > best) {
                    best = contrast(edge, surround);
                    *strongest = edge;
                }
            }
        }
        return best;
    }

    void checkControl(QWidget* widget, const QRect& local)
    {
        QColor strongest, surround;
        const double best = controlRatio(m_shot, widget, local, &strongest, &surround);
        if (best < 3)
            fault(widget, QStringLiteral("contrast: edge or face %1 around %2 is %3:1 (3 wanted)")
                              .arg(strongest.name(), surround.name())
                              .arg(best, 0, 'f', 2));
    }

    // A button that shows only its icon on the bar's face: the icon is what shows it. A
    // swatch (an icon of one colour, a colour the user chose) shows content, not a mark.
    void checkIcon(QWidget* widget, const QIcon& icon, const QSize& iconSize)
    {
        QSet<QRgb> colours;
        const QImage image = icon.pixmap(iconSize).toImage();
        for (int y = 0; y < image.height() && colours.size() < 2; ++y)
            for (int x = 0; x < image.width() && colours.size() < 2; ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        if (colours.size() < 2)
            return;
        const QRect area = shownPart(widget, widget->rect().adjusted(2, 2, -2, -2));
        if (area.width() < 6 || area.height() < 6)
            return;
        checkMark(widget, area, QStringLiteral("icon"));
    }

    // A mark (an icon's strokes) stands 3:1 off what it is drawn on. An area of one colour
    // shows no mark at all (a see-through image a style draws).
    void checkMark(QWidget* named, const QRect& area, const QString& what)
    {
        QColor mark, ground;
        const double ratio = textRatio(m_shot, area, &mark, &ground, false);
        if (ratio < 3 && mark != ground)
            fault(named, QStringLiteral("contrast: %1 %2 on %3 is %4:1 (3 wanted)")
                             .arg(what, mark.name(), ground.name())
                             .arg(ratio, 0, 'f', 2));
    }

    // The button drawn in the other state, the window's picture where it is; signals held
    // back, so nothing but the picture knows.
    QImage flipped(QAbstractButton* button, const QRect& area)
    {
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        const bool autoExclusive = button->autoExclusive();
        const QSignalBlocker blockButton(button);
        std::optional<QSignalBlocker> blockGroup;
        if (group)
            blockGroup.emplace(group);
        if (exclusive)
            group->setExclusive(false);
        button->setAutoExclusive(false);
        auto* check = qobject_cast<QCheckBox*>(button);
        const Qt::CheckState state = check ? check->checkState() : Qt::Unchecked;
        const bool checked = button->isChecked();
        button->setChecked(!checked);
        const QImage image = regrab(area);
        if (check)
            check->setCheckState(state);
        else
            button->setChecked(checked);
        button->setAutoExclusive(autoExclusive);
        if (exclusive)
            group->setExclusive(true);
        return image;
    }

    // A checkable control must look checked when it is: the change a user sees between its
    // states stands 3:1 somewhere (a tick, a dot, a fill, a frame).
    void checkCheckedState(QAbstractButton* button, const QRect& local)
    {
        const QRect area = shownPart(button, local);
        if (area.width() < 6 || area.height() < 6)
            return;
        const QImage other = flipped(button, area);
        const double ratio = changeRatio(m_shot.copy(area), other);
        if (ratio < 3)
            fault(button, QStringLiteral("checked state: checked and unchecked differ by %1:1 (3 wanted)")
                              .arg(ratio, 0, 'f', 2));
    }

    // The indicator of a check box or radio button stands 3:1 off its background, measured
    // unchecked (a tick would stand out where the box does not).
    void checkIndicator(QAbstractButton* button, QStyle::SubElement element)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect indicator = button->style()->subElementRect(element, &option, button);
        if (indicator.isEmpty())
            return;
        QImage image = m_shot;
        if (button->isChecked()) {
            const QRect area = shownPart(button, indicator.adjusted(-3, -3, 3, 3));
            if (area.isEmpty())
                return;
            const QImage unchecked = flipped(button, area);
            QPainter painter(&image);
            painter.drawImage(area.topLeft(), unchecked);
        }
        QColor strongest, surround;
        const double ratio = controlRatio(image, button, indicator, &strongest, &surround);
        if (ratio < 3)
            fault(button, QStringLiteral("indicator: edge or face %1 around %2 is %3:1 (3 wanted)")
                              .arg(strongest.name(), surround.name())
                              .arg(ratio, 0, 'f', 2));
        checkCheckedState(button, indicator);
    }

    // A text wider than the room it is given is drawn elided or cut.
    void checkFits(QWidget* widget, int needed, int room, const QString& what)
    {
        if (needed > room + 1)
            fault(widget, QStringLiteral("cut: %1 needs %2 px, has %3").arg(what).arg(needed).arg(room));
    }

    void checkLabelFits(QLabel* label)
    {
        // A label made to elide (a slider's caption in its narrow strip) elides by design.
        if (qobject_cast<ElidedLabel*>(label))
            return;
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (room.width() <= 0 || room.height() <= 0)
            return;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            if (label->wordWrap()) {
                document.setTextWidth(room.width());
                if (document.size().height() > room.height() + 2)
                    fault(label, QStringLiteral("cut: text \"%1\" needs %2 px of height, has %3")
                                     .arg(document.toPlainText().left(40))
                                     .arg(qCeil(document.size().height()))
                                     .arg(room.height()));
            } else {
                checkFits(label, qCeil(document.idealWidth()), room.width(),
                          QStringLiteral("text \"%1\"").arg(document.toPlainText().left(40)));
            }
            return;
        }
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QFontMetrics metrics(label->font());
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            if (needed.height() > room.height() + 2 || needed.width() > room.width() + 1)
                fault(label, QStringLiteral("cut: text \"%1\" needs %2 x %3 px, has %4 x %5")
                                 .arg(text.left(40))
                                 .arg(needed.width())
                                 .arg(needed.height())
                                 .arg(room.width())
                                 .arg(room.height()));
            return;
        }
        checkFits(label, textWidth(metrics, text), room.width(), QStringLiteral("text \"%1\"").arg(text.left(40)));
        // As the label measures itself: its lines at the font's line spacing.
        const int height = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).height();
        if (height - 4 > room.height())
            fault(label, QStringLiteral("cut: text \"%1\" needs %2 px of height, has %3")
                             .arg(text.left(40))
                             .arg(height)
                             .arg(room.height()));
    }

    // A button's label as the button draws it: a text reaching past where the painter lets
    // it show (inside a push button's edge and padding, a box's room beside its indicator,
    // the button itself) is cut there.
    void checkButtonFits(QAbstractButton* button)
    {
        // The eye button of a password field draws only its icon, whatever its form's text.
        if (shownText(button->text()).isEmpty() || button->inherits("MyToolButton"))
            return;
        InkDevice device(button);
        button->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        for (const InkRecorder::Text& text : device.recorder().texts()) {
            if (text.text.trimmed().isEmpty())
                continue;
            QRect shown = text.rect & button->rect();
            if (text.clip)
                shown &= *text.clip;
            checkFits(button, text.rect.width(), shown.width(), QStringLiteral("text \"%1\"").arg(text.text.left(40)));
        }
    }

    void checkComboFits(QComboBox* combo)
    {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            needed += combo->iconSize().width() + 4;
        checkFits(combo, needed, field.width(), QStringLiteral("choice \"%1\"").arg(combo->currentText().left(40)));
    }

    // The combo box's list opened as a click opens it, each entry read as the list draws
    // it: an entry drawn other than whole (elided) or past where the list shows it is cut.
    // Entries scrolled out of sight are scrolled in. The list closes again.
    void checkDropDown(QComboBox* combo)
    {
        if (combo->count() == 0)
            return;
        // Qt's own opening: a subclass's may first ask elsewhere for its entries.
        combo->QComboBox::showPopup();
        QAbstractItemView* view = combo->view();
        if (!view || !view->isVisible()) {
            combo->hidePopup();
            return;
        }
        QWidget* viewport = view->viewport();
        QAbstractItemModel* model = combo->model();
        const int rows = qMin(model->rowCount(combo->rootModelIndex()), 200);
        QSet<int> read;
        QStringList cut;
        for (int row = 0; row < rows; ++row) {
            if (read.contains(row))
                continue;
            const QModelIndex index = model->index(row, combo->modelColumn(), combo->rootModelIndex());
            view->scrollTo(index);
            InkDevice device(viewport);
            viewport->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
            const QList<InkRecorder::Text> texts = device.recorder().texts();
            // Every entry wholly in sight now, with what is drawn across its row.
            for (int other = row; other < rows; ++other) {
                const QModelIndex entry = model->index(other, combo->modelColumn(), combo->rootModelIndex());
                const QRect rect = view->visualRect(entry);
                // An entry is as wide as it asks, however wide the list: the list shows it
                // as far as the list reaches.
                if (rect.isEmpty() || rect.top() < 0 || rect.bottom() >= viewport->height())
                    continue;
                read.insert(other);
                const QString whole = entry.data(Qt::DisplayRole).toString().trimmed();
                if (whole.isEmpty())
                    continue;
                QStringList drawn;
                int right = 0;
                int room = viewport->width();
                for (const InkRecorder::Text& text : texts) {
                    if (text.text.trimmed().isEmpty() || !rect.contains(QPoint(rect.center().x(), text.rect.center().y())))
                        continue;
                    drawn << text.text.trimmed();
                    right = qMax(right, text.rect.right());
                    if (text.clip)
                        room = qMin(room, text.clip->right() + 1);
                }
                // A line may be drawn in several runs (of script or font): read without the
                // spaces between them.
                const QString shown = drawn.join(QLatin1Char(' '));
                const auto bare = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
                if (!bare(shown).contains(bare(whole)))
                    cut << QStringLiteral("entry \"%1\" drawn as \"%2\"").arg(whole.left(40), shown.left(40));
                else if (right + 1 > room + 1)
                    cut << QStringLiteral("entry \"%1\" needs %2 px, shows %3").arg(whole.left(40)).arg(right + 1).arg(room);
            }
        }
        const int width = view->window()->width();
        combo->hidePopup();
        for (const QString& entry : qAsConst(cut))
            fault(combo, QStringLiteral("drop-down cut: %1 in a list %2 px wide").arg(entry).arg(width));
    }

    void checkTabs(QTabBar* tabs)
    {
        for (QToolButton* arrow : tabs->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (arrow->isVisible()) {
                fault(tabs, QStringLiteral("tabs scroll: the tab bar shows scroll arrows"));
                break;
            }
        }
        auto* main = qobject_cast<MainTabBar*>(tabs);
        const QFontMetrics metrics(main ? main->captionFont() : tabs->font());
        const QRect shown = shownPart(tabs, tabs->rect());
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || tabs->tabText(i).isEmpty())
                continue;
            const QRect tab(tabs->mapTo(m_window, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
            const QString text = shownText(tabs->tabText(i));
            // The main tab bar draws its caption from a fixed place, unclipped; a plain one
            // beside its icon.
            const int start = main ? MainTabBar::captionLeft
                                   : (tabs->tabIcon(i).isNull() ? 6 : tabs->iconSize().width() + 10);
            const int needed = start + metrics.horizontalAdvance(text) + (main ? 2 : 6);
            const int room = (tab & shown).width();
            checkFits(tabs, needed, room, QStringLiteral("tab \"%1\"").arg(text));
        }
    }

    void checkToolBar(QToolBar* bar)
    {
        auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!extension || !extension->isVisible())
            return;
        int folded = 0;
        for (QAction* action : bar->actions()) {
            QWidget* shown = bar->widgetForAction(action);
            if (action->isVisible() && !action->isSeparator() && shown && !shown->isVisible())
                ++folded;
        }
        fault(bar, QStringLiteral("tool bar folds: %1 of its tools behind its extension").arg(folded));
    }

    // The room a layout gives a widget at the least, as Qt's layouts reckon it.
    static QSize leastRoom(QWidget* widget)
    {
        const QSizePolicy policy = widget->sizePolicy();
        const QSize hint = widget->sizeHint();
        const QSize minimumHint = widget->minimumSizeHint();
        const auto least = [](QSizePolicy::Policy kind, int hint, int minimumHint, int set, int most) {
            if (set > 0)
                return qMin(set, most);
            if (kind == QSizePolicy::Ignored)
                return 0;
            const int wanted = (kind & QSizePolicy::ShrinkFlag) ? minimumHint : qMax(hint, minimumHint);
            return qMin(qMax(wanted, 0), most);
        };
        return QSize(least(policy.horizontalPolicy(), hint.width(), minimumHint.width(), widget->minimumWidth(),
                           widget->maximumWidth()),
                     least(policy.verticalPolicy(), hint.height(), minimumHint.height(), widget->minimumHeight(),
                           widget->maximumHeight()));
    }

    void checkRoom(QWidget* widget)
    {
        if (widget == m_window || widget->isWindow() || partOfAnother(widget) || qobject_cast<ElidedLabel*>(widget))
            return;
        // A widget reaching past its parent is cut there, unless the parent scrolls it (a
        // scroll area's content, an item view's editor) or it is a view's content.
        QWidget* parent = widget->parentWidget();
        const bool scrolled = parent && parent->parentWidget()
                              && qobject_cast<QAbstractScrollArea*>(parent->parentWidget())
                              && static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent;
        if (parent && !scrolled && !showsContent(parent) && !parent->rect().contains(widget->geometry())) {
            const QRect outside = widget->geometry();
            const int past = qMax(qMax(outside.right() - parent->rect().right(), parent->rect().left() - outside.left()),
                                  qMax(outside.bottom() - parent->rect().bottom(), parent->rect().top() - outside.top()));
            if (past > 1) {
                fault(widget, QStringLiteral("cut: reaches %1 px past its parent %2").arg(past).arg(describe(parent)));
                return;
            }
        }
        const QSize least = leastRoom(widget);
        if (widget->width() + 1 < least.width())
            fault(widget, QStringLiteral("narrow: %1 px wide, its minimum size hint %2")
                              .arg(widget->width())
                              .arg(least.width()));
        else if (widget->height() + 1 < least.height())
            fault(widget, QStringLiteral("narrow: %1 px high, its minimum size hint %2")
                              .arg(widget->height())
                              .arg(least.height()));
    }

    // Controls of one window drawn over each other: two shown children of the widget whose
    // rectangles overlap where they show. Neither contains the other (what a frame holds is
    // its child, not its sibling); the parts Qt makes inside a control (a scroll area's
    // viewport and bars, a spin box's field) are its owner's to place, and a layout that
    // stacks its pages shows them one at a time unless it shows all by design. A shared
    // edge (a line of one pixel) is not an overlap.
    void checkOverlaps(QWidget* parent)
    {
        if (auto* stack = qobject_cast<QStackedLayout*>(parent->layout());
            stack && stack->stackingMode() == QStackedLayout::StackAll)
            return;
        QList<QWidget*> shown;
        QList<QRect> places;
        for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->isWindow() || partOfAnother(child))
                continue;
            const QRect place = shownPart(child, child->rect());
            if (place.isEmpty())
                continue;
            for (int i = 0; i < shown.size(); ++i) {
                const QRect both = place & places.at(i);
                if (both.width() >= 2 && both.height() >= 2)
                    fault(child, QStringLiteral("overlap: drawn over %1 on %2 x %3 px")
                                     .arg(describe(shown.at(i)))
                                     .arg(both.width())
                                     .arg(both.height()));
            }
            shown << child;
            places << place;
        }
    }

    // The area the widget draws itself (its rectangle without its shown children) in the
    // other skin's greys.
    void checkSkinArea(QWidget* widget)
    {
        if (showsContent(widget))
            return;
        QRegion own(shownPart(widget, widget->rect()));
        for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                own -= shownPart(child, child->rect());
        checkSkinRegion(widget, own, QStringLiteral("area"));
    }

    void checkSkinRegion(QWidget* widget, const QRegion& region, const QString& what)
    {
        QHash<QRgb, int> counts;
        int total = 0;
        for (const QRect& rect : region) {
            for (int y = rect.top(); y <= rect.bottom(); y += 2) {
                for (int x = rect.left(); x <= rect.right(); x += 2) {
                    ++counts[m_shot.pixel(x, y) | 0xff000000u];
                    ++total;
                }
            }
        }
        // Small bits (a frame's corner, a spacing, a line) are not an area.
        const QRect bounds = region.boundingRect();
        if (total < 150 || bounds.width() < 8 || bounds.height() < 8)
            return;
        const QColor dominant = mostFrequent(counts);
        if (!dominant.isValid() || counts.value(dominant.rgb()) * 3 < total || !otherSkinsGrey(dominant))
            return;
        for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (m_otherSkin.value(up) == dominant.rgb())
                return;
        m_otherSkin.insert(widget, dominant.rgb());
        fault(widget, QStringLiteral("skin: %1 %2 on the %3 skin").arg(what, dominant.name(),
                                                                       lightSkin() ? QStringLiteral("light")
                                                                                   : QStringLiteral("dark")));
    }

    void checkItemView(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        QWidget* viewport = view->viewport();
        if (!model || !viewport->isVisible())
            return;
        const bool scrollsSideways = view->horizontalScrollBar()->isVisible();
        int checked = 0;
        // A row every few pixels down the viewport: each index met once, at most a screenful.
        QSet<QPersistentModelIndex> seen;
        for (int y = 2; y < viewport->height() && checked < 80; y += 6) {
            for (int x = 2; x < viewport->width() && checked < 80; x += 12) {
                const QModelIndex index = view->indexAt(QPoint(x, y));
                if (!index.isValid() || seen.contains(index))
                    continue;
                seen.insert(index);
                ++checked;
                const QRect whole = view->visualRect(index);
                QRect cell = whole & viewport->rect();
                // A cell with an editor open shows the editor, which is walked as a widget
                // of its own.
                if (view->isPersistentEditorOpen(index) || view->indexWidget(index))
                    continue;
                // The cell's own ground, wherever a delegate paints it.
                if (cell.width() >= 8 && cell.height() >= 8 && !showsContent(view)) {
                    const QRect shown = shownPart(viewport, cell);
                    if (!shown.isEmpty())
                        checkSkinRegion(view, QRegion(shown), QStringLiteral("cell"));
                }
                // A flag is shown as a check box, not as the word "true".
                if (index.data(Qt::DisplayRole).userType() == QMetaType::Bool)
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty() || !(index.flags() & Qt::ItemIsEnabled))
                    continue;
                // Off the icon and the check box before the text.
                int left = 0;
                if (!index.data(Qt::DecorationRole).isNull())
                    left += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                if (index.data(Qt::CheckStateRole).isValid())
                    left += 20;
                QRect textArea = cell;
                textArea.setLeft(cell.left() + left);
                // A row partly scrolled out of sight is read once it is scrolled in.
                if (whole.top() >= 0 && whole.bottom() < viewport->height())
                    checkText(viewport, textArea, QStringLiteral("item \"%1\"").arg(text.left(30)), view);
                checkCellFits(view, index, whole, cell, scrollsSideways, left, text);
            }
        }
    }

    static bool plainDelegate(const QAbstractItemDelegate* delegate)
    {
        return delegate
               && (delegate->metaObject() == &QStyledItemDelegate::staticMetaObject
                   || delegate->inherits("ReadableItemDelegate"));
    }

    static bool plainDelegateAt(QAbstractItemView* view, const QPoint& point)
    {
        const QModelIndex index = view->indexAt(point);
        return index.isValid() && plainDelegate(view->itemDelegate(index));
    }

    // A cell drawn by the plain delegate elides a text wider than the cell.
    void checkCellFits(QAbstractItemView* view, const QModelIndex& index, const QRect& whole, const QRect& cell,
                       bool scrollsSideways, int left, const QString& text)
    {
        if (!plainDelegate(view->itemDelegate(index)))
            return;
        QFont font = view->font();
        const QVariant itemFont = index.data(Qt::FontRole);
        if (itemFont.canConvert<QFont>())
            font = itemFont.value<QFont>().resolve(font);
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QFontMetrics metrics(font);
        // A cell partly scrolled out of sight is whole once scrolled in.
        const int room = scrollsSideways ? whole.width() : cell.width();
        const int needed = left + textWidth(metrics, text) + 2 * margin;
        if (needed <= room + 1)
            return;
        // A table that wraps its texts shows them whole when the row is high enough.
        if (view->property("wordWrap").toBool() && room - left - 2 * margin > 0) {
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, room - left - 2 * margin, 100000),
                                                       Qt::TextWordWrap, text);
            if (wrapped.width() <= room - left - 2 * margin + 1 && wrapped.height() <= whole.height())
                return;
        }
        fault(view, QStringLiteral("cut: item \"%1\" needs %2 px, has %3").arg(text.left(30)).arg(needed).arg(room));
    }

    void checkHeader(QHeaderView* header)
    {
        if (!header->model())
            return;
        auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
        const bool scrolls = view && (header->orientation() == Qt::Horizontal ? view->horizontalScrollBar()->isVisible()
                                                                              : view->verticalScrollBar()->isVisible());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int count = header->count();
        for (int visual = 0; visual < count; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) < 8)
                continue;
            const QString text =
                header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            const int position = header->sectionViewportPosition(logical);
            const QRect section = header->orientation() == Qt::Horizontal
                                      ? QRect(position, 0, header->sectionSize(logical), header->height())
                                      : QRect(0, position, header->width(), header->sectionSize(logical));
            const QRect shown = section & header->viewport()->rect();
            // A section partly scrolled out of sight is read once it is scrolled in.
            if (shown == section)
                checkText(header->viewport(), shown, QStringLiteral("header \"%1\"").arg(text.left(30)), header);
            if (header->orientation() != Qt::Horizontal || shown.isEmpty())
                continue;
            QFont font = header->font();
            const QVariant sectionFont = header->model()->headerData(logical, header->orientation(), Qt::FontRole);
            if (sectionFont.canConvert<QFont>())
                font = sectionFont.value<QFont>().resolve(font);
            const QFontMetrics metrics(font);
            const int room = scrolls ? section.width() : shown.width();
            // A header that wraps its titles says how narrow a section may be.
            if (header->metaObject()->indexOfMethod("leastSectionWidth(int)") >= 0) {
                int least = 0;
                QMetaObject::invokeMethod(header, "leastSectionWidth", Q_RETURN_ARG(int, least), Q_ARG(int, logical));
                checkFits(header, least, room, QStringLiteral("header \"%1\"").arg(text.left(30)));
                continue;
            }
            int needed = textWidth(metrics, text) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            checkFits(header, needed, room, QStringLiteral("header \"%1\"").arg(text.left(30)));
        }
    }

    // A menu opens over the window: its edge must show where it ends.
    void checkMenuEdge(QMenu* menu)
    {
        const QColor window = QApplication::palette().color(QPalette::Window);
        double best = 1;
        QColor strongest = window;
        for (int inset = 0; inset < 2; ++inset) {
            for (const QColor& edge : ringColours(m_shot, m_shot.rect().adjusted(inset, inset, -inset, -inset))) {
                if (contrast(edge, window) > best) {
                    best = contrast(edge, window);
                    strongest = edge;
                }
            }
        }
        if (best < 3)
            fault(menu, QStringLiteral("menu edge: %1 over the window's %2 is %3:1 (3 wanted)")
                            .arg(strongest.name(), window.name())
                            .arg(best, 0, 'f', 2));
    }

    // The items' texts read on the menu; a disabled item is told from the same item drawn
    // enabled, over the menu's own panel, as the menu paints it.
    void checkMenuItems(QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            if (!action->isVisible() || action->isSeparator() || action->text().trimmed().isEmpty())
                continue;
            const QRect item = menu->actionGeometry(action) & m_shot.rect();
            if (item.width() < 8 || item.height() < 8)
                continue;
            const QString what = QStringLiteral("menu item \"%1\"").arg(shownText(action->text()).left(30));
            if (action->isEnabled() && (!action->menu() || action->menu()->isEnabled())) {
                checkTextArea(menu, item.adjusted(1, 1, -1, -1), item.height() - 2, what);
                continue;
            }
            QStyleOptionMenuItem enabled = MenuItemOption::of(menu, action);
            enabled.state |= QStyle::State_Enabled;
            enabled.palette.setCurrentColorGroup(menu->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
            QStyleOptionMenuItem panel;
            panel.initFrom(menu);
            panel.state = QStyle::State_None;
            panel.checkType = QStyleOptionMenuItem::NotCheckable;
            panel.maxIconWidth = 0;
            panel.tabWidth = 0;
            QImage drawn = m_shot;
            // Fonts sized in points come out as on the menu.
            drawn.setDotsPerMeterX(qRound(menu->logicalDpiX() / 0.0254));
            drawn.setDotsPerMeterY(qRound(menu->logicalDpiY() / 0.0254));
            {
                // As the menu's own painter starts: its font and pen.
                QPainter painter(&drawn);
                painter.setFont(menu->font());
                painter.setPen(menu->palette().color(menu->foregroundRole()));
                painter.setClipRect(enabled.rect);
                menu->style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, menu);
                menu->style()->drawControl(QStyle::CE_MenuItem, &enabled, &painter, menu);
            }
            const double ratio = changeRatio(m_shot.copy(item), drawn.copy(item));
            if (ratio < 3)
                fault(menu, QStringLiteral("disabled state: %1 disabled and enabled differ by %2:1 (3 wanted)")
                                .arg(what)
                                .arg(ratio, 0, 'f', 2));
        }
    }

#ifdef NV_LOOKCHECK_QUICK
    // The items of a touch-panel view that show the project: the page, the widgets' looks
    // in the library's tiles, the page previews.
    static bool quickContent(QQuickItem* item)
    {
        const QString name = item->objectName();
        return name == QLatin1String("zoomItem") || name == QLatin1String("tile") || name == QLatin1String("pageView")
               || name == QLatin1String("virtualPage") || name.startsWith(QLatin1String("pagePreview"))
               || QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("TpItemPreview"));
    }

    // The item's rectangle in the view, cut by the items around it that clip.
    static QRectF quickRect(QQuickItem* item)
    {
        QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            if (up->clip())
                rect &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        return rect;
    }

    static bool quickShown(QQuickItem* item)
    {
        if (!item->isVisible())
            return false;
        for (QQuickItem* up = item; up; up = up->parentItem())
            if (up->opacity() <= 0.01)
                return false;
        return true;
    }

    void collectQuick(QQuickItem* item, QList<QQuickItem*>* texts, QRegion* content, const QPoint& origin)
    {
        if (!quickShown(item))
            return;
        if (quickContent(item)) {
            *content += quickRect(item).toAlignedRect().translated(origin);
            return;
        }
        if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
            texts->append(item);
        for (QQuickItem* child : item->childItems())
            collectQuick(child, texts, content, origin);
    }

    void visitQuick(QQuickWidget* quick)
    {
        // A widget's look in its editor is the panel's content.
        QQuickItem* root = quick->rootObject();
        if (!root || !quick->isVisible() || QLatin1String(quick->metaObject()->className()).startsWith(QLatin1String("TpItem")))
            return;
        const QPoint origin = quick->mapTo(m_window, QPoint());
        QList<QQuickItem*> texts;
        QRegion content;
        collectQuick(root, &texts, &content, origin);
        const QRect shown = shownPart(quick, quick->rect());
        checkSkinRegion(quick, QRegion(shown) - content, QStringLiteral("area"));
        for (QQuickItem* text : texts) {
            const QRect wanted = quickRect(text).toAlignedRect().translated(origin).adjusted(1, 1, -1, -1);
            checkTextArea(quick, wanted & shown, wanted.height(),
                          QStringLiteral("text \"%1\"").arg(text->property("text").toString().left(30)));
        }
    }
#endif

    // A disabled control is walked with the others under the widget whose own flag
    // disables it; all are drawn enabled once and compared.
    void noteDisabled(QWidget* widget)
    {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                             || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSlider*>(widget)
                             || (qobject_cast<QLineEdit*>(widget) && !partOfAnother(widget));
        if (!control || widget->isWindow() || partOfAnother(widget))
            return;
        QWidget* root = widget;
        while (root->parentWidget() && !root->parentWidget()->isEnabled() && root->parentWidget() != m_window)
            root = root->parentWidget();
        if (!root->parentWidget() || !root->parentWidget()->isEnabled())
            return;
        m_disabled[root].append(widget);
    }

    void checkDisabledRoots()
    {
        for (auto it = m_disabled.cbegin(); it != m_disabled.cend(); ++it) {
            QWidget* root = it.key();
            const QRect area = shownPart(root, root->rect());
            if (area.isEmpty())
                continue;
            // Controls a form disables one by one inside a disabled box come along.
            QList<QWidget*> forced{root};
            for (QWidget* inside : root->findChildren<QWidget*>())
                if (inside->testAttribute(Qt::WA_ForceDisabled))
                    forced << inside;
            for (QWidget* widget : forced)
                widget->setEnabled(true);
            const QImage enabled = regrab(area);
            for (auto widget = forced.crbegin(); widget != forced.crend(); ++widget)
                (*widget)->setEnabled(false);
            for (QWidget* control : it.value()) {
                const QRect part = shownPart(control, control->rect()) & area;
                if (part.width() < 6 || part.height() < 6)
                    continue;
                const double ratio =
                    changeRatio(m_shot.copy(part), enabled.copy(part.translated(-area.topLeft())));
                if (ratio < 2)
                    fault(control, QStringLiteral("disabled state: disabled and enabled differ by %1:1 (2 wanted)")
                                       .arg(ratio, 0, 'f', 2));
            }
        }
    }

    // The texts the widget paints itself read 4.5:1 on what they are drawn on; in an item
    // view's cells (an enabled item's) the icons a delegate draws 3:1.
    void checkPainted(QWidget* widget)
    {
        InkDevice device(widget);
        widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        QAbstractItemView* view = nullptr;
        for (QWidget* up = widget->parentWidget(); up && !view; up = up->parentWidget())
            if (auto* scrolled = qobject_cast<QAbstractItemView*>(up); scrolled && scrolled->viewport() == widget)
                view = scrolled;
        const auto enabledAt = [view](const QRect& rect) {
            if (!view)
                return true;
            const QModelIndex index = view->indexAt(rect.center());
            return !index.isValid() || (index.flags() & Qt::ItemIsEnabled);
        };
        for (const InkRecorder::Text& text : device.recorder().texts()) {
            if (text.text.trimmed().isEmpty() || !enabledAt(text.rect))
                continue;
            // A delegate of its own elides a value its column has no room for; the plain
            // delegate's cells are measured by checkCellFits.
            if (view && text.text.contains(QChar(0x2026)) && !plainDelegateAt(view, text.rect.center()))
                fault(view, QStringLiteral("cut: painted text \"%1\" drawn elided").arg(text.text.trimmed().left(30)));
            // One drawn whole but wider than its cell is cut at the cell's edge, or runs over
            // the next cell.
            if (view) {
                const QModelIndex index = view->indexAt(text.rect.center());
                const QRect cell = index.isValid() ? view->visualRect(index) : QRect();
                if (cell.isValid() && (text.rect.left() < cell.left() - 1 || text.rect.right() > cell.right() + 1))
                    fault(view, QStringLiteral("cut: painted text \"%1\" needs %2 px, its cell has %3")
                                    .arg(text.text.trimmed().left(30))
                                    .arg(text.rect.width())
                                    .arg(cell.width()));
            }
            const QRect area = shownPart(widget, text.rect & widget->rect());
            if (area.height() < text.rect.height() - 1)
                continue;
            QColor ink, ground;
            const QRect inside = area.adjusted(0, 1, 0, -1);
            if (inside.width() < 4 || inside.height() < 6)
                continue;
            const double ratio = textRatio(m_shot, inside, &ink, &ground);
            if (ratio < 4.5)
                fault(view ? view : widget, QStringLiteral("contrast: painted text \"%1\" %2 on %3 is %4:1 (4.5 wanted)")
                                                .arg(text.text.trimmed().left(30), ink.name(), ground.name())
                                                .arg(ratio, 0, 'f', 2));
        }
        if (!view || showsContent(view))
            return;
        for (const QRect& image : device.recorder().images()) {
            if (image.width() < 8 || image.height() < 8 || image.width() > 48 || image.height() > 48 || !enabledAt(image))
                continue;
            const QRect area = shownPart(widget, image & widget->rect());
            if (area.size() == image.size())
                checkMark(view, area, QStringLiteral("icon in a cell"));
        }
    }

    void visit(QWidget* widget)
    {
        // A window of its own (a popup, a dialog the view owns) is not drawn in this one.
        if (!widget->isVisible() || widget->window() != m_window)
            return;
#ifdef NV_LOOKCHECK_QUICK
        if (auto* quick = qobject_cast<QQuickWidget*>(widget)) {
            visitQuick(quick);
            return;
        }
#endif
        if (insideOpenGL(widget))
            return;
        checkRoom(widget);
        checkOverlaps(widget);
        if (!widget->isEnabled()) {
            noteDisabled(widget);
            return;
        }
        checkSkinArea(widget);
        // What the checks below read by their own measure is left to them.
        const bool measured = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                              || qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget)
                              || qobject_cast<QGroupBox*>(widget) || qobject_cast<QTabBar*>(widget)
                              || qobject_cast<QHeaderView*>(widget) || qobject_cast<TabWidget*>(widget)
                              || qobject_cast<QMenu*>(widget)
                              || (widget->parentWidget() && qobject_cast<QHeaderView*>(widget->parentWidget()));
        if (!measured && !showsContent(widget))
            checkPainted(widget);
        QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull()) {
                checkText(label, label->contentsRect(), QStringLiteral("text"));
                checkLabelFits(label);
            }
        } else if (auto* header = qobject_cast<TabWidget*>(widget)) {
            if (!header->getText().isEmpty())
                checkText(header, header->rect().adjusted(2, 2, -2, -2), QStringLiteral("title"));
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            if (!check->text().isEmpty()) {
                checkText(check, style->subElementRect(QStyle::SE_CheckBoxContents, &option, check),
                          QStringLiteral("text"));
                checkButtonFits(check);
            }
            checkIndicator(check, QStyle::SE_CheckBoxIndicator);
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            if (!radio->text().isEmpty()) {
                checkText(radio, style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
                          QStringLiteral("text"));
                checkButtonFits(radio);
            }
            checkIndicator(radio, QStyle::SE_RadioButtonIndicator);
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            if (!push->isFlat())
                checkControl(push, push->rect());
            if (!push->text().isEmpty()) {
                // Where the label is drawn, clear of the button's edge.
                const QString text = shownText(push->text());
                const QSize label(textWidth(push->fontMetrics(), text) + 4, push->fontMetrics().height() + 2);
                const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, label, push->rect())
                                    & push->rect().adjusted(3, 3, -3, -3);
                checkText(push, place, QStringLiteral("text"));
                checkButtonFits(push);
            } else if (!push->icon().isNull()) {
                checkIcon(push, push->icon(), push->iconSize());
            }
            if (push->isCheckable() && !partOfAnother(push))
                checkCheckedState(push, push->rect());
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty()) {
                if (!tool->icon().isNull())
                    checkIcon(tool, tool->icon(), tool->iconSize());
            } else {
                checkText(tool, tool->rect().adjusted(2, 2, -2, -2), QStringLiteral("text"));
            }
            if (tool->isCheckable() && !partOfAnother(tool))
                checkCheckedState(tool, tool->rect());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const bool inBox = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
                               || qobject_cast<QComboBox*>(edit->parentWidget());
            if (edit->hasFrame() && !inBox)
                checkControl(edit, edit->rect());
            if (!edit->text().trimmed().isEmpty() && edit->echoMode() == QLineEdit::Normal)
                checkText(edit, edit->rect().adjusted(3, 3, -3, -3), QStringLiteral("text"));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            if (spin->hasFrame())
                checkControl(spin, spin->rect());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            checkControl(combo, combo->rect());
            if (!combo->isEditable() && !combo->currentText().trimmed().isEmpty()) {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = false;
                const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, combo);
                checkText(combo, field, QStringLiteral("text"));
                checkComboFits(combo);
            }
            checkDropDown(combo);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel;
                option.lineWidth = 1;
                const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, group);
                checkText(group, title, QStringLiteral("title"));
                checkFits(group, title.right() + 1, group->width(), QStringLiteral("title \"%1\"").arg(group->title()));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && !tabs->tabText(i).isEmpty())
                    checkText(tabs, tabs->tabRect(i).adjusted(4, 3, -4, -3),
                              QStringLiteral("tab \"%1\"").arg(tabs->tabText(i)));
            checkTabs(tabs);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            checkHeader(header);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            checkItemView(view);
        } else if (auto* bar = qobject_cast<QToolBar*>(widget)) {
            checkToolBar(bar);
        } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            if (area->horizontalScrollBar()->isVisible())
                fault(area, QStringLiteral("scrolls sideways: its content is %1 px wide, it shows %2")
                                .arg(area->widget() ? area->widget()->width() : 0)
                                .arg(area->viewport()->width()));
        }
    }
};

} // namespace lookdetail

// Every fault of the window as "view: widget: kind: what", empty when it reads well. Given
// a screen, the window must also stay on it.
inline QStringList lookFaults(QWidget* window, const QString& view, const QSize& screen = QSize())
{
    lookdetail::Walker walker(window, view, screen);
    walker.walk();
    return walker.faults();
}

} // namespace nvtest
