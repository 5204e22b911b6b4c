#pragma once

#include "model/hardware/category.h"
#include "model/hardware/fixture.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

class QWidget;

// A collection of fixture definitions and of the categories that group them. The library
// owns its fixtures: copies of a library copy every fixture.
class DeviceLibrary
{
public:
    DeviceLibrary() = default;
    DeviceLibrary(const DeviceLibrary& other);
    DeviceLibrary& operator=(const DeviceLibrary& other);
    ~DeviceLibrary() = default;
    // The copy of a library made a fixture at a time, into a library that started empty:
    // adds a copy of the fixture of `other` that follows those held, and the categories
    // with the last one; true once the copy is whole.
    bool copyNextFixtureFrom(const DeviceLibrary& other);

    int getFixturesCount() const { return m_fixtures.size(); }
    // `i` must be valid.
    Fixture* getFixtureAt(int i) const { return m_fixtures.at(i).data(); }
    int getCategoriesCount() const { return m_categories.size(); }
    Category getCategoryAt(int i) const { return m_categories.at(i); }

    // First equal fixture, -1 when none.
    int getFixtureIndex(const Fixture& fixture) const;
    bool containsFixture(const Fixture& fixture) const { return getFixtureIndex(fixture) >= 0; }
    bool containsCategory(const QString& name) const;
    QList<QString> getCategoriesNames() const;
    QList<int> fixturesInCategory(const QString& name) const;

    // Inserts a copy; categories the fixture names and the library lacks are created.
    void insertFixture(int i, const Fixture& fixture);
    void addFixture(const Fixture& fixture) { insertFixture(getFixturesCount(), fixture); }
    // Appends a fixture nothing else holds as it is, without a copy (one a reader has just
    // made); categories as insertFixture.
    void addFixture(const QSharedPointer<Fixture>& fixture);
    void addCategory(const Category& category);
    void setEditable(bool editable);
    void removeFixtureAt(int i);
    void removeFixture(const Fixture& fixture);
    // Either removes the category's fixtures or takes the name off them, moving them to
    // `replacement` when asked and that category exists.
    void removeCategory(const QString& name, bool removeFixtures, bool replace, const QString& replacement);

    // Appends every fixture of `other`, then the categories this library lacks.
    void mergeWithNoAsk(const DeviceLibrary& other);
    // Like mergeWithNoAsk, but skips fixtures already present and asks what to do with a
    // newer or older version of a device the library holds.
    void mergeWith(const DeviceLibrary& other, QWidget* parent);

private:
    void appendMissingCategories(const DeviceLibrary& other);
    // The categories the fixture names and the library lacks, created.
    void addCategoriesOf(const Fixture& fixture);

    QList<QSharedPointer<Fixture>> m_fixtures;
    QList<Category> m_categories;
    // How many of m_categories bear each name: a library of many categories is read and
    // merged without a walk of the list for every name.
    QHash<QString, int> m_categoryNames;
};
