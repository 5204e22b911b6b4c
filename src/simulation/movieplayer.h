#pragma once

#include "model/universechannels.h"
#include "simulation/configelementplayer.h"

class ProjectEvent;
class ProjectMovie;

// Plays one show: a play position advanced by the elapsed time and the speeds, the
// show's values at that position, its repeats or its loop, and the chain event at the
// end of the last repeat. The show's and the player's masters scale masterable channels.
class MoviePlayer : public ConfigElementPlayer
{
    Q_OBJECT

public:
    MoviePlayer(QSharedPointer<ProjectMovie> movie, Project* project, QObject* parent = nullptr);
    ~MoviePlayer() override;

    PlayerType type() const override { return MoviePlayerType; }
    bool isOn() const override { return m_positionMs >= 0; }
    QSharedPointer<ProjectConfigElement> configElement() const override;
    QSharedPointer<ProjectMovie> getProjectMovie() const { return m_movie; }
    // Seconds into the current pass.
    float getPosition() const;
    // Seconds since the show was started (within the pass for a looping show); -1 off.
    double rawPosition() const { return m_positionMs < 0 ? -1.0 : m_positionMs / 1000.0; }

    using ConfigElementPlayer::on;

public slots:
    void on(QSharedPointer<ProjectScene> groupScene) override;
    void off();
    void pause();
    // Back to the start; a show that is off starts playing.
    void restart();

signals:
    void chainEvent(QSharedPointer<ProjectEvent> event);

protected slots:
    void timeout() override;

private:
    double lengthMs() const;
    void end();
    void output(double positionInPassMs);
    // The show's values at the time into m_frame.
    void render(double positionInPassMs);

    QSharedPointer<ProjectMovie> m_movie;
    // Milliseconds since the show was started; -1 when off.
    double m_positionMs = -1.0;
    UniverseChannels m_frame;
};
