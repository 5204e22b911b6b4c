/*
 * Remembers the sizes of a device library before an edit and treats whatever lies beyond them
 * afterwards as gained. The calls go in the order mark, collect, takeBack. The additions are held
 * as copies, so takeBack finds them by value and name rather than by position.
 */
#include "model/hardware/devicelibraryadditions.h"

#include "model/hardware/devicelibrary.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"

void DeviceLibraryAdditions::mark(const DeviceLibrary* library)
{
    m_fixtures.clear();
    m_categories.clear();
    // A null library counts as empty, so everything a later library holds would be collected.
    m_fixtureCount = library ? library->getFixturesCount() : 0;
    m_categoryCount = library ? library->getCategoriesCount() : 0;
}

void DeviceLibraryAdditions::collect(const DeviceLibrary* library)
{
    m_fixtures.clear();
    m_categories.clear();
    if (!library)
        return;
    for (int i = m_fixtureCount; i < library->getFixturesCount(); ++i)
        m_fixtures.append(*library->getFixtureAt(i));
    for (int i = m_categoryCount; i < library->getCategoriesCount(); ++i)
        m_categories.append(library->getCategoryAt(i).getName());
}

void DeviceLibraryAdditions::takeBack(Project* project) const
{
    DeviceLibrary* library = project ? project->getProjectDeviceLibrary() : nullptr;
    if (!library || isEmpty())
        return;
    const QList<QSharedPointer<ProjectElement>> elements = project->getElementList();
    const auto inUse = [&elements](const Fixture& fixture) {
        for (const QSharedPointer<ProjectElement>& element : elements) {
            if (element && element->getFixture() && *element->getFixture() == fixture)
                return true;
        }
        return false;
    };
    // Fixtures go before categories, because the test below asks which fixtures still name a
    // category.
    for (const Fixture& fixture : m_fixtures) {
        if (!inUse(fixture))
            library->removeFixture(fixture);
    }
    for (const QString& name : m_categories) {
        // No remaining fixture names this category, so removing it alters no fixture.
        if (library->fixturesInCategory(name).isEmpty())
            library->removeCategory(name, false, false, QString());
    }
}
