#pragma once

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectSequence;

namespace Ui {
class ProjectSequenceParamsWidget;
}

// The name, description, step count and loop flag of one sequence, written straight into
// it. Also the form of the "New sequence" dialog, where it asks for the number of steps.
class ProjectSequenceParamsWidget : public QWidget
{
    Q_OBJECT

public:
    // A wide panel keeps its fields at their natural width on the left.
    explicit ProjectSequenceParamsWidget(bool wide = false, QWidget* parent = nullptr);
    ~ProjectSequenceParamsWidget() override;

    QSharedPointer<ProjectSequence> getProjectSequence() const { return m_sequence; }

    // The input mode of the "New sequence" dialog: the number of steps is asked.
    void setInit();
    int getStepsCount() const;
    QString getName() const;
    QString getDescription() const;
    void setName(const QString& name);

public slots:
    void setProjectSequence(QSharedPointer<ProjectSequence> sequence);
    void setProject(Project* project);

private slots:
    void slotNameChanged(const QString& name);
    void slotDescriptionChanged(const QString& description);
    void slotStepsCountChanged();

private:
    Ui::ProjectSequenceParamsWidget* m_ui = nullptr;
    QSharedPointer<ProjectSequence> m_sequence;
    QList<QMetaObject::Connection> m_connections;
};
