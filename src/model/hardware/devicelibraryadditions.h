#pragma once

#include "model/hardware/fixture.h"

#include <QList>
#include <QString>

class DeviceLibrary;
class Project;

// What a project's device library gained during an edit: adding an element brings its
// fixture type (and the categories that type names) along when the library lacks it.
// Taking the edit back takes those back too, so the library, and the file saved from it,
// are as they were.
class DeviceLibraryAdditions
{
public:
    // Notes the library as it is before the edit.
    void mark(const DeviceLibrary* library);
    // After the edit: keeps what the library gained since the mark (a library only
    // appends fixtures and categories).
    void collect(const DeviceLibrary* library);
    // Removes what was collected from the project's library; a fixture type an element of
    // the project still uses stays, and so do the categories a remaining type names.
    void takeBack(Project* project) const;
    bool isEmpty() const { return m_fixtures.isEmpty() && m_categories.isEmpty(); }

private:
    int m_fixtureCount = 0;
    int m_categoryCount = 0;
    QList<Fixture> m_fixtures;
    QList<QString> m_categories;
};
