#pragma once

#include "model/hardware/smartphonezone.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSharedPointer>

class Project;
class ProjectZone;
class QUndoStack;
class SmartphoneZoneConfigItem;

// The controls of one zone's phone page, one row each. Items are reordered by dragging
// them within the list; scenes, programs, shows, events and statuses dropped from the
// element lists become new controls. Every change a drop makes is one undo step.
class SmartphoneZoneConfigItemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The format of a drag within the list; the pointer is valid in this process only.
    static const QString m_itemsMimeType;

    explicit SmartphoneZoneConfigItemsModel(QObject* parent = nullptr);

    void setProject(Project* project) { m_project = project; }
    void setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }
    QSharedPointer<ProjectZone> zone() const { return m_zone; }
    SmartphoneZone* smartphoneZoneConfig() const { return m_page; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

public slots:
    void setZone(QSharedPointer<ProjectZone> zone);
    void setSmartphoneZoneConfig(SmartphoneZone* page);

protected slots:
    void onBeginResetItems();
    void onEndResetItems();
    void onBeginInsertItem(int index);
    void onEndInsertItem();
    void onBeginRemoveItem(int index);
    void onEndRemoveItem();
    void zoneConfigItemNameDescriptionChanged();

private:
    void connectItem(const QSharedPointer<SmartphoneZoneConfigItem>& item);
    void disconnectItem(const QSharedPointer<SmartphoneZoneConfigItem>& item);
    void unbindPage();

    void moveItems(const QList<QSharedPointer<SmartphoneZoneConfigItem>>& items, int row);
    // The list that shows this model: a drop's questions are asked over it.
    QWidget* promptParent() const;
    template <typename T, typename Check, typename Push>
    void addElements(const QList<QSharedPointer<T>>& elements, int row, const char* macroText, Check check,
                     Push pushZoneChange);

    QSharedPointer<ProjectZone> m_zone;
    QPointer<SmartphoneZone> m_page;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    int m_pendingRow = -1;
    QSharedPointer<SmartphoneZoneConfigItem> m_pendingItem;
};
