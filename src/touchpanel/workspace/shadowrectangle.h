/*
 * Holds a source item, a list of further items, a rectangle and four margins as properties that
 * QML can bind to. The getters return stored members and compute nothing, so a reader sees the
 * value stored last and learns of a newer one through the matching change signal. The source is
 * held weakly, while the other properties are kept by value.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

// The area a widget's drop shadow must cover: the source item together with the parts
// that stick out of it (labels, value texts, handles), in the source's coordinates, and
// the signed margins by which it extends the source.
class ShadowRectangle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect NOTIFY rectChanged)
    Q_PROPERTY(QSizeF rectSize READ rectSize WRITE setRectSize NOTIFY rectSizeChanged)
    Q_PROPERTY(double leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(double rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(double topMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged)
    Q_PROPERTY(double bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)

public:
    explicit ShadowRectangle(QObject* parent = nullptr);

    // Null before a source is set and again once the source item has been destroyed, so callers
    // have to check it.
    QQuickItem* source() const { return m_source; }
    QVariantList items() const { return m_items; }
    QRectF rect() const { return m_rect; }
    QSizeF rectSize() const { return m_rectSize; }
    double leftMargin() const { return m_leftMargin; }
    double rightMargin() const { return m_rightMargin; }
    double topMargin() const { return m_topMargin; }
    double bottomMargin() const { return m_bottomMargin; }

public slots:
    void setSource(QQuickItem* source);
    void setItems(const QVariantList& items);
    void setRect(const QRectF& rect);
    void setRectSize(const QSizeF& rectSize);
    void setLeftMargin(double margin);
    void setRightMargin(double margin);
    void setTopMargin(double margin);
    void setBottomMargin(double margin);

signals:
    void sourceChanged(QQuickItem* source);
    void itemsChanged(QVariantList items);
    void rectChanged(QRectF rect);
    void rectSizeChanged(QSizeF rectSize);
    void leftMarginChanged(double margin);
    void rightMarginChanged(double margin);
    void topMarginChanged(double margin);
    void bottomMarginChanged(double margin);

private slots:
    // Takes no argument, so signals with differing parameters, such as an item's xChanged and
    // widthChanged, can all be connected to it.
    void itemUpdated();

private:
    void watch(QQuickItem* item);

    // QPointer clears itself when the item is deleted, and this object does not own the item.
    QPointer<QQuickItem> m_source;
    QVariantList m_items;
    QRectF m_rect = QRectF(0, 0, 0, 0);
    // Has its own default of 128 by 128 while m_rect starts at 0 by 0; rectSize() returns this
    // member and does not work the size out from m_rect.
    QSizeF m_rectSize = QSizeF(128, 128);
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
};
