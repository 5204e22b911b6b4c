#pragma once

#include "controller/connection/configparinguserdelegate.h"

// The password cell of the touch-panel pairing table: dots until the eye button shows it.
class ConfigParingPasswordDelegate : public ConfigParingUserDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingPasswordDelegate(QObject* parent = nullptr);

protected:
    int column() const override;
    bool isPassword() const override { return true; }
};
