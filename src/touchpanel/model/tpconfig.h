#pragma once

#include "model/projectconfigelement.h"

// One touch-panel configuration: a named set of pages. Event actions name it as the
// target of a page change; its pages come with the page model.
class TpConfig : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit TpConfig(QObject* parent = nullptr);

    Type type() const override { return Touchpanel; }
};
