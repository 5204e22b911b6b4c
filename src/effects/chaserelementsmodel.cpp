/*
 * Keeps the ordered element list of a chaser and changes it by drag and drop or through the slots.
 * A drag inside the list carries row numbers, while drags from other views carry elements or
 * groups. A drop is checked completely before the first row changes, so a refused one leaves the
 * list as it was. Every finished change ends with elementsChanged, sent after the model's own row
 * signals and carrying the full list.
 */
#include "effects/chaserelementsmodel.h"

#include "core/userprompts.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/nvmimedata.h"

#include <algorithm>

const QString ChaserElementsModel::m_moveMimeType = QStringLiteral("ChaserElementsModel move");

ChaserElementsModel::ChaserElementsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ChaserElementsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : m_elements.size();
}

QVariant ChaserElementsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_elements.size())
        return {};
    const QSharedPointer<ProjectElement>& element = m_elements.at(index.row());
    if (!element)
        return {};
    if (role == Qt::DisplayRole)
        return element->getName();
    if (role == Qt::ToolTipRole)
        return element->getDescription();
    return {};
}

Qt::ItemFlags ChaserElementsModel::flags(const QModelIndex& index) const
{
    // Drops land between rows, never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

Qt::DropActions ChaserElementsModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

QStringList ChaserElementsModel::mimeTypes() const
{
    return {NvMimeData::m_elementMimeType, NvMimeData::m_elementGroupMimeType, m_moveMimeType};
}

QMimeData* ChaserElementsModel::mimeData(const QModelIndexList& indexes) const
{
    // Row numbers travel instead of elements, because an element may stand in the list several
    // times and only the row tells which entry is meant.
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && index.row() < m_elements.size())
            rows.append(index.row());
    auto* data = new NvMimeData;
    data->setVariant(m_moveMimeType, QVariant::fromValue(rows));
    // dropMimeData compares this source with itself to recognise a move within the same list. The
    // cast is needed because Qt declares mimeData const.
    data->setDragSource(const_cast<ChaserElementsModel*>(this));
    return data;
}

void ChaserElementsModel::refuseDrop(const QString& reason) const
{
    UserPrompts::instance()->warning(nullptr, tr("Chaser elements"), reason);
}

bool ChaserElementsModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                       const QModelIndex& parent)
{
    if (!data)
        return false;
    const bool hasElements = data->hasFormat(NvMimeData::m_elementMimeType);
    const bool hasGroups = data->hasFormat(NvMimeData::m_elementGroupMimeType);
    const bool hasMove = data->hasFormat(m_moveMimeType);
    if (!hasElements && !hasGroups && !hasMove)
        return false;
    // The items travel in our own drag object only; anything else under these names is
    // not ours to read.
    const NvMimeData* mime = NvMimeData::fromMimeData(data);
    if (!mime) {
        refuseDrop(tr("The dropped data does not come from this program."));
        return false;
    }
    QList<int> moved;
    if (hasMove) {
        // Row numbers mean nothing in another list, where they would pick unrelated entries.
        if (mime->dragSource() != this) {
            refuseDrop(tr("Rows can only be moved within the same chaser list."));
            return false;
        }
        moved = mime->getVariant(m_moveMimeType).value<QList<int>>();
        // All rows are checked before any is used, as the code below reads m_elements at these
        // positions.
        for (int r : qAsConst(moved)) {
            if (r < 0 || r >= m_elements.size()) {
                refuseDrop(tr("The dropped rows do not belong to the chaser list."));
                return false;
            }
        }
    }
    // Qt passes -1 when the drop is not between two rows; such a drop goes to the end.
    if (row < 0 || row > m_elements.size())
        row = m_elements.size();

    QList<QSharedPointer<ProjectElement>> inserted;
    if (hasElements)
        inserted += mime->getVariant(NvMimeData::m_elementMimeType).value<QList<QSharedPointer<ProjectElement>>>();
    if (hasGroups) {
        const auto groups =
            mime->getVariant(NvMimeData::m_elementGroupMimeType).value<QList<QSharedPointer<ProjectElementGroup>>>();
        for (const auto& group : groups)
            if (group)
                inserted += group->getProjectElements();
    }
    // The moved elements must be fetched before the removal below, while their row numbers still
    // fit the list.
    for (int r : qAsConst(moved))
        inserted.append(m_elements.at(r));
    if (inserted.isEmpty())
        return false;

    // The old rows are taken out here, since the class has no removeRows of its own for a view to
    // call.
    if (!moved.isEmpty()) {
        QList<int> sorted = moved;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (int i = 0; i < sorted.size(); ++i) {
            // Each earlier removal has shifted the later rows up by one, hence the minus i. The
            // target row shrinks for each removed row above it. Moving rows 1 and 3 of A B C D E
            // to row 4 removes 1 and then 2, lowers the target to 2 and gives A C B D E.
            const int idx = sorted.at(i) - i;
            beginRemoveRows(parent, idx, idx);
            m_elements.removeAt(idx);
            endRemoveRows();
            if (idx < row)
                --row;
        }
    }
    // The last row is inclusive, hence the minus 1; the list of inserted elements is known not to
    // be empty here.
    beginInsertRows(parent, row, row + inserted.size() - 1);
    for (int i = 0; i < inserted.size(); ++i)
        m_elements.insert(row + i, inserted.at(i));
    endInsertRows();
    emit elementsChanged(m_elements);
    return true;
}

void ChaserElementsModel::slotRemoveIndexes(QList<int> indexes)
{
    // Sorted and without duplicates, the rows can be corrected by the number already handled: 4,
    // 1, 1 becomes 1, 4 and removes row 1, then row 3.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int i = 0; i < indexes.size(); ++i) {
        const int idx = indexes.at(i) - i;
        if (idx < 0 || idx >= m_elements.size())
            continue;
        beginRemoveRows(QModelIndex(), idx, idx);
        m_elements.removeAt(idx);
        endRemoveRows();
    }
    // Sent even when no row was removed.
    emit elementsChanged(m_elements);
}

void ChaserElementsModel::slotClear()
{
    // An empty list has no valid range to announce, as the last row would be -1. The signal below
    // is still sent.
    if (!m_elements.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_elements.size() - 1);
        m_elements.clear();
        endRemoveRows();
    }
    emit elementsChanged(m_elements);
}

void ChaserElementsModel::slotAppendElement(QSharedPointer<ProjectElement> element)
{
    // First and last row are both the old size, which announces one new row at the end. The
    // element is not checked for null or for being listed already; data shows a null one as an
    // empty row.
    beginInsertRows(QModelIndex(), m_elements.size(), m_elements.size());
    m_elements.append(element);
    endInsertRows();
    emit elementsChanged(m_elements);
}
