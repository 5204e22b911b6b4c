/*
 * Holds the entries of one widget type as a flat list model and serves them to views through named
 * roles. Both addWidget() overloads append at the end; the order by name is made only when
 * sortWidgets() is called, as the library model does after each add. Removal goes by pointer
 * identity, not by name. The title is empty until setName() or setDefaultName() gives it one.
 */
#include "touchpanel/library/touchpanellibrarycategorymodel.h"

#include <QQmlEngine>

#include <algorithm>

TouchpanelLibraryCategoryModel::TouchpanelLibraryCategoryModel(TpWidget::WidgetType type, QObject* parent)
    : QAbstractListModel(parent)
    , m_type(type)
{
    // The library model makes categories without a parent and hands them out through a role;
    // CppOwnership keeps the QML engine from collecting them as garbage.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

int TouchpanelLibraryCategoryModel::rowCount(const QModelIndex&) const
{
    return m_widgets.size();
}

QVariant TouchpanelLibraryCategoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_widgets.size())
        return {};
    const QSharedPointer<TpLibWidget>& entry = m_widgets.at(index.row());
    switch (role) {
    case WidgetModelRole:
        return QVariant::fromValue(entry->widget().data());
    case EditableRole:
        return entry->editable();
    case WidgetOrientationRole:
        return entry->widget() ? int(entry->widget()->orientation()) : int(Qt::Horizontal);
    case WidgetNameRole:
        return entry->name();
    case LibWidgetRole:
        return QVariant::fromValue(entry);
    case WidgetTypeRole:
        return int(m_type);
    default:
        return {};
    }
}

QHash<int, QByteArray> TouchpanelLibraryCategoryModel::roleNames() const
{
    return {{WidgetModelRole, "widgetModel"},       {EditableRole, "isEditable"},
            {WidgetOrientationRole, "widgetOrientation"}, {WidgetNameRole, "widgetName"},
            {LibWidgetRole, "libWidget"},           {WidgetTypeRole, "widgetType"}};
}

void TouchpanelLibraryCategoryModel::addWidget(QSharedPointer<TpLibWidget> entry)
{
    if (!entry)
        return;
    beginInsertRows(QModelIndex(), m_widgets.size(), m_widgets.size());
    m_widgets.append(entry);
    endInsertRows();
}

void TouchpanelLibraryCategoryModel::addWidget(QSharedPointer<TpWidget> widget, bool editable, const QString& name)
{
    QSharedPointer<TpLibWidget> entry(new TpLibWidget);
    entry->setWidget(widget);
    entry->setEditable(editable);
    entry->setName(name);
    addWidget(entry);
}

void TouchpanelLibraryCategoryModel::removeWidget(QSharedPointer<TpLibWidget> entry)
{
    // Walks backwards so that a removal does not shift the rows still to be checked; an entry
    // listed twice loses both rows.
    for (int row = m_widgets.size() - 1; row >= 0; --row) {
        if (m_widgets.at(row).data() != entry.data())
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_widgets.removeAt(row);
        endRemoveRows();
    }
}

void TouchpanelLibraryCategoryModel::sortWidgets()
{
    emit layoutAboutToBeChanged();
    // Rows are about to move, so each persistent index is remembered by the entry it points at.
    // With the names "b", "A", an index on row 0 holds "b"; sorting gives "A", "b", and the loop
    // below moves that index to row 1.
    const QModelIndexList before = persistentIndexList();
    QList<TpLibWidget*> held;
    for (const QModelIndex& index : before)
        held.append(m_widgets.value(index.row()).data());
    // The sort is stable, so entries whose names differ only in case keep their order; unnamed
    // entries come first.
    std::stable_sort(m_widgets.begin(), m_widgets.end(), [](const auto& a, const auto& b) {
        return QString::compare(a->name(), b->name(), Qt::CaseInsensitive) < 0;
    });
    for (int i = 0; i < before.size(); ++i) {
        int row = -1;
        for (int r = 0; r < m_widgets.size() && row < 0; ++r) {
            if (m_widgets.at(r).data() == held.at(i))
                row = r;
        }
        changePersistentIndex(before.at(i), row < 0 ? QModelIndex() : index(row));
    }
    emit layoutChanged();
}

QString TouchpanelLibraryCategoryModel::defaultName(TpWidget::WidgetType type)
{
    switch (type) {
    case TpWidget::Button: return tr("Monostable buttons");
    case TpWidget::BistableButton: return tr("Bistable buttons");
    case TpWidget::Clock: return tr("Clocks");
    case TpWidget::Control: return tr("Indicator lights");
    case TpWidget::Indicator: return tr("Indicators");
    case TpWidget::Slider: return tr("Sliders");
    case TpWidget::StaticWidget: return tr("Static widgets");
    case TpWidget::Timer: return tr("Timers");
    case TpWidget::ColorPicker: return tr("Color pickers");
    case TpWidget::LogBook: return tr("Log books");
    }
    // A type without a title gets a null string, and setDefaultName() then leaves the current name
    // alone.
    return {};
}

void TouchpanelLibraryCategoryModel::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void TouchpanelLibraryCategoryModel::setDefaultName()
{
    const QString name = defaultName(m_type);
    if (!name.isEmpty())
        setName(name);
}
