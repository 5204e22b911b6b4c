#pragma once

#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TimeEventParamsWidget;

// The parameters of the event being edited: what triggers it (with "Change type" to
// redefine that), its name and description, and the schedule editor of a time event.
// Edits go straight into the event, as the name and description of any element do.
class EventParamsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EventParamsWidget(QWidget* parent = nullptr);
    ~EventParamsWidget() override;

    void setProject(Project* project);
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }
    // The schedule of the shown time event as lines ("Hours: 8, 20"); empty for others.
    QString getTimeEventSummary() const { return m_timeEventSummary; }

    // The trigger text of an event ("Built-in digital input 3 Off").
    static QString triggerText(const ProjectEvent& event);

public slots:
    void setProjectEvent(QSharedPointer<ProjectEvent> event);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void changeEventType();
    void slotTimeEventChanged();

private:
    void retranslate();

    QSharedPointer<ProjectEvent> m_event;
    Project* m_project = nullptr;
    QString m_timeEventSummary;

    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_eventTypeLabel = nullptr;
    QPushButton* m_changeTypeButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    TimeEventParamsWidget* m_timer515 = nullptr;
    QPushButton* m_descriptionButton = nullptr;
    QPlainTextEdit* m_descriptionEdit = nullptr;
};
