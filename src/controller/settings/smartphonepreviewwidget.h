#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>

class ProjectZone;
class SmartphoneZone;
class SmartphoneZoneConfigItem;

// The zone pages as the phone app shows them: a strip of zone tabs and the shown zone's
// controls as square tiles. A press on a tab shows that zone; a press on a tile selects
// or unselects its control.
class SmartphonePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TabHeight = 50;
    static constexpr int TileSize = 120;

    explicit SmartphonePreviewWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectZone> zone() const { return m_zone; }
    int columns() const { return m_columns; }
    int tabRows() const { return m_tabRows; }
    QList<int> selectedPositions() const { return m_selection; }
    QList<QSharedPointer<SmartphoneZoneConfigItem>> selectedItems() const;
    // The tab of each zone as last painted.
    QMap<QSharedPointer<ProjectZone>, QRect> tabRects() const { return m_tabRects; }

public slots:
    void setZone(QSharedPointer<ProjectZone> zone);
    void setItems(QList<QSharedPointer<SmartphoneZoneConfigItem>> items);
    void setItem(QSharedPointer<SmartphoneZoneConfigItem> item);

signals:
    void ZoneConfigSelected(SmartphoneZone* page);
    void ItemsSelected(QList<QSharedPointer<SmartphoneZoneConfigItem>> items);

protected slots:
    void smartphoneZoneNameChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void itemAdded(int index);
    void itemRemoved(int index);

private:
    SmartphoneZone* page() const;
    void paintTabs(class QPainter& painter);
    void paintTile(class QPainter& painter, int position);

    QSharedPointer<ProjectZone> m_zone;
    QList<int> m_selection;
    int m_tabRows = 0;
    int m_columns = 3;
    QMap<QSharedPointer<ProjectZone>, QRect> m_tabRects;
    QImage m_editIcon;
    QImage m_masterIcon;
    QImage m_speedIcon;
    QImage m_indicatorIcon;
    QImage m_sliderIcon;
};
