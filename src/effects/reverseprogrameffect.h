#pragma once

#include "effects/abstractprogramdynamiceffect.h"

// Turns the step order of a program around, in place or in a duplicate, as one undoable
// edit; the player previews the chosen program reversed.
class ReverseProgramEffect : public AbstractProgramDynamicEffect
{
    Q_OBJECT

public:
    explicit ReverseProgramEffect(QObject* parent = nullptr);
    ~ReverseProgramEffect() override;

    QSharedPointer<ProjectProgram> projectProgram() const { return m_chosenProgram; }
    QString dupName() const { return m_dupName; }
    bool isDupProgram() const { return m_dupProgram; }
    bool isDupScenes() const { return m_dupScenes; }

signals:
    // A new project, its first program chosen.
    void projectReset(Project* project);

public slots:
    // Chooses the project's first program; none when it has none.
    void setProject(Project* project) override;
    void reverseProgram();
    QSharedPointer<ProjectProgram> createProgram() const override;

protected slots:
    void slotCreateProgram() override;

public slots:
    // The program to reverse; its duplicate is named after it.
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setDupProgram(bool duplicate) { m_dupProgram = duplicate; }
    void setDupScenes(bool duplicate) { m_dupScenes = duplicate; }
    void setDupName(QString name) { m_dupName = name; }

private:
    // The program to reverse (the base keeps its preview in m_program).
    QSharedPointer<ProjectProgram> m_chosenProgram;
    bool m_dupProgram = false;
    bool m_dupScenes = false;
    QString m_dupName;
};
