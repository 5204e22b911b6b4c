#pragma once

#include <QObject>

class NvSoftwareUpdateChecker;

// Holds the application's one update checker; it lives as long as the application object.
class SoftwareUpdateManager : public QObject
{
    Q_OBJECT

public:
    static SoftwareUpdateManager* getInstance();
    NvSoftwareUpdateChecker* softwareChecker() const { return m_checker; }

private:
    explicit SoftwareUpdateManager(QObject* parent);

    NvSoftwareUpdateChecker* m_checker;
};
