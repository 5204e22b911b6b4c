#pragma once

#include "simulation/sceneplayer.h"

class ProjectMask;

// Plays one mask with the stages of a scene. On masterable channels a Minimal mask
// fades its values in from 0, a Proportional or Maximal mask from 255; other channels
// show the mask's values throughout.
class MaskPlayer : public ScenePlayer
{
    Q_OBJECT

public:
    MaskPlayer(QSharedPointer<ProjectMask> mask, Project* project, QObject* parent = nullptr);
    ~MaskPlayer() override;

    PlayerType type() const override { return MaskPlayerType; }
    QSharedPointer<ProjectConfigElement> configElement() const override;
    QSharedPointer<ProjectMask> getProjectMask() const { return m_mask; }

protected slots:
    void timeout() override;

private:
    QSharedPointer<ProjectMask> m_mask;
};
