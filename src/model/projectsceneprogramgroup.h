#pragma once

#include "model/projectconfigelement.h"

// A named bucket for scenes, programs, shows and statuses. Membership is held by the
// members, so the group keeps no list.
class ProjectSceneProgramGroup : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit ProjectSceneProgramGroup(QObject* parent = nullptr);
    ProjectSceneProgramGroup(const ProjectSceneProgramGroup& other);

    Type type() const override { return ElementGroup; }
};
