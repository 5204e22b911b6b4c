#pragma once

#include <QList>
#include <QMimeData>
#include <QSharedPointer>
#include <QVariant>

class ProjectScene;
class ProjectMask;
class ProjectProgram;
class ProjectMovie;
class ProjectSequence;
class ProjectDelay;
class ProjectEvent;
class ProjectStatus;
class ProjectZone;
class ProjectSceneProgramGroup;

// Drag data inside the process: shared pointers to project items, one format per kind.
// The announced payload of a format is the item count (QDataStream, signed 32-bit).
class NvMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString m_sceneMimeType;
    static const QString m_maskMimeType;
    static const QString m_programMimeType;
    static const QString m_movieMimeType;
    static const QString m_sequenceMimeType;
    static const QString m_zoneMimeType;
    static const QString m_statusMimeType;
    static const QString m_delayMimeType;
    static const QString m_eventMimeType;
    static const QString m_configElementGroupType;

    NvMimeData() = default;

    void setScenes(const QList<QSharedPointer<ProjectScene>>& items);
    void setMasks(const QList<QSharedPointer<ProjectMask>>& items);
    void setPrograms(const QList<QSharedPointer<ProjectProgram>>& items);
    void setMovies(const QList<QSharedPointer<ProjectMovie>>& items);
    void setSequences(const QList<QSharedPointer<ProjectSequence>>& items);
    void setDelays(const QList<QSharedPointer<ProjectDelay>>& items);
    void setEvents(const QList<QSharedPointer<ProjectEvent>>& items);
    void setZones(const QList<QSharedPointer<ProjectZone>>& items);
    void setStatuses(const QList<QSharedPointer<ProjectStatus>>& items);
    void setConfigElementGroups(const QList<QSharedPointer<ProjectSceneProgramGroup>>& items);

    QList<QSharedPointer<ProjectScene>> getScenes() const;
    QList<QSharedPointer<ProjectMask>> getMasks() const;
    QList<QSharedPointer<ProjectProgram>> getPrograms() const;
    QList<QSharedPointer<ProjectMovie>> getMovies() const;
    QList<QSharedPointer<ProjectSequence>> sequences() const;
    QList<QSharedPointer<ProjectDelay>> delays() const;
    QList<QSharedPointer<ProjectEvent>> events() const;
    QList<QSharedPointer<ProjectZone>> zones() const;
    QList<QSharedPointer<ProjectStatus>> statuses() const;
    QList<QSharedPointer<ProjectSceneProgramGroup>> configElementGroups() const;

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

private:
    void store(const QString& format, const QVariant& value, int count);

    QHash<QString, QVariant> m_items;
};
