/*
 * Chains the reads by counting m_position forward: openNextFile() starts a read, the reader's
 * success signal schedules the next call, and a failure or the end of the list leads to finish().
 * An empty list finishes when the first timer fires.
 */
#include "app/multipleprojectreader.h"

#include "model/project.h"
#include "projectfile/projectreader.h"

MultipleProjectReader::MultipleProjectReader(ProjectReader* reader, const QStringList& files, QObject* parent)
    : QObject(parent)
    , m_reader(reader)
    , m_files(files)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &MultipleProjectReader::openNextFile);
    connect(m_reader, &ProjectReader::projectReadOk, this, &MultipleProjectReader::projectReadOk);
    connect(m_reader, &ProjectReader::projectReadFailed, this, &MultipleProjectReader::projectReadFailed);
    m_timer.start();
}

void MultipleProjectReader::openNextFile()
{
    if (m_position >= m_files.size()) {
        finish();
        return;
    }
    // The reader answers before it returns.
    m_reader->readProject(m_files.at(m_position++));
}

void MultipleProjectReader::projectReadOk()
{
    // m_position was advanced before the read began, so it already names the next file: after the
    // third of three it is 3 and the run ends without the two-second wait.
    if (m_position >= m_files.size()) {
        finish();
        return;
    }
    // Long enough for the window to show the project before the next replaces it.
    QTimer::singleShot(2000, Qt::CoarseTimer, this, &MultipleProjectReader::openNextFile);
}

void MultipleProjectReader::projectReadFailed() { finish(); }

void MultipleProjectReader::finish()
{
    disconnect(m_reader, nullptr, this, nullptr);
    m_timer.stop();
    emit finished();
    deleteLater();
}
