#pragma once

// The WAVE samples the audio tests read, written by data/makewaves.py; the waveform views'
// tests read them too.

#include "support/testenv.h"

#include <QString>

namespace audiotest {

inline QString dataFile(const QString& name)
{
    return nvtest::sourceDir() + QStringLiteral("/tests/audio/data/") + name;
}

} // namespace audiotest
