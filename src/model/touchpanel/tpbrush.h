/*
 * Holds one fill as a QObject, so that views can bind to its values and owners can keep it by
 * pointer. The type code says which of the stored values counts; colour and picture stay stored
 * side by side. Owners such as TpClockSubItem copy one brush onto another by value, which leaves
 * the object and the bindings to it in place.
 */
#pragma once

#include "model/touchpanel/tpimageresource.h"

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>

// The fill of a touch-panel look: nothing, a colour or a picture.
class TpBrush : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int brushType READ brushType WRITE setBrushType NOTIFY brushTypeChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)

public:
    // brushType: 0 no fill, 1 solid colour, 2 picture.
    explicit TpBrush(QObject* parent = nullptr);
    TpBrush(QColor color, int brushType, QUrl imageUrl, QObject* parent = nullptr);

    // A QObject has no copy of its own, so this writes the four values and keeps this brush's
    // parent and connections.
    TpBrush& operator=(const TpBrush& other);
    bool operator==(const TpBrush& other) const;
    bool operator!=(const TpBrush& other) const { return !(*this == other); }

    QColor color() const { return m_color; }
    int brushType() const { return m_brushType; }
    QUrl imageUrl() const { return m_imageUrl; }
    QSharedPointer<TpImageResource> image() const { return m_image; }

public slots:
    void setColor(QColor color);
    void setBrushType(int brushType);
    void setImageUrl(QUrl imageUrl);
    void setImage(QSharedPointer<TpImageResource> image);

signals:
    void colorChanged(QColor color);
    void brushTypeChanged(int brushType);
    void imageUrlChanged(QUrl imageUrl);
    void imageChanged(QSharedPointer<TpImageResource> image);

private:
    QColor m_color = Qt::white;
    // Together with the white above, this makes a new brush a solid white fill.
    int m_brushType = 1;
    QUrl m_imageUrl;
    QSharedPointer<TpImageResource> m_image;
};
