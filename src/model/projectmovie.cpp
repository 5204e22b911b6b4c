#include "model/projectmovie.h"

ProjectMovie::ProjectMovie(const QString& driverType, bool stream)
    : ProjectConfigElement(nullptr)
    , m_isStream(stream)
{
    Q_UNUSED(driverType)
    setName(tr("unnamed show"));
}
