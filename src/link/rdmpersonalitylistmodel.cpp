#include "link/rdmpersonalitylistmodel.h"

RdmPersonalityListModel::RdmPersonalityListModel(QObject* parent)
    : RdmAnnouncingModel<QAbstractListModel>(parent)
{
}

int RdmPersonalityListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_texts.size();
}

QVariant RdmPersonalityListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const QString text = m_texts.value(index.row());
    return text.isEmpty() ? QStringLiteral("-----") : text;
}

Qt::ItemFlags RdmPersonalityListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

void RdmPersonalityListModel::resizeModel(int count)
{
    beginResetModel();
    m_texts = QStringList();
    for (int i = 0; i < count; ++i)
        m_texts.append(QString());
    endResetModel();
}

void RdmPersonalityListModel::setText(int row, const QString& text)
{
    if (row < 0 || row >= m_texts.size())
        return;
    m_texts[row] = text;
    emit dataChanged(index(row), index(row));
}

QList<int> RdmPersonalityListModel::emptyIndexes() const
{
    QList<int> rows;
    for (int i = 0; i < m_texts.size(); ++i)
        if (m_texts.at(i).isEmpty())
            rows.append(i);
    return rows;
}
