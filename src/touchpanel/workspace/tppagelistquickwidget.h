#pragma once

#include "touchpanel/quick/tpbasequickwidget.h"

class Project;

// The page list of the touch-panel tab's "Page manager" dock.
class TpPageListQuickWidget : public TpBaseQuickWidget
{
    Q_OBJECT

public:
    explicit TpPageListQuickWidget(QWidget* parent = nullptr);

    Project* project() const { return m_project; }
    void setProject(Project* project);

private:
    Project* m_project = nullptr;
};
