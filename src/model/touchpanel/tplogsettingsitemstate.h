/*
 * Declares a small observable record for one log entry. It can be bound to through Qt properties,
 * and it can also be copied and compared like a value, which QObject does not provide. A new entry
 * is enabled, gray and marked StateOn, with its text filled in by the constructor.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// One log-book entry of a watched element: the message and colour for its on- or off-state.
class TpLogSettingsItemState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(TpLogSettingsItemState::State state READ state WRITE setState NOTIFY stateChanged)

public:
    // Which state of the element the entry describes.
    enum State {
        // The numbers run against the usual boolean reading: on is 0 and off is 1. Converting a
        // bool straight to State would swap the two.
        StateOn = 0,
        StateOff = 1
    };
    Q_ENUM(State)

    explicit TpLogSettingsItemState(QObject* parent = nullptr);

    TpLogSettingsItemState& operator=(const TpLogSettingsItemState& other);
    bool operator==(const TpLogSettingsItemState& other) const;
    bool operator!=(const TpLogSettingsItemState& other) const { return !(*this == other); }
    // Returns an entry with the same four values but its own lifetime, for keeping or editing
    // apart from the original.
    QSharedPointer<TpLogSettingsItemState> copyShared() const;

    bool enabled() const { return m_enabled; }
    QColor color() const { return m_color; }
    QString text() const { return m_text; }
    // Works as a label on the entry: changing it does not affect enabled, colour or text.
    TpLogSettingsItemState::State state() const { return m_state; }

public slots:
    void setEnabled(bool enabled);
    void setColor(QColor color);
    void setText(const QString& text);
    void setState(TpLogSettingsItemState::State state);

signals:
    void enabledChanged(bool enabled);
    void colorChanged(QColor color);
    void textChanged(QString text);
    void stateChanged(TpLogSettingsItemState::State state);

private:
    bool m_enabled = true;
    QColor m_color = Qt::gray;
    QString m_text;
    // Default for a standalone entry; TpLogSettingsItem marks its second entry StateOff itself.
    TpLogSettingsItemState::State m_state = StateOn;
};
