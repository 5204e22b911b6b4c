#pragma once

#include <QList>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>

class AbstractMovieElement;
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
class EventAction;
class ProgramStep;
class ProjectSequenceStep;

// Drag data inside the process: shared pointers to project items, one format per kind.
// The announced payload of a format is the item count (QDataStream, signed 32-bit).
// The items travel in the object itself, so a drop must take them from our own object:
// fromMimeData() refuses data of any other class, such as a drag from another program
// that offers the same format names.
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
    static const QString m_eventActionMimeType;
    static const QString m_programStepMimeType;
    static const QString m_sequenceStepMimeType;
    // Carried through setVariant().
    static const QString m_elementMimeType;
    static const QString m_elementGroupMimeType;
    static const QString m_channelItemMimeType;
    static const QString m_elementsToSplit;
    // Show elements on their way to the timeline: the element lists by row offset stay
    // in the object, the format holds the source row and time.
    static const QString m_movieElementsMimeType;

    using MovieElementList = QList<QSharedPointer<AbstractMovieElement>>;
    using MovieElementMap = QMap<int, QSharedPointer<MovieElementList>>;

    NvMimeData() = default;

    // The drag data as our own object; null for data of any other class.
    static const NvMimeData* fromMimeData(const QMimeData* data) { return qobject_cast<const NvMimeData*>(data); }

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
    void setEventActions(const QList<QSharedPointer<EventAction>>& items);
    void setProgramSteps(const QList<QSharedPointer<ProgramStep>>& items);
    void setSequenceSteps(const QList<QSharedPointer<ProjectSequenceStep>>& items);
    // Keeps the map and sets the format to the row and the time, each a big-endian
    // unsigned 32-bit value.
    void setMovieElements(const MovieElementMap& elements, int sourceRow, int sourceTime);
    MovieElementMap getMovieElements() const { return m_movieElements; }
    // Reads the two values back (a null pointer skips one); false without the format or
    // with fewer than 8 bytes.
    bool getMovieElementsData(int* sourceRow, int* sourceTime) const;
    bool hasMovieElements() const { return hasFormat(m_movieElementsMimeType); }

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
    QList<QSharedPointer<EventAction>> eventActions() const;
    QList<QSharedPointer<ProgramStep>> programSteps() const;
    QList<QSharedPointer<ProjectSequenceStep>> sequenceSteps() const;

    bool hasScenes() const { return hasFormat(m_sceneMimeType); }
    bool hasMasks() const { return hasFormat(m_maskMimeType); }
    bool hasPrograms() const { return hasFormat(m_programMimeType); }
    bool hasMovies() const { return hasFormat(m_movieMimeType); }
    bool hasSequences() const { return hasFormat(m_sequenceMimeType); }
    bool hasZones() const { return hasFormat(m_zoneMimeType); }
    bool hasStatuses() const { return hasFormat(m_statusMimeType); }
    bool hasDelays() const { return hasFormat(m_delayMimeType); }
    bool hasEvents() const { return hasFormat(m_eventMimeType); }
    bool hasEventActions() const { return hasFormat(m_eventActionMimeType); }
    bool hasProgramSteps() const { return hasFormat(m_programStepMimeType); }
    bool hasSequenceSteps() const { return hasFormat(m_sequenceStepMimeType); }
    bool hasConfigElementGroups() const { return hasFormat(m_configElementGroupType); }

    // Any other carried value (plan elements, element groups, channels): an invalid value
    // takes the format out again. The format's data is empty.
    void setVariant(const QString& format, const QVariant& value);
    QVariant getVariant(const QString& format) const { return m_items.value(format); }

    // The widget whose drag made the data, so that a list can tell a move within itself
    // from a drop of items dragged elsewhere, whatever the platform's drag reports.
    void setDragSource(QObject* source) { m_dragSource = source; }
    QObject* dragSource() const { return m_dragSource; }

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

private:
    void store(const QString& format, const QVariant& value, int count);

    // Scenes, programs and streams as new show elements end to end from time 0.
    void setMovieElementsOf(const MovieElementList& elements);

    QHash<QString, QVariant> m_items;
    MovieElementMap m_movieElements;
    QPointer<QObject> m_dragSource;
};
