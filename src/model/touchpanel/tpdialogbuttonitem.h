/*
 * Pairs a border width with two rectangle looks, pressed and inactive, which the constructor
 * creates as children of the button. Assignment and comparison work on the contents of the looks,
 * while the look setters exchange the pointers. brushes() gathers the fills of both states into
 * one list.
 */
#pragma once

#include "model/touchpanel/tpitemrectangle.h"

#include <QList>
#include <QObject>

// A button of a full-screen dialog look, with one rectangle look per state.
class TpDialogButtonItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(TpItemRectangle* inactiveState READ inactiveState WRITE setInactiveState NOTIFY inactiveStateChanged)
    Q_PROPERTY(TpItemRectangle* pressedState READ pressedState WRITE setPressedState NOTIFY pressedStateChanged)

public:
    explicit TpDialogButtonItem(QObject* parent = nullptr);

    // Copies into the looks already in place, so pointers handed out earlier stay valid; the looks
    // on both sides must be non-null, since they are dereferenced.
    TpDialogButtonItem& operator=(const TpDialogButtonItem& other);
    bool operator==(const TpDialogButtonItem& other) const;
    bool operator!=(const TpDialogButtonItem& other) const { return !(*this == other); }

    // The fills of the pressed state, then of the inactive one: the order files keep them.
    QList<TpBrush*> brushes() const;

    int borderWidth() const { return m_borderWidth; }
    TpItemRectangle* inactiveState() const { return m_inactiveState; }
    TpItemRectangle* pressedState() const { return m_pressedState; }

public slots:
    void setBorderWidth(int borderWidth);
    void setInactiveState(TpItemRectangle* inactiveState);
    void setPressedState(TpItemRectangle* pressedState);

signals:
    void borderWidthChanged(int borderWidth);
    void inactiveStateChanged(TpItemRectangle* inactiveState);
    void pressedStateChanged(TpItemRectangle* pressedState);

private:
    int m_borderWidth = 0;
    // Filled by the constructor; null can come only through the setter, and brushes() skips it.
    TpItemRectangle* m_inactiveState = nullptr;
    TpItemRectangle* m_pressedState = nullptr;
};
