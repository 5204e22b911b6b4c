#pragma once

// The part of a long test one run takes, "k/n" in NV_TEST_PART (counted from 1): every n-th
// case from the k-th. CTest runs the parts side by side, each in a process, folder and time
// limit of its own (tests/CMakeLists.txt, nv_add_test_parts); together they are the whole
// test. Without the variable a run takes every case.

#include <QString>
#include <QStringList>

namespace nvtest {

class TestPart
{
public:
    TestPart()
    {
        const QStringList fields = qEnvironmentVariable("NV_TEST_PART").split(QLatin1Char('/'));
        bool indexOk = false;
        bool countOk = false;
        const int index = fields.size() == 2 ? fields.at(0).toInt(&indexOk) - 1 : 0;
        const int count = fields.size() == 2 ? fields.at(1).toInt(&countOk) : 1;
        if (indexOk && countOk && count >= 1 && index >= 0 && index < count) {
            m_index = index;
            m_count = count;
        }
    }

    // Whether the next case, in the order every part meets them, is this run's.
    bool takeCase() { return m_cases++ % m_count == m_index; }

private:
    int m_index = 0;
    int m_count = 1;
    int m_cases = 0;
};

} // namespace nvtest
