#pragma once

#include "effects/abstractdynamiceffect.h"

// A dynamic effect whose values come from a program the subclass makes; the base renders
// that program at the asked time and samples it.
class AbstractProgramDynamicEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit AbstractProgramDynamicEffect(QObject* parent = nullptr);

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    int getValue(QSharedPointer<ChannelItem> channel, float t) const override;
    float getLength() const override;

public slots:
    virtual QSharedPointer<ProjectProgram> createProgram() const = 0;

protected:
    // Renders the program at t unless that was the last time rendered; false without program.
    bool render(float t) const;

    mutable QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProjectScene> m_programScene;
    mutable float m_lastTime = -1;
    mutable bool m_programDirty = true;
};
