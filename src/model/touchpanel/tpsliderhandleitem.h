/*
 * Declares the look of a slider handle: size, corner radius, fill, border and two separate sources
 * of text. The plain values live in the item, while the brush, pen and label are child objects
 * reached by pointer. Setters are slots and report changes through the matching signal, so a
 * property editor or QML view can follow the item live. Comparison and copying come in through
 * TpWidgetItem references, and the protected copyFields does the type-specific part of both
 * copies.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QColor>
#include <QFont>
#include <QString>

// The handle of a slider, with its own text beside the label; that text's font is not
// among the handle's listed fonts.
class TpSliderHandleItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int widthUnits READ widthUnits WRITE setWidthUnits NOTIFY widthUnitsChanged)
    Q_PROPERTY(int heightUnits READ heightUnits WRITE setHeightUnits NOTIFY heightUnitsChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)

public:
    explicit TpSliderHandleItem(QObject* parent = nullptr);

    // Accepts any widget item; one of another type compares unequal instead of being an error.
    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    // Ends in the same field list as copyFromOther, but goes through it with notification switched
    // on.
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    QList<TpBrush*> brushes() const override;
    QList<TpPen*> pens() const override;
    // Yields a single entry, the font inside the label, as a pointer that allows editing in place.
    QList<QFont*> fonts() const override;

    // Gives access to the live brush. Changing its colour alters the handle without
    // backgroundChanged, which setBackground emits only for a different brush object.
    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpLabel* label() const { return m_label; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int widthUnits() const { return m_widthUnits; }
    int heightUnits() const { return m_heightUnits; }
    int radius() const { return m_radius; }
    int radiusUnits() const { return m_radiusUnits; }
    QString text() const { return m_text; }
    // A copy of the font; to alter the handle's own font, change the copy and pass it to setFont.
    QFont font() const { return m_font; }
    QColor textColor() const { return m_textColor; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }

public slots:
    // The pointer is stored as given. A null must not be left in place, since comparing and
    // copying dereference it.
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setLabel(TpLabel* label);
    void setWidth(int width);
    void setHeight(int height);
    void setWidthUnits(int widthUnits);
    void setHeightUnits(int heightUnits);
    void setRadius(int radius);
    void setRadiusUnits(int radiusUnits);
    void setText(const QString& text);
    void setFont(const QFont& font);
    void setTextColor(QColor textColor);
    void setTextAlignment(Qt::Alignment textAlignment);

signals:
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void labelChanged(TpLabel* label);
    void widthChanged(int width);
    void heightChanged(int height);
    void widthUnitsChanged(int widthUnits);
    void heightUnitsChanged(int heightUnits);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int radiusUnits);
    void textChanged(QString text);
    void fontChanged(QFont font);
    void textColorChanged(QColor textColor);
    void textAlignmentChanged(Qt::Alignment textAlignment);

protected:
    // The source must already be known to be a handle; both public copy methods make sure of that
    // with sameType before calling.
    void copyFields(const TpSliderHandleItem& o, bool notify);

private:
    // Null only until the constructor's initialiser list runs, which fills the three pointers with
    // children of this item.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_label = nullptr;
    // The default handle is a 25 by 25 square, and the default radius of 12 is half that side
    // rounded down (25 / 2 = 12), so the corners round off almost the whole side as long as the
    // units agree. The three unit fields start at the same value, 0.
    int m_width = 25;
    int m_height = 25;
    int m_widthUnits = 0;
    int m_heightUnits = 0;
    int m_radius = 12;
    int m_radiusUnits = 0;
    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::white;
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
};
