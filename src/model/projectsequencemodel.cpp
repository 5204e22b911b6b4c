#include "model/projectsequencemodel.h"

ProjectSequenceModel::ProjectSequenceModel(QObject* parent)
    : TypedConfigElementListModel(parent, ConfigElementListTraits())
{
}

const QString& ProjectSequenceModel::mimeFormat()
{
    return NvMimeData::m_sequenceMimeType;
}

void ProjectSequenceModel::writeMime(NvMimeData* mime, const List& items)
{
    mime->setSequences(items);
}

ProjectSequenceModel::List ProjectSequenceModel::readMime(const NvMimeData* mime)
{
    return mime->sequences();
}

ProjectSequenceModel* ProjectSequenceModel::modelOf(Project* project)
{
    return project ? project->sequenceModel() : nullptr;
}
