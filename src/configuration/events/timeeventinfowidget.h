#pragma once

#include "model/projectevent.h"

#include <QSharedPointer>
#include <QTextEdit>

// The read-only summary of a time event's schedule, shown left of its buttons.
class TimeEventInfoWidget : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectEvent> projectEvent READ projectEvent WRITE setProjectEvent NOTIFY
                   projectEventChanged)
public:
    explicit TimeEventInfoWidget(QWidget* parent = nullptr);
    ~TimeEventInfoWidget() override;

    QSharedPointer<ProjectEvent> projectEvent() const { return m_projectEvent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Stores the event; the text follows only on updateFromEvent().
    void setProjectEvent(QSharedPointer<ProjectEvent> newProjectEvent);
    void updateFromEvent();

signals:
    void projectEventChanged(QSharedPointer<ProjectEvent> projectEvent);

private:
    QSharedPointer<ProjectEvent> m_projectEvent;
};
