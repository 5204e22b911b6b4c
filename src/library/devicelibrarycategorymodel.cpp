/*
 * Feeds one category page with copies of a library's fixtures and packs a dragged fixture into
 * mime data. setDeviceLibrary() fills the list; data(), flags() and mimeData() read it through
 * fixtureAt(), whose null outside the list becomes a placeholder, an item without flags or mime
 * data without a pointer.
 */
#include "library/devicelibrarycategorymodel.h"

#include "editing/pointermimedata.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"

#include <algorithm>

const QString& DeviceLibraryCategoryModel::mimeFormat()
{
    static const QString format = QStringLiteral("Fixture*");
    return format;
}

DeviceLibraryCategoryModel::DeviceLibraryCategoryModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void DeviceLibraryCategoryModel::setDeviceLibrary(DeviceLibrary* library, const Category& category)
{
    // The reset makes attached views drop their old indexes. Pointers handed out by fixtureAt()
    // die here too, and a null library leaves the list empty.
    beginResetModel();
    m_fixtures.clear();
    if (library) {
        for (int i = 0; i < library->getFixturesCount(); ++i) {
            const Fixture* fixture = library->getFixtureAt(i);
            if (!fixture || !fixture->isInCategory(category))
                continue;
            auto copy = QSharedPointer<Fixture>::create(*fixture);
            copy->setParent(nullptr);
            m_fixtures.append(copy);
        }
        // Stable, so fixtures that compare equal keep their order in the library.
        std::stable_sort(m_fixtures.begin(), m_fixtures.end(),
                         [](const QSharedPointer<Fixture>& a, const QSharedPointer<Fixture>& b) { return *a < *b; });
    }
    endResetModel();
}

const Fixture* DeviceLibraryCategoryModel::fixtureAt(int row) const
{
    return row >= 0 && row < m_fixtures.size() ? m_fixtures.at(row).data() : nullptr;
}

int DeviceLibraryCategoryModel::rowCount(const QModelIndex&) const
{
    return m_fixtures.size();
}

QVariant DeviceLibraryCategoryModel::data(const QModelIndex& index, int role) const
{
    const Fixture* fixture = fixtureAt(index.row());
    if (!fixture)
        return role == PlaceholderRole ? QVariant(true) : QVariant();
    switch (role) {
    case Qt::DecorationRole:
    case PictureRole:
        return fixture->getImage();
    case Qt::ToolTipRole:
        return fixture->getInfoString();
    case PlaceholderRole:
        return false;
    case EditableRole:
        return fixture->isEditable();
    default:
        return {};
    }
}

Qt::ItemFlags DeviceLibraryCategoryModel::flags(const QModelIndex& index) const
{
    if (!fixtureAt(index.row()))
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList DeviceLibraryCategoryModel::mimeTypes() const
{
    return {mimeFormat()};
}

QMimeData* DeviceLibraryCategoryModel::mimeData(const QModelIndexList& indexes) const
{
    // Made in any case: for no index or for several it goes back without a pointer.
    auto* data = new PointerMimeData;
    const Fixture* fixture = indexes.size() == 1 ? fixtureAt(indexes.first().row()) : nullptr;
    if (fixture) {
        // The drag data owns the copy it hands over.
        auto* copy = new Fixture(*fixture);
        copy->setParent(data);
        data->setPointerData(mimeFormat(), copy);
    }
    return data;
}

const Fixture* DeviceLibraryCategoryModel::fixtureOf(const QMimeData* data)
{
    // The cast relies on the format name alone, so whoever stores a pointer under mimeFormat()
    // must store a Fixture. The fixture belongs to the drag data and goes with it.
    return static_cast<const Fixture*>(PointerMimeData::pointerFrom(data, mimeFormat()));
}
