/*
 * Exposes the three parts of a button look to QML as pointer properties. A view can edit a part in
 * place, which the button itself does not announce, or replace it through a setter, which emits
 * the matching signal.
 */
#pragma once

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QObject>

// A small button look that the timer editor views create for themselves.
class TpTimerEditItemElementButton : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpPen* border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit TpTimerEditItemElementButton(QObject* parent = nullptr);

    TpTimerEditItemElementButton& operator=(const TpTimerEditItemElementButton& other);
    bool operator==(const TpTimerEditItemElementButton& other) const;
    // Derived from operator==, so the two cannot disagree when a part is added.
    bool operator!=(const TpTimerEditItemElementButton& other) const { return !(*this == other); }

    TpBrush* background() const { return m_background; }
    TpPen* border() const { return m_border; }
    TpLabel* label() const { return m_label; }

public slots:
    void setBackground(TpBrush* background);
    void setBorder(TpPen* border);
    void setLabel(TpLabel* label);

signals:
    void backgroundChanged(TpBrush* background);
    void borderChanged(TpPen* border);
    void labelChanged(TpLabel* label);

private:
    // Filled by the constructor; assignment and comparison dereference all three, so they must
    // stay non-null.
    TpBrush* m_background = nullptr;
    TpPen* m_border = nullptr;
    TpLabel* m_label = nullptr;
};
