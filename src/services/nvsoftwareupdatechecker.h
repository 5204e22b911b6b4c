#pragma once

#include "services/softwareupdatechecker.h"

// The application's update checker: its callers write downloads themselves.
class NvSoftwareUpdateChecker : public SoftwareUpdateChecker
{
    Q_OBJECT

public:
    explicit NvSoftwareUpdateChecker(QObject* parent = nullptr) : SoftwareUpdateChecker(parent) {}

protected slots:
    void downloadFileHandler(QNetworkReply*, const SoftwareDownloadFile&) override {}
};
