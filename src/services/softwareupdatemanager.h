#pragma once

#include <QObject>

class NvSoftwareUpdateChecker;

// Holds the application's one update checker for the whole run.
class SoftwareUpdateManager : public QObject
{
    Q_OBJECT

public:
    static SoftwareUpdateManager* getInstance();
    NvSoftwareUpdateChecker* softwareChecker() const { return m_checker; }

private:
    SoftwareUpdateManager();

    NvSoftwareUpdateChecker* m_checker;
};
