#pragma once

#include <QPointer>
#include <QComboBox>
#include <QList>
#include <QSharedPointer>

class DMXoutConfig;
class Driver;
class Project;

// Chooses one DMX output line of one controller: "line 1" and "line 2" of the master, then
// of every slave, following the project's controllers as they come, go and get renamed.
class DriversLinesComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriversLinesComboBox(QWidget* parent = nullptr);
    ~DriversLinesComboBox() override;

    void setProject(Project* project);
    QSharedPointer<Driver> getDriver() const;
    QSharedPointer<DMXoutConfig> getLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotSlaveDriverAdded(int index);
    void slotSlaveDriverRemoved(int index);
    void slotDriverNameChanged(QString name);
    void slotDriverDescriptionChanged(QString description);

private:
    QString entryName(const QSharedPointer<Driver>& driver, bool master) const;
    void setEntries(int first, const QString& name);
    void follow(const QSharedPointer<Driver>& driver);
    void unfollow(const QSharedPointer<Driver>& driver);
    // The first entry of the controller that sent a signal; -1 for any other sender.
    int firstEntryOfSender() const;
    void retranslateUi();

    // Guarded: the window may delete the project before its views.
    QPointer<Project> m_project;
    QSharedPointer<Driver> m_master;
    QList<QSharedPointer<Driver>> m_slaves;
};
