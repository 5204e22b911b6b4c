#pragma once

#include "model/projectconfigelement.h"

#include <QString>

// A show. So far only what event actions ask of it: whether it is a stream of stored
// frames (which can be recorded) or a show of layers.
class ProjectMovie : public ProjectConfigElement
{
    Q_OBJECT

public:
    // The family type string is not stored.
    ProjectMovie(const QString& driverType, bool stream);

    Type type() const override { return Movie; }

    bool isStream() const { return m_isStream; }
    void setIsStream(bool stream) { m_isStream = stream; }

private:
    bool m_isStream = false;
};
