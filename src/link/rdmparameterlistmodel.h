#pragma once

#include "link/rdm.h"
#include "link/rdmannouncingmodel.h"
#include "link/rdmdevicevalues.h"

#include <QAbstractListModel>
#include <QList>

// The parameters a device supports, each shown by its standard name or the
// description the device gave for it.
class RdmParameterListModel : public RdmAnnouncingModel<QAbstractListModel>
{
    Q_OBJECT

public:
    explicit RdmParameterListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setParameters(const QList<Rdm::RdmCategories>& ids);
    void setDescription(ushort pid, const QString& text);
    void clear();
    QList<RdmDeviceParameter> parameters() const { return m_parameters; }

    // The standard name of a parameter id; empty for one the standard does not name.
    static QString parameterName(quint16 pid);

private:
    QList<RdmDeviceParameter> m_parameters;
};
