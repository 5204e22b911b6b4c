/*
 * Keeps the fixture list, the category list and the count of categories per name in step while
 * libraries are copied, edited and merged. Insertions go through addCategoriesOf, so a fixture
 * brings along the category names it uses. Fixtures are matched by value with Fixture's own
 * comparison, and both merges work on a snapshot of the source. The name counts are what
 * containsCategory looks at, so code that changes the category list has to change them too.
 */
#include "model/hardware/devicelibrary.h"

#include "core/userprompts.h"

#include <QObject>

DeviceLibrary::DeviceLibrary(const DeviceLibrary& other)
{
    *this = other;
}

DeviceLibrary& DeviceLibrary::operator=(const DeviceLibrary& other)
{
    if (this == &other)
        return *this;
    // The list must be empty first, because copyNextFixtureFrom takes its length as the index of
    // the next fixture to copy.
    m_fixtures.clear();
    m_fixtures.reserve(other.m_fixtures.size());
    while (!copyNextFixtureFrom(other)) {
    }
    return *this;
}

// The number of fixtures held is the only progress kept between calls. With two in the source, the
// first call copies index 0 and returns false, and the second copies index 1, takes the categories
// and returns true. An empty source is finished on the first call.
bool DeviceLibrary::copyNextFixtureFrom(const DeviceLibrary& other)
{
    if (m_fixtures.size() < other.m_fixtures.size())
        m_fixtures.append(QSharedPointer<Fixture>::create(*other.m_fixtures.at(m_fixtures.size())));
    if (m_fixtures.size() < other.m_fixtures.size())
        return false;
    m_categories = other.m_categories;
    m_categoryNames = other.m_categoryNames;
    return true;
}

int DeviceLibrary::getFixtureIndex(const Fixture& fixture) const
{
    for (int i = 0; i < m_fixtures.size(); ++i) {
        if (*m_fixtures.at(i) == fixture)
            return i;
    }
    return -1;
}

bool DeviceLibrary::containsCategory(const QString& name) const
{
    return m_categoryNames.contains(name);
}

// A name already present is accepted: the list then holds two entries and the count for that name
// becomes 2.
void DeviceLibrary::addCategory(const Category& category)
{
    m_categories.append(category);
    ++m_categoryNames[category.getName()];
}

QList<QString> DeviceLibrary::getCategoriesNames() const
{
    QList<QString> names;
    for (const Category& category : m_categories)
        names.append(category.getName());
    return names;
}

QList<int> DeviceLibrary::fixturesInCategory(const QString& name) const
{
    QList<int> indices;
    for (int i = 0; i < m_fixtures.size(); ++i) {
        if (m_fixtures.at(i)->getCategories().contains(name))
            indices.append(i);
    }
    return indices;
}

void DeviceLibrary::insertFixture(int i, const Fixture& fixture)
{
    // An index out of range is clamped: -1 inserts at the front, and one past the end appends.
    i = qBound(0, i, int(m_fixtures.size()));
    m_fixtures.insert(i, QSharedPointer<Fixture>::create(fixture));
    addCategoriesOf(fixture);
}

void DeviceLibrary::addFixture(const QSharedPointer<Fixture>& fixture)
{
    if (!fixture)
        return;
    m_fixtures.append(fixture);
    addCategoriesOf(*fixture);
}

void DeviceLibrary::addCategoriesOf(const Fixture& fixture)
{
    for (const QString& name : fixture.getCategories()) {
        // A name repeated within one fixture is added once, since the first round already made it
        // known.
        if (containsCategory(name))
            continue;
        Category category;
        category.setName(name);
        addCategory(category);
    }
}

void DeviceLibrary::setEditable(bool editable)
{
    for (const QSharedPointer<Fixture>& fixture : qAsConst(m_fixtures))
        fixture->setEditable(editable);
}

// An index out of range is ignored. Categories stay, even when this was the last fixture in them.
void DeviceLibrary::removeFixtureAt(int i)
{
    if (i >= 0 && i < m_fixtures.size())
        m_fixtures.removeAt(i);
}

void DeviceLibrary::removeFixture(const Fixture& fixture)
{
    // The argument may be one of our own fixtures: compare against a copy.
    const Fixture target(fixture);
    // Walking from the end keeps the indices still to be visited valid after a removal. Every
    // equal fixture goes, not just the first.
    for (int i = m_fixtures.size() - 1; i >= 0; --i) {
        if (*m_fixtures.at(i) == target)
            m_fixtures.removeAt(i);
    }
}

void DeviceLibrary::removeCategory(const QString& name, bool removeFixtures, bool replace, const QString& replacement)
{
    if (!containsCategory(name))
        return;
    // Moving to the category being removed, or to one the library lacks, counts as no move, and
    // the name is simply taken off.
    const bool moveTo = replace && replacement != name && containsCategory(replacement);
    for (int i = 0; i < m_fixtures.size();) {
        Fixture* fixture = m_fixtures.at(i).data();
        QList<QString> categories = fixture->getCategories();
        if (!categories.contains(name)) {
            ++i;
            continue;
        }
        if (removeFixtures) {
            // The next fixture slides into index i, so i is not advanced here.
            m_fixtures.removeAt(i);
            continue;
        }
        categories.removeAll(name);
        if (moveTo)
            categories.append(replacement);
        fixture->setCategories(categories);
        ++i;
    }
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).getName() == name) {
            m_categories.removeAt(i);
            // The entry has to disappear at zero because containsCategory tests for the key, not
            // for the count. With two categories of the same name, the count drops from 2 to 1 and
            // the name stays known.
            if (--m_categoryNames[name] <= 0)
                m_categoryNames.remove(name);
            break;
        }
    }
}

void DeviceLibrary::appendMissingCategories(const DeviceLibrary& other)
{
    for (const Category& category : other.m_categories) {
        if (!containsCategory(category.getName()))
            addCategory(category);
    }
}

void DeviceLibrary::mergeWithNoAsk(const DeviceLibrary& other)
{
    // A snapshot, so merging a library into itself doubles it once.
    const DeviceLibrary source(other);
    for (const QSharedPointer<Fixture>& fixture : source.m_fixtures)
        insertFixture(getFixturesCount(), *fixture);
    appendMissingCategories(source);
}

// Each imported fixture takes one of three ways: an equal one is skipped, one with no similar
// device is appended, and a similar one is put to the user. Fixtures added earlier in the same
// merge take part in the comparison.
void DeviceLibrary::mergeWith(const DeviceLibrary& other, QWidget* parent)
{
    const DeviceLibrary source(other);
    for (const QSharedPointer<Fixture>& imported : source.m_fixtures) {
        if (containsFixture(*imported))
            continue;
        int similar = -1;
        for (int i = 0; i < m_fixtures.size(); ++i) {
            if (imported->isSimilatNotEqual(*m_fixtures.at(i))) {
                similar = i;
                break;
            }
        }
        if (similar < 0) {
            insertFixture(getFixturesCount(), *imported);
            continue;
        }
        // Used only to build the question: the pointer must not be used after the replacement
        // below removes that fixture.
        const Fixture* existing = m_fixtures.at(similar).data();
        QString text = QObject::tr("%1 %2 %3: similar device is already in library.\n")
                           .arg(existing->getProvider(), existing->getModel(), existing->getVariant());
        if (existing->getModificationDate() < imported->getModificationDate())
            text += QObject::tr("Imported device is newer.");
        else if (imported->getModificationDate() < existing->getModificationDate())
            text += QObject::tr("Existing device is newer.");
        enum { ReplaceButton = 0, CopyButton = 1, CancelButton = 2 };
        const QStringList buttons{QObject::tr("Replace"), QObject::tr("Copy"), QObject::tr("Cancel")};
        const int answer = UserPrompts::instance()->choose(parent, UserPrompts::Icon::Question, QObject::tr("Warning"),
                                                           text, buttons, CopyButton, CancelButton);
        if (answer == CopyButton) {
            Fixture copy(*imported);
            copy.setModel(copy.getModel() + QObject::tr(" - copy"));
            // The copy lands right behind the device it resembles, with a changed model name to
            // tell them apart.
            insertFixture(similar + 1, copy);
        } else if (answer == ReplaceButton) {
            // Removing and inserting at the same index keeps the device's place in the list.
            // Cancel changes nothing and the merge goes on with the next fixture.
            m_fixtures.removeAt(similar);
            insertFixture(similar, *imported);
        }
    }
    appendMissingCategories(source);
}
