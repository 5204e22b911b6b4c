#pragma once

#include "legacy/nv862_eventlist.h"
#include "model/eventaction.h"

#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class Project;
class ProjectDelay;
class ProjectEvent;
class ProjectMask;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectSequence;
class QTextCodec;
class QUndoStack;

Q_DECLARE_LOGGING_CATEGORY(nv862ReaderLog)

// Imports a configuration file of the legacy NV862 controller: reads the compressed
// copy of its configuration memory and the names, converts scenes, masks, programs,
// scene groups, events, delays and sequences, and then adds them to a project kind by
// kind, each kind one undo step. One reader serves one file.
class Nv862_Reader : public QObject
{
    Q_OBJECT

public:
    explicit Nv862_Reader(QObject* parent = nullptr);
    ~Nv862_Reader() override;

    // The 8-bit encoding of the names in the file; the system's own by default.
    void setTextCodec(QTextCodec* codec);
    QTextCodec* textCodec() const { return m_codec; }

    // Reads and converts the file. On failure nothing is converted (the add operations
    // then add nothing) and errorString() says why. The project is not touched.
    bool readConfig(const QString& path, Project* project);
    QString errorString() const { return m_error; }

    void addScenesToProject(Project* project, QUndoStack* stack);
    void addMasksToProject(Project* project, QUndoStack* stack);
    void addProgramsToProject(Project* project, QUndoStack* stack);
    void addGroupsToProject(Project* project, QUndoStack* stack);
    void addEventsToProject(Project* project, QUndoStack* stack);
    void addDelaysToProject(Project* project, QUndoStack* stack);
    void addSequencesToProject(Project* project, QUndoStack* stack);

    static EventAction::ActionType convertActionType(unsigned char kind, unsigned char operation);
    // Index of the program step at a controller address; -1 outside the step area.
    static int programStepIndex(unsigned address);

    // What the conversion made, for inspection.
    const QList<QSharedPointer<ProjectScene>>& getScenes() const { return m_scenes; }
    const QList<QSharedPointer<ProjectMask>>& getMasks() const { return m_masks; }
    const QList<QSharedPointer<ProjectSceneProgramGroup>>& getGroups() const { return m_groups; }
    const QMap<int, QSharedPointer<ProjectProgram>>& getPrograms() const { return m_programs; }
    const QMap<int, QSharedPointer<ProjectEvent>>& getEvents() const { return m_events; }
    const QMap<int, QSharedPointer<ProjectDelay>>& getDelays() const { return m_delays; }
    const QMap<int, QSharedPointer<ProjectSequence>>& getSequences() const { return m_sequences; }

private:
    bool fail(const QString& message);
    bool readGeneration3(const QByteArray& file, const QString& path);
    bool readGeneration2(const QByteArray& file, const QString& path);
    // Checks the size the compressed block announces and uncompresses it.
    bool uncompressImage(const QByteArray& block, const QString& path, bool generation2, QByteArray* image);
    void readNames(const QByteArray& text);

    void readScenes();
    void readPrograms();
    void readMasks();
    void readGroups();
    void readEvents();

    // Name and time of the delay of a delay event.
    void fillDelay(ProjectDelay& delay, int number) const;
    QSharedPointer<ProjectEvent> createEvent(int number);
    QSharedPointer<ProjectEvent> createEvent(const EvAssocsType* record) { return createEvent(record->eventNumber()); }
    QSharedPointer<ProjectEvent> createEvent(const Nv862_Event* event) { return createEvent(event->getIndex()); }
    QSharedPointer<EventAction> createAction(const EvAssocsType* record);
    QMap<int, QSharedPointer<ProjectSequence>> createSequenceMap(const QMap<int, Nv862_Sequence*>& sequences);

    QVector<QString> m_sceneNames;
    QVector<QString> m_maskNames;
    QVector<QString> m_programNames;
    QVector<QString> m_eventNames;
    QVector<QString> m_stateNames;
    QVector<QString> m_inputNames;
    QVector<QString> m_remoteControlNames;
    QVector<QString> m_panelNames;
    std::unique_ptr<ExtFlashType> m_image;

    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QSharedPointer<ProjectMask>> m_masks;
    QList<QSharedPointer<ProjectSceneProgramGroup>> m_groups;
    QMap<int, QSharedPointer<ProjectProgram>> m_programs;
    QMap<int, QSharedPointer<ProjectEvent>> m_events;
    QMap<int, QSharedPointer<ProjectDelay>> m_delays;
    QMap<int, QSharedPointer<ProjectDelay>> m_stepDelays;
    QMap<int, QSharedPointer<ProjectSequence>> m_sequences;
    Nv862_EventList m_eventList;
    QMap<Nv862_Event*, QSharedPointer<ProjectDelay>> m_stepDelaysByEvent;

    QTextCodec* m_codec = nullptr;
    QString m_error;
};
