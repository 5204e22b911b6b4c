#pragma once

#include <QComboBox>
#include <QPointer>
#include <QSharedPointer>

class DMXoutConfig;
class Project;

// Chooses one DMX line of one controller of the project: two entries per controller,
// master first, then the slaves.
class DriversLinesComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriversLinesComboBox(QWidget* parent = nullptr);

    // The line of the current entry: the controller's first line for an even entry, its
    // second for an odd one; null without a project.
    QSharedPointer<DMXoutConfig> getLine() const;

public slots:
    void setProject(Project* project);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void refill();
    void updateTexts();

private:
    QPointer<Project> m_project;
    QList<QMetaObject::Connection> m_links;
};
