#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class ProjectReader;

// Opens the project files of a folder one after another through the window's reader: the
// first a second after it starts, each next one two seconds after a read succeeded. It
// stops at the first file that fails and, done either way, lets go of the reader and
// deletes itself, so later reads started elsewhere open nothing more.
class MultipleProjectReader : public QObject
{
    Q_OBJECT

public:
    MultipleProjectReader(ProjectReader* reader, const QStringList& files, QObject* parent = nullptr);

    int position() const { return m_position; }

public slots:
    void openNextFile();
    void projectReadOk();
    void projectReadFailed();

signals:
    void finished();

private:
    void finish();

    ProjectReader* m_reader = nullptr;
    QStringList m_files;
    int m_position = 0;
    QTimer m_timer;
};
