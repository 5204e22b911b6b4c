#pragma once

#include <QString>
#include <QStringList>

// The name the "New ..." dialogs of the element lists propose: base followed by one more
// than the largest number that follows base in one of the names (case-sensitive; a name
// with text right after its number does not count, digits that do not fit read as 0).
// Beside Project::nextNumberedName, which ignores case. The base text is taken literally.
QString proposedNewElementName(const QStringList& names, const QString& base);
