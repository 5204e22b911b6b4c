/*
 * Fills a list of widget types and translated names once, in the constructor, and serves it to
 * views as flat, read-only rows.
 */
#include "model/touchpanel/touchpanelwidgettypemodel.h"

#include "core/preferences.h"

TouchpanelWidgetTypeModel* TouchpanelWidgetTypeModel::getInstance()
{
    static TouchpanelWidgetTypeModel* instance = new TouchpanelWidgetTypeModel(nullptr);
    return instance;
}

TouchpanelWidgetTypeModel::TouchpanelWidgetTypeModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // tr() runs only here, so the names stay in the language active when the model is created.
    m_types = {
        { TpWidget::Button, tr("Monostable button") },
        { TpWidget::BistableButton, tr("Bistable button") },
        { TpWidget::Clock, tr("Clock") },
        { TpWidget::Control, tr("Indicator light") },
        { TpWidget::Indicator, tr("Indicator") },
        { TpWidget::Slider, tr("Slider") },
        { TpWidget::StaticWidget, tr("Static widget") },
        { TpWidget::Timer, tr("Timer") },
        { TpWidget::LogBook, tr("Log book widget") },
    };
    // The list above fills rows 0 to 8, so inserting at 8 puts the colour picker before the log
    // book, which moves to row 9. The preference is read once; changing it later does not alter
    // the list.
    if (Preferences::getInstance()->isDeveloper())
        m_types.insert(8, { TpWidget::ColorPicker, tr("Color picker") });
}

int TouchpanelWidgetTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_types.size();
}

QVariant TouchpanelWidgetTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_types.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_types.at(index.row()).second;
    if (role == WidgetTypeRole)
        return static_cast<int>(m_types.at(index.row()).first);
    return {};
}

#include "moc_touchpanelwidgettypemodel.cpp"
