#pragma once

#include "effectpanels/abstractprogramdynamiceffect.h"

class ReverseProgramEffectWidget;

// Turns the step order of a program around, in place or in a duplicate, as one undoable
// edit; the player previews the chosen program reversed.
class ReverseProgramEffect : public AbstractProgramDynamicEffect
{
    Q_OBJECT

public:
    explicit ReverseProgramEffect(QObject* parent = nullptr);
    ~ReverseProgramEffect() override;

    QWidget* getParamsWidget() override;
    ReverseProgramEffectWidget* panel() const { return m_paramsWidget; }
    QSharedPointer<ProjectProgram> projectProgram() const { return m_chosenProgram; }
    QString dupName() const { return m_dupName; }

public slots:
    void setProject(Project* project) override;
    void reverseProgram();
    QSharedPointer<ProjectProgram> createProgram() const override;

protected slots:
    void slotCreateProgram() override;

private slots:
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setDupProgram(bool duplicate) { m_dupProgram = duplicate; }
    void setDupScenes(bool duplicate) { m_dupScenes = duplicate; }
    void setDupName(QString name) { m_dupName = name; }

private:
    // The program to reverse (the base keeps its preview in m_program).
    QSharedPointer<ProjectProgram> m_chosenProgram;
    ReverseProgramEffectWidget* m_paramsWidget = nullptr;
    bool m_dupProgram = false;
    bool m_dupScenes = false;
    QString m_dupName;
};
