#pragma once

#include <QString>

// Audio playback of programs and shows. The program installs a Qt Multimedia player;
// the default plays nothing and only remembers what it was asked, which tests read.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;

    virtual bool play(const QString& fileName, qint64 positionMs) = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 positionMs) = 0;
    virtual void setVolume(int percent) = 0;
    virtual bool isPlaying() const = 0;

    static AudioPlayer* instance();
    static void install(AudioPlayer* player);
    static AudioPlayer* createDefault();
};

class SilentAudioPlayer : public AudioPlayer
{
public:
    bool play(const QString& fileName, qint64 positionMs) override
    {
        m_fileName = fileName;
        m_position = positionMs;
        m_playing = true;
        return true;
    }
    void pause() override { m_playing = false; }
    void stop() override
    {
        m_playing = false;
        m_position = 0;
    }
    void setPosition(qint64 positionMs) override { m_position = positionMs; }
    void setVolume(int percent) override { m_volume = percent; }
    bool isPlaying() const override { return m_playing; }

    QString fileName() const { return m_fileName; }
    qint64 position() const { return m_position; }
    int volume() const { return m_volume; }

private:
    QString m_fileName;
    qint64 m_position = 0;
    int m_volume = 100;
    bool m_playing = false;
};
