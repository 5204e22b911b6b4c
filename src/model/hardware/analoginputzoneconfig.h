#pragma once

#include "model/hardware/connecteach.h"
#include "model/namedentity.h"

#include <QSharedPointer>

class ProjectEvent;

// One value range of a multirange input, with the events raised when the value enters
// and leaves it. The events are shared with the project's event list.
class AnalogInputZoneConfig : public NamedEntity
{
    Q_OBJECT

public:
    explicit AnalogInputZoneConfig(QObject* parent = nullptr);
    // The copy shares the two events.
    AnalogInputZoneConfig(const AnalogInputZoneConfig& other);
    ~AnalogInputZoneConfig() override;

    int getFrom() const { return m_from; }
    int getTo() const { return m_to; }
    QSharedPointer<ProjectEvent> getInEvent() const { return m_inEvent; }
    QSharedPointer<ProjectEvent> getOutEvent() const { return m_outEvent; }
    bool containsValue(int value) const { return m_from <= value && value <= m_to; }

    // Plain methods rather than slots: the event class is only declared here. Silent: the
    // event that links itself here announces the change of its trigger.
    void setInEvent(QSharedPointer<ProjectEvent> inEvent) { m_inEvent = inEvent; }
    void setOutEvent(QSharedPointer<ProjectEvent> outEvent) { m_outEvent = outEvent; }

    template <typename Functor>
    void connectChanges(QObject* context, Functor onChange)
    {
        connectEach(this, context, onChange, &AnalogInputZoneConfig::rangeChanged, &NamedEntity::nameChanged,
                    &NamedEntity::descriptionChanged);
    }

public slots:
    void setRange(int from, int to);
    void setFrom(int from) { setRange(from, m_to); }
    void setTo(int to) { setRange(m_from, to); }

signals:
    void rangeChanged(int from, int to);

private:
    int m_from = 0;
    int m_to = 255;
    QSharedPointer<ProjectEvent> m_inEvent;
    QSharedPointer<ProjectEvent> m_outEvent;
};
