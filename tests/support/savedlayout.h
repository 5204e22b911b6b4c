#pragma once

#include <QString>
#include <QStringList>

// What a saved project file holds, read with SQLite itself rather than the program's reader.
class SavedLayout
{
public:
    // Where the file names a universe from `universes` on, or holds values for one: a
    // DmxUniverse row count other than `universes`, a scene's values of another length
    // than `universes` blocks of 512, a mask entry or a channel's patch there. Empty when
    // the file holds nothing of the kind.
    static QStringList universesPast(const QString& path, int universes);
};
