/*
 * Lays down what a concrete widget has to supply: create() and widgetType() are pure virtual, and
 * rowCount() and data() stay pure from QAbstractListModel. The other virtuals have defaults suited
 * to types without that feature. A subclass holds its looks itself and shows them to the base
 * through widgetItems(), on which cloning relies. The protected static helpers are meant for its
 * data(), and replaceLook() for its look setters. Geometry is stored as left, top, width and
 * height, from which right, bottom and centers are computed.
 */
#pragma once

#include "model/touchpanel/tpaction.h"

#include <QAbstractListModel>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>

class TpBrush;
class TpItemMargin;
class TpItemRectangle;
class TpLabel;
class TpPen;
class TpShadow;
class TpSliderValue;
class TpWidgetItem;

// One widget on a touch-panel page: geometry, orientation, its own shadow, its action
// and one look per state, which are also the rows of the model.
class TpWidget : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(bool keepHandleInsideTrack READ keepHandleInsideTrack WRITE setKeepHandleInsideTrack NOTIFY keepHandleInsideTrackChanged)
    Q_PROPERTY(bool theSameTextInAllStates READ theSameTextInAllStates WRITE setTheSameTextInAllStates NOTIFY theSameTextInAllStatesChanged)
    Q_PROPERTY(TpShadow* shadow READ shadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(QSharedPointer<TpAction> action READ action WRITE setAction NOTIFY actionChanged)

public:
    // createShared() needs a case for each of these. The explicit values keep the numbers stable
    // if the names are reordered.
    enum WidgetType {
        Button = 0,
        BistableButton = 1,
        Clock = 2,
        Control = 3,
        Indicator = 4,
        Slider = 5,
        StaticWidget = 6,
        Timer = 7,
        ColorPicker = 8,
        LogBook = 9
    };
    Q_ENUM(WidgetType)

    enum ClockLayout {
        HorizontalCalendarClock = 0,
        HorizontalClockCalendar = 1,
        VerticalCalendarClock = 2,
        VerticalClockCalendar = 3
    };
    Q_ENUM(ClockLayout)

    enum Roles {
        // The order carries meaning. roleNames() matches names by position, brushData() expects
        // color, type and image in a row, and rectangleData() tests ranges. A new role needs its
        // name at the same position in that list.
        ColorRole = Qt::UserRole + 1,
        FillTypeRole,
        BackgroundImageRole,
        // Starts the second brush triple, laid out like the one that begins at ColorRole.
        ForegroundColorRole,
        ForegroundTypeRole,
        ForegroundImageRole,
        BorderColorRole,
        BorderWidthRole,
        BorderTypeRole,
        RadiusRole,
        RadiusUnitsRole,
        Radius2Role,
        RadiusUnits2Role,
        // First of the margin range; MarginsTheSameRole closes it.
        TopMarginRole,
        BottomMarginRole,
        LeftMarginRole,
        RightMarginRole,
        TopMarginUnitsRole,
        BottomMarginUnitsRole,
        LeftMarginUnitsRole,
        RightMarginUnitsRole,
        MarginsTheSameRole,
        BackgroundMarginsRole,
        GeometryTypeRole,
        // First of the label range, which runs to LabelVerticalOffsetRole and also encloses the
        // two text margin roles.
        LabelTextRole,
        LabelColorRole,
        LabelAlignmentRole,
        LabelTextAlignmentRole,
        TextMargins,
        TextMarginsUnits,
        LabelFontRole,
        LabelEnabledRole,
        LabelHorizontalOffsetRole,
        LabelVerticalOffsetRole,
        ValueEnabledRole,
        ValueMinRole,
        ValueMaxRole,
        ValueControlMinRole,
        ValueControlMaxRole,
        ValueUnitsRole,
        ValueFontRole,
        ValueColorRole,
        ValueAlignmentRole,
        ValueHorizontalOffset,
        ValueVerticalOffset,
        ValueMarginsRole,
        ValueModeRole,
        ValuePrecisionRole,
        ValueTrailingZerosRole,
        OpacityRole,
        ThicknessRole,
        StartAngleRole,
        SpanAngleRole,
        RoundedCornersRole,
        HanldeWidthRole,
        HandleHeightRole,
        HandleWidthUnitsRole,
        HandleHeightUnitsRole,
        HandleKeepInsisdeTrackRole,
        ShadowEnabledRole,
        ShadowColorRole,
        ShadowHorizontalOffsetRole,
        ShadowVerticalOffsetRole,
        ShadowRadiusRole,
        ClockRole,
        ClockTypeRole,
        ClockDescriptionRole,
        CalendarRole,
        TimeFormatRole,
        IndicatorTypeRole,
        TimerBorderRole,
        TimerActiveSectionsRole,
        TimerSectionLabelRole,
        // Being last, it has the last name in roleNames(); appending after it shifts no existing
        // role.
        PaddingRole
    };
    Q_ENUM(Roles)

    explicit TpWidget(QObject* parent = nullptr);
    ~TpWidget() override;

    static QSharedPointer<TpWidget> createShared(WidgetType type);

    QHash<int, QByteArray> roleNames() const override;

    virtual TpWidget* create() const = 0;
    // The result is a raw pointer, so whoever calls this has to arrange for its deletion.
    virtual TpWidget* clone(bool deep = true) const;
    virtual QList<TpWidgetItem*> widgetItems() const;
    // Reads the given looks and writes into the widget's own ones; it does not take over the
    // pointers.
    virtual void copyWidgetItems(QList<TpWidgetItem*> items);
    virtual Qt::Orientation orientation() const;
    Q_INVOKABLE virtual WidgetType widgetType() const = 0;
    virtual bool keepHandleInsideTrack() const;
    virtual bool theSameTextInAllStates() const;
    virtual void setOrientation(Qt::Orientation orientation);
    virtual void setKeepHandleInsideTrack(bool keep);
    virtual void setTheSameTextInAllStates(bool same);
    // May return null, as the base version does.
    virtual TpItemRectangle* itemRectangleAt(int state) const;

    int x() const { return m_x; }
    int y() const { return m_y; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    TpShadow* shadow() const { return m_shadow; }
    QSharedPointer<TpAction> action() const { return m_action; }

    Q_INVOKABLE QPointF position() const { return QPointF(m_x, m_y); }
    Q_INVOKABLE QSizeF size() const { return QSizeF(m_width, m_height); }
    Q_INVOKABLE QRectF rect() const { return QRectF(m_x, m_y, m_width, m_height); }

    void copyAction(TpWidget* source);
    // Overload for holders of a shared pointer; a null one is ignored, as in the raw pointer
    // version.
    void copyAction(const QSharedPointer<TpWidget>& source);

public slots:
    void setX(int x);
    void setY(int y);
    void setWidth(int width);
    void setHeight(int height);
    void setShadow(TpShadow* shadow);
    void setAction(QSharedPointer<TpAction> action);

    // Left plus width, so it lies one past the last covered pixel: x = 0 and width = 100 give 100.
    // QRectF counts this way too, whereas QRect::right() would give 99.
    int right() const { return m_x + m_width; }
    int bottom() const { return m_y + m_height; }
    int horizontalCenter() const;
    int verticalCenter() const;
    void setRightPosition(int right);
    void setHorizontalCenter(int center);
    void setBottomPosition(int bottom);
    void setVerticalCenter(int center);
    // The setters from here to setBottomRight() resize: they move the named edge or corner and
    // hold the opposite one. The four above keep the size and move the widget. The double and
    // QPointF values are rounded to whole pixels.
    void setLeft(double left);
    void setTop(double top);
    void setRight(double right);
    void setBottom(double bottom);
    void setTopLeft(QPointF point);
    void setTopRight(QPointF point);
    void setBottomLeft(QPointF point);
    void setBottomRight(QPointF point);
    void setRect(QRectF rect);

signals:
    void xChanged(int x);
    void yChanged(int y);
    void widthChanged(int width);
    void heightChanged(int height);
    void orientationChanged(Qt::Orientation orientation);
    void keepHandleInsideTrackChanged(bool keep);
    void theSameTextInAllStatesChanged(bool same);
    void shadowChanged(TpShadow* shadow);
    void actionChanged(QSharedPointer<TpAction> action);

protected:
    // Repoints a look field and announces it; the previous look stays a child.
    template <class Look, class Owner, class... Args>
    void replaceLook(Look*& field, Look* look, void (Owner::*signal)(Args...))
    {
        // Setting the same pointer again is silent.
        if (field == look)
            return;
        // Stored before the signal goes out, so slots already read the new look.
        field = look;
        // Signals with and without an argument are both accepted. The choice is made at compile
        // time, as the call that does not fit the signal would not compile. Owner must be the
        // actual class of this object or one of its bases, or the static_cast is invalid.
        if constexpr (sizeof...(Args) == 0)
            emit(static_cast<Owner*>(this)->*signal)();
        else
            emit(static_cast<Owner*>(this)->*signal)(look);
    }

    // Stored orientation, whatever the type reports.
    Qt::Orientation storedOrientation() const { return m_orientation; }
    static bool validIndex(const QModelIndex& index);

    // Role answers of the look records; an invalid QVariant when the role is not theirs.
    static QVariant brushData(const TpBrush* brush, int role, int colorRole);
    static QVariant penData(const TpPen* pen, int role);
    static QVariant marginsData(const TpItemMargin* margins, int role);
    // Covers the label's own roles; the two text margin roles inside the same range are left to
    // the caller.
    static QVariant labelData(const TpLabel* label, int role);
    static QVariant valueData(const TpSliderValue* value, int role);
    // Takes the base look type, so looks of any shape can use it for opacity and shadow.
    static QVariant lookData(const TpWidgetItem* item, int role);
    // The roles of a rectangle look (buttons, static widget, clock).
    static QVariant rectangleData(const TpItemRectangle* item, int role);

private:
    // Common end of the edge, corner and rectangle setters; expects final values, not offsets.
    void applyGeometry(int x, int y, int width, int height);

    int m_x = 0;
    int m_y = 0;
    // A new widget measures 100 by 40 until it is resized.
    int m_width = 100;
    int m_height = 40;
    // Written by setOrientation() and clone(). Subclasses read it through storedOrientation(),
    // since orientation() in the base ignores it.
    Qt::Orientation m_orientation = Qt::Horizontal;
    // Can be shared with other holders after setAction(), so a change to its contents is seen by
    // them too.
    QSharedPointer<TpAction> m_action;
    // Null just until the constructor has run; clone() dereferences it without a test.
    TpShadow* m_shadow = nullptr;
};

// Lets a shared widget pointer be stored in a QVariant and read back with its type.
Q_DECLARE_METATYPE(QSharedPointer<TpWidget>)
