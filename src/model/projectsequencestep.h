#pragma once

#include "model/projectdelay.h"

// One wait with its actions inside a sequence.
class ProjectSequenceStep : public ProjectDelay
{
    Q_OBJECT

public:
    explicit ProjectSequenceStep(QObject* parent = nullptr);
    // The delay part copied; the copy is a step whatever `other` is.
    explicit ProjectSequenceStep(const ProjectDelay& other);
    ProjectSequenceStep(const ProjectSequenceStep& other);

    Type type() const override { return SeqStep; }
    QSharedPointer<ProjectZone> getProjectZone() const override;
};
