/*
 * Declares a label as a text style plus the text and a flag, with comparison operators that are
 * not virtual.
 */
#pragma once

#include "model/touchpanel/tplabelbase.h"

#include <QString>

// A text label of a touch-panel look.
class TpLabel : public TpLabelBase
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TpLabel(QObject* parent = nullptr);

    TpLabel& operator=(const TpLabel& other);
    bool operator==(const TpLabel& other) const;
    // Redeclared because the inherited version sees only the style and would miss a different
    // text.
    bool operator!=(const TpLabel& other) const { return !(*this == other); }

    QString text() const { return m_text; }
    bool enabled() const { return m_enabled; }

public slots:
    void setText(const QString& text);
    void setEnabled(bool enabled);

signals:
    void textChanged(QString text);
    void enabledChanged(bool enabled);

private:
    QString m_text;
    // A new label is enabled but has an empty text.
    bool m_enabled = true;
};
