#pragma once

#include "model/projectconfigelementlistmodel.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class TpAction;
class TpConfig;
class TpPage;
class TpWidget;
class TpWidgetItem;

// The touch-panel configurations of a project, in the user's order, with walks over
// the pages, widgets, items and actions of all of them (configurations in row order).
class TouchpanelConfigListModel : public ProjectConfigElementListModel
{
    Q_OBJECT

public:
    enum Roles { ConfigRole = Qt::UserRole + 6, ConfigPtrRole = Qt::UserRole + 7, ConfigName = Qt::UserRole + 8 };
    Q_ENUM(Roles)

    using List = QList<QSharedPointer<TpConfig>>;

    explicit TouchpanelConfigListModel(QObject* parent = nullptr);
    ~TouchpanelConfigListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QSharedPointer<TpConfig> configAt(int row) const { return m_configs.value(row); }
    int indexOf(const QSharedPointer<TpConfig>& config) const;
    List configList() const { return m_configs; }
    void setConfigList(const List& configs);
    void addConfig(QSharedPointer<TpConfig> config);
    // A row outside the list appends.
    void insertConfig(int row, QSharedPointer<TpConfig> config);
    void removeConfig(QSharedPointer<TpConfig> config);
    void removeConfigAt(int row);
    QStringList configurationNames() const;

    List::const_iterator begin() const { return m_configs.cbegin(); }
    List::const_iterator end() const { return m_configs.cend(); }
    List::iterator begin() { return m_configs.begin(); }
    List::iterator end() { return m_configs.end(); }

    QVector<QSharedPointer<TpPage>> pages() const;
    QVector<QSharedPointer<TpWidget>> widgets() const;
    QVector<TpWidgetItem*> widgetItems() const;
    // One entry per widget of widgets(), null for a widget without an action.
    QVector<QSharedPointer<TpAction>> actions() const;
    int pageCount() const;
    int widgetCount() const;
    int widgetItemCount() const;
    // The page's index within the first configuration holding it; -1 when none does.
    int pageIndex(const QSharedPointer<TpPage>& page) const;
    // A new, empty configuration with the same name for each configuration, keyed by the source.
    QHash<QSharedPointer<TpConfig>, QSharedPointer<TpConfig>> createConfigHash();

signals:
    void updateProxyModels();
    void rowCountChanged();

private:
    int sumOverConfigs(int (TpConfig::*count)() const) const;

    List m_configs;
};
