#pragma once

#include "model/touchpanel/tpshadow.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class TpBrush;
class TpImageResource;
class TpPen;
class TpWidget;
class TouchpanelImageResources;
class QSqlQuery;

// Base of the looks of touch-panel widgets: one item per state or part of a widget, built
// of look records (fill, border, shadow, margins, texts) that are its QObject children.
class TpWidgetItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(TpShadow* shadow READ shadow WRITE setShadow NOTIFY shadowChanged)

public:
    enum ItemType {
        Unknown = 0,
        Rectangle = 1,
        SliderBackground = 2,
        SliderHandle = 3,
        IndicatorBackground = 4,
        ClockBackground = 5,
        TimerDisplay = 6,
        TimerEdit = 7,
        ColorPickerDisplay = 8,
        ColorPickerEdit = 9,
        LogBookPreview = 10,
        LogBookFull = 11
    };
    Q_ENUM(ItemType)

    enum ValueMode {
        AbsoluteValue = 0,
        PercentageValue = 1
    };
    Q_ENUM(ValueMode)

    explicit TpWidgetItem(QObject* parent = nullptr);

    virtual bool operator==(const TpWidgetItem& other) const;
    bool operator!=(const TpWidgetItem& other) const { return !(*this == other); }
    TpWidgetItem& operator=(const TpWidgetItem& other);

    // Opacity and shadow from any look; the rest only from a look of the same type.
    virtual void copyFromOther(const TpWidgetItem& other);
    // The same, with each changed property signalled, for looks that views show.
    virtual void copyFromOtherNotify(const TpWidgetItem& other);

    // The pictures, texts, fills and borders of the look in a fixed order, so that files
    // can store them as shared tables and readers fill them by position. brushes() is the
    // one list of a look's fills, its inner looks' included; the pictures and setImage go
    // by it, and so do the save, the copy and the send: a fill left out of it loses its
    // picture or keeps the source's.
    virtual QList<QSharedPointer<TpImageResource>> images() const;
    virtual void setImage(QSharedPointer<TpImageResource> image, int index);
    virtual QList<QFont*> fonts() const;
    virtual QList<TpBrush*> brushes() const;
    virtual QList<TpPen*> pens() const;
    Q_INVOKABLE virtual ItemType itemType() const;

    // A parentless look of the same class with the same values; null for a plain item.
    TpWidgetItem* copy() const;

    // Fills the looks of a freshly made widget from the rows of the older item table;
    // `query` is prepared and bound by the caller, not yet executed.
    static void readFromDatabase(QSqlQuery& query, TpWidget* widget, TouchpanelImageResources* images,
                                 const QList<QFont>& fonts, const QList<TpBrush*>& brushes);

    double opacity() const { return m_opacity; }
    TpShadow* shadow() const { return m_shadow; }

public slots:
    void setOpacity(double opacity);
    void setShadow(TpShadow* shadow);

signals:
    void opacityChanged(double opacity);
    void shadowChanged(TpShadow* shadow);

protected:
    // The other look as the caller's class when it is of that item type, else null.
    template <class Item>
    static const Item* sameType(const TpWidgetItem& other, ItemType type)
    {
        return other.itemType() == type ? static_cast<const Item*>(&other) : nullptr;
    }

    // Brushes' pictures in brush order, and a picture given to the brush at an index.
    static QList<QSharedPointer<TpImageResource>> imagesOf(const QList<TpBrush*>& brushes);
    static void setImageOf(const QList<TpBrush*>& brushes, QSharedPointer<TpImageResource> image, int index);

private:
    void copyBase(const TpWidgetItem& other, bool notify);

    double m_opacity = 1.0;
    TpShadow* m_shadow = nullptr;
};
