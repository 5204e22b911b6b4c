#pragma once

#include "effects/abstractprogramdynamiceffect.h"

#include <QTime>

// Moves the values of a reference scene along an ordered list of plan elements, one
// position per step, as a program of one scene per step; in incremental mode the first
// element's look fills the list instead.
class ChaserGenerator : public AbstractProgramDynamicEffect
{
    Q_OBJECT

public:
    explicit ChaserGenerator(QObject* parent = nullptr);
    ~ChaserGenerator() override;

    bool requiresControl() const override { return true; }
    float getLength() const override;
    QSharedPointer<ProjectScene> getScene() const { return m_refScene; }
    QList<QSharedPointer<ProjectElement>> chaserElements() const { return m_chaserElements; }
    QString programName() const { return m_programName; }

    static QSharedPointer<ProjectScene> sceneForStep(int offset, QList<QSharedPointer<ProjectElement>> elements,
                                                     QSharedPointer<ProjectScene> refScene, bool incremental,
                                                     bool pushValues);
    static void copyElementChannels(QSharedPointer<ProjectElement> destination,
                                    QSharedPointer<ProjectElement> source,
                                    QSharedPointer<ProjectScene> destinationScene,
                                    QSharedPointer<ProjectScene> sourceScene);

public slots:
    QSharedPointer<ProjectProgram> createProgram() const override;
    void createSaveProgram();
    void saveProgram(QSharedPointer<ProjectProgram> program, Project* project, QUndoStack* undoStack);
    void saveProgram(QSharedPointer<ProjectProgram> program, Project* project);
    void setRefScene(QSharedPointer<ProjectScene> refScene);
    void setSwitchInTime(QTime switchInTime);
    void setStepTime(QTime stepTime);
    void setProgramName(QString name) { m_programName = name; }
    void setIncremental(bool incremental);
    void setPushValues(bool pushValues);
    void slotBegin();
    void setChaserElements(QList<QSharedPointer<ProjectElement>> elements);
    void setProject(Project* project) override;

signals:
    // A new project: the chaser list is empty and the reference scene clear.
    void projectReset(Project* project);

private slots:
    void playerPlayed();

private:
    QSharedPointer<ProjectScene> m_refScene;
    bool m_infiniteTime = false;
    QTime m_switchInTime{0, 0};
    QTime m_stepTime{0, 0, 0, 300};
    bool m_incremental = false;
    bool m_pushValues = false;
    QString m_programName;
    QList<QSharedPointer<ProjectElement>> m_chaserElements;
};
