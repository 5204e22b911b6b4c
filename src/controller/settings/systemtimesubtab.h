#pragma once

#include <QPointer>
#include <QDateTime>
#include <QGeoCoordinate>
#include <QMap>
#include <QWidget>

class DriverDateTimeUpdater;
class Project;
class QPushButton;

namespace Ui {
class SystemTimeSubTab;
}

// The "Time" settings page: the installation's location (or a built-in city), its time
// zone, the sunrise and sunset offsets and the year's sun table, with the connected
// controller's running clock above.
class SystemTimeSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit SystemTimeSubTab(QWidget* parent = nullptr);
    ~SystemTimeSubTab() override;

    void setProject(Project* project);
    Project* project() const;
    void setTimeUpdater(DriverDateTimeUpdater* updater);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void readData();
    void saveData();
    void calculateSunTimes();
    void slotCityChanged(int index);
    void hemisphereLatChanged();
    void hemisphereLonChanged();
    void driverDateTime(QDateTime dateTime);
    void notConnected();

private:
    // Degrees, minutes and hemisphere of the fields, north and east positive.
    QGeoCoordinate fieldsCoordinate() const;
    void showCoordinate(double latitude, double longitude);
    void setHemisphere(QPushButton* button, bool negative);
    void retranslateHemispheres();
    void setTableHeader();
    QString todayText(const QDate& today) const;
    void selectCity(const QString& city);

    Ui::SystemTimeSubTab* ui;
    QPointer<Project> m_project;
    bool m_reading = false;
    QMap<int, QString> m_months;
};
