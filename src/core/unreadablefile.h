#pragma once

#include <QString>

// A user file that was not read whole (damaged, cut short, unreadable) is never written
// over: before the first save it is renamed beside itself, so what it still holds can be
// recovered by hand.
class UnreadableFile
{
public:
    // Renames the file to "<path>.unreadable-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when
    // that name is taken) and returns the new path. An empty string when nothing is at the
    // path or the rename failed; the file is then where it was.
    static QString keepAside(const QString& path);
};
