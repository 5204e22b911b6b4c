/*
 * Gives access to a project's configurations in two ways: through model roles for views and QML,
 * and through typed accessors and iterators for C++ code. Both work on the same list of shared
 * pointers, so a configuration lives on while someone else still holds it after its removal.
 */
#pragma once

#include "model/projectconfigelementlistmodel.h"

#include <QList>
#include <QSharedPointer>
#include <QStringList>

class TpConfig;

// The touch-panel configurations of a project, in the user's order. The page and
// widget walks over all configurations come with the page model of TpConfig.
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

    // Null for a row out of range, including the -1 that indexOf() gives when nothing is found.
    QSharedPointer<TpConfig> configAt(int row) const { return m_configs.value(row); }
    int indexOf(const QSharedPointer<TpConfig>& config) const;
    // A copy of the list: adding to it leaves the model unchanged, though the configurations
    // themselves are shared.
    List configList() const { return m_configs; }
    void setConfigList(const List& configs);
    void addConfig(QSharedPointer<TpConfig> config);
    void removeConfig(QSharedPointer<TpConfig> config);
    QStringList configurationNames() const;

    List::const_iterator begin() const { return m_configs.cbegin(); }
    List::const_iterator end() const { return m_configs.cend(); }
    // Writes through these iterators reach the list directly and emit no model signals.
    List::iterator begin() { return m_configs.begin(); }
    List::iterator end() { return m_configs.end(); }

signals:
    void updateProxyModels();
    void rowCountChanged();

private:
    List m_configs;
};
