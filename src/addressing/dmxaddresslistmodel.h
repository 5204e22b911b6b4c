#pragma once

// Complete types: the signals and properties carry shared pointers to them.
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"

#include <QPointer>
#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>

class ChannelItem;

// What one slot of the address grid holds: the element and channels patched there.
struct DmxAddressModelData
{
    QSharedPointer<ProjectElement> element;  // the one element at the slot; null when none or several
    QList<QSharedPointer<ChannelItem>> channels;
    QList<QPair<QSharedPointer<ProjectElement>, int>> elements;
    int channelNumber = -1;
    int deviceNumber = -1;         // element index; -1 free, -2 shared
    int deviceChannelNumber = -1;  // channel index in its element; -1 free or shared
    int universeIndex = -1;
    bool splitted = false;
    bool inGroup = false;
    bool invalid = false;

    static void registerMetaType();
};

Q_DECLARE_METATYPE(DmxAddressModelData)

// One row per slot of one DMX line of the project. It keeps no copy of the patch: every
// call asks the project.
class DmxAddressListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QSharedPointer<DMXoutConfig> dmxUniverse READ dmxUniverse WRITE setDmxUniverse NOTIFY
                   dmxUniverseChanged)

public:
    enum Roles {
        ChannelNumberRole = Qt::UserRole + 1,
        DeviceNumberRole,
        DeviceChannelNumberRole,
        IsAddressedRole,
        IsSplittedRole,
        FullDataRole,
        ProjectElementRole,
    };
    Q_ENUM(Roles)

    explicit DmxAddressListModel(QObject* parent = nullptr);

    Project* project() const { return m_project; }
    QSharedPointer<DMXoutConfig> dmxUniverse() const { return m_dmxUniverse; }
    int dmxUniverseIndex() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::DropActions supportedDropActions() const override;

    // Every row changed: the patch moved under the model.
    void announceAllRowsChanged();

public slots:
    void setProject(Project* project);
    void setDmxUniverse(const QSharedPointer<DMXoutConfig>& dmxUniverse);

signals:
    void projectChanged(Project* project);
    void dmxUniverseChanged(QSharedPointer<DMXoutConfig> dmxUniverse);

private:
    QList<QPair<QSharedPointer<ProjectElement>, int>> occupants(int row) const;
    DmxAddressModelData fullData(int row) const;

    // Guarded: the window may delete the project before its views.
    QPointer<Project> m_project;
    QSharedPointer<DMXoutConfig> m_dmxUniverse;
};
