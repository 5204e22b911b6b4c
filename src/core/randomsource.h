#pragma once

#include <QRandomGenerator>

// Random numbers for effects, names and the simulator; seed it to make a run repeatable.
class RandomSource
{
public:
    RandomSource() : m_generator(QRandomGenerator::securelySeeded()) {}
    explicit RandomSource(quint32 seed) : m_generator(seed) {}

    void seed(quint32 value) { m_generator.seed(value); }
    // 0 <= result < highest; 0 when highest <= 0.
    int bounded(int highest) { return highest > 0 ? int(m_generator.bounded(highest)) : 0; }
    // lowest <= result < highest; lowest when the range is empty.
    int bounded(int lowest, int highest) { return highest > lowest ? int(m_generator.bounded(lowest, highest)) : lowest; }
    double generateDouble() { return m_generator.generateDouble(); }
    quint32 generate() { return m_generator.generate(); }

    static RandomSource* instance();
    static void install(RandomSource* source);
    static RandomSource* createDefault();

private:
    QRandomGenerator m_generator;
};
