#pragma once

#include "model/hardware/projectzone.h"
#include "model/typedconfigelementlistmodel.h"

// The zones of a project, without its global zone. The active zone of the current
// project is drawn in a colour of its own.
class ProjectZoneModel : public TypedConfigElementListModel<ProjectZone, ProjectZoneModel>
{
    Q_OBJECT

public:
    explicit ProjectZoneModel(QObject* parent = nullptr);

    const List& zones() const { return items(); }
    void setZones(const List& zones) { setItems(zones); }
    void reorderZones(const List& order) { reorderItems(order); }
    void addZone(QSharedPointer<ProjectZone> zone) { addItem(zone); }
    void insertZone(int row, QSharedPointer<ProjectZone> zone) { insertItem(row, zone); }
    int indexOf(const QSharedPointer<ProjectZone>& zone) const { return indexOfItem(zone); }
    QModelIndexList zoneIndexes(const List& zones) const { return itemIndexes(zones); }
    List indexesToZones(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    QVariant data(const QModelIndex& index, int role) const override;
    // Renames a zone with the display role; other roles only announce.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // New default zones without a project.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused: a view finishing a move drag must not take zones out behind the
    // project's back. The project removes zones with removeZoneAt().
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Only the project's removal calls this.
    void removeZoneAt(int row) { removeItemAt(row); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectZoneModel* modelOf(Project* project);

    static QColor activeZoneColor() { return QColor(65, 169, 76); }

public slots:
    void onActiveElementChanged(QSharedPointer<ProjectConfigElement> element) override;
};
