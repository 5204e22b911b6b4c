#pragma once

#include "effects/abstracteffect.h"
#include "model/hardware/channelitem.h"

class DynamicEffectPlayer;
class ProjectProgram;

// An effect that answers a channel value at a normalised point and a time; its player
// plays it live and it can turn itself into a looping program.
class AbstractDynamicEffect : public AbstractEffect
{
    Q_OBJECT

public:
    explicit AbstractDynamicEffect(QObject* parent = nullptr);
    ~AbstractDynamicEffect() override;

    virtual int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const;
    virtual int getValue(QSharedPointer<ChannelItem> channel, float t) const;
    // Seconds; 0 or less: no length.
    virtual float getLength() const { return -1; }
    // Program steps the effect suggests; below 1: none.
    virtual int recommendedSteps() const { return -1; }

    DynamicEffectPlayer* getPlayer() const { return m_player; }

    // Builds the looping program of n steps over the effect's length inside an undo
    // macro; the entered name and n come from the caller. Returns the program.
    QSharedPointer<ProjectProgram> createProgram(const QString& name, int steps);

public slots:
    void setProject(Project* project) override;
    void setUndoStack(QUndoStack* undoStack) override;
    void show(bool resetSize) override;
    void hide() override;

protected slots:
    // Asks for the name and the number of steps, then makes the program.
    virtual void slotCreateProgram();

protected:
    DynamicEffectPlayer* m_player = nullptr;
};
