#pragma once

#include "model/projectconfigelement.h"

#include <QBitArray>
#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QSharedPointer>

class ProjectElement;
class SmartphoneZone;

// An area of the plan, drawn as polygons. The plan editor tells it which elements lie
// inside; from their channels it keeps a map of the DMX channels in the zone, rebuilt
// when read after the elements or their patch changed.
class ProjectZone : public ProjectConfigElement
{
    Q_OBJECT

public:
    // The map covers every universe a project can have, 512 channels each.
    static constexpr int kMaxUniverses = 128;
    static constexpr int kChannelsPerUniverse = 512;

    explicit ProjectZone(QObject* parent = nullptr);
    // Outline, colour and master level; no elements, and a smartphone page with only the
    // source page's name and description.
    ProjectZone(const ProjectZone& other);
    ProjectZone& operator=(const ProjectZone&) = delete;
    ~ProjectZone() override;

    Type type() const override { return Zone; }

    QColor getColor() const { return m_color; }
    int getMasterValue() const { return m_masterValue; }
    QList<QPolygonF> getPolygons() const { return m_polygons; }
    QList<QSharedPointer<ProjectElement>> getProjectElements() const { return m_elementsInZone; }
    bool containsProjectElement(const QSharedPointer<ProjectElement>& element) const
    {
        return m_elementsInZone.contains(element);
    }
    // The zone's page of the smartphone app; the zone owns it.
    SmartphoneZone* smartphoneZone() const { return m_smartphoneZone; }

    // Rebuilds the map first when it is stale; false outside the map.
    bool containsChannel(int universe, int channel);
    void recalculateChannelsInZone(bool force);
    const QBitArray& channelsInZone() const { return m_channels; }
    void markChannelsOutOfDate() { m_channelsOutOfDate = true; }

public slots:
    void setColor(QColor color);
    void setMasterValue(int masterValue);
    void setPolygons(QList<QPolygonF> polygons, bool creating);
    void setPolygons(QList<QPolygonF> polygons) { setPolygons(polygons, false); }
    void addPolygon(QPolygonF polygon) { m_polygons.append(polygon); }
    void setProjectElements(QList<QSharedPointer<ProjectElement>> elementsInZone);

signals:
    void polygonChanged(int index);
    void polygonAdded(int index);
    void polygonRemoved(int index);
    void polygonsChanged();
    void polygonsSet();
    void colorChanged(QColor color);
    void masterValueChanged(int masterValue);
    void zoneUpdated();

protected slots:
    void slotAddresationChanged() { m_channelsOutOfDate = true; }

private:
    QList<QSharedPointer<ProjectElement>> m_elementsInZone;
    QList<QPolygonF> m_polygons;
    QColor m_color;
    int m_masterValue = 255;
    bool m_channelsOutOfDate = true;
    QBitArray m_channels;
    SmartphoneZone* m_smartphoneZone = nullptr;
};
