#pragma once

#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/fixture.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>
#include <QVector>
#include <QString>

class ProjectElement;
class ProjectScene;

// One placed fixture on the plan: drawn from its fixture's type and shape and from the
// channel values of the scene being shown. A moving head has a second item of its own
// (range, beam and spot) that follows it and lies just below it.
class DeviceGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit DeviceGraphicsItem(const Fixture& fixture, bool child = false, QGraphicsItem* parent = nullptr);
    ~DeviceGraphicsItem() override;

    DeviceGraphicsItem* getChildItem() const { return m_childItem.data(); }

    void setProjectElement(QSharedPointer<ProjectElement> element);
    QSharedPointer<ProjectElement> getProjectElement() const { return m_element; }
    void setActiveScene(QSharedPointer<ProjectScene> scene);
    QSharedPointer<ProjectScene> getActiveScene() const { return m_activeScene; }
    void setZoom(float zoom);
    float getZoom() const { return m_zoom; }
    void setDrawDimensions(bool draw);
    bool getDrawDimensions() const { return m_drawDimensions; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void drawMode(QPainter* painter, QPointF center, float size);

    static int procentToDMX(int percent, int max);
    static int DMXToProcent(int value, int max);

    // What the item shows.
    QColor getLightColor() const { return m_lightColor; }
    QColor getWaterColor() const { return m_waterColor; }
    float getWaterPercentage() const { return m_waterPercentage; }
    bool getSwitchState() const { return m_switchState; }
    float getHeadX() const { return m_headX; }
    float getHeadY() const { return m_headY; }
    QImage getGobo() const { return m_gobo; }
    ChannelZone::zone_value_enum getPlayerControl() const { return m_playerControl; }
    ChannelZone::zone_value_enum getPlayerMode() const { return m_playerMode; }
    int getPlayerTrack() const { return m_playerTrack; }
    float getPlayerVolume() const { return m_playerVolume; }
    float getPlayerVolume2() const { return m_playerVolume2; }
    float getPlayerBalance() const { return m_playerBalance; }
    float getPlayerBass() const { return m_playerBass; }
    float getPlayerTreble() const { return m_playerTreble; }
    QString getLabel() const { return m_label; }
    int getMediaRows() const { return m_mediaRows; }
    bool getShowAddress() const { return m_showAddress; }
    // The fixture's type, shape and sizes (its channels stay with the fixture).
    const Fixture& getFixture() const { return m_fixture; }

    // Whether the item draws the channel's value: it is on the element's universe and one
    // of its channels covers the address.
    bool showsChannel(int universe, int channel) const;

public slots:
    // Redraws when the item shows the changed channel.
    void activeSceneChanged(int driver, int channel, int value);
    void updateAppearance();

    void setLightColor(QColor color);
    void setWaterColor(QColor color);
    void setWaterPercentage(float percentage);
    void setSwitchState(bool state);
    void setHeadX(float x);
    void setHeadY(float y);
    void setGobo(QImage gobo);
    void setPlayerControl(ChannelZone::zone_value_enum control);
    void setPlayerMode(ChannelZone::zone_value_enum mode);
    void setPlayerTrack(int track);
    void setPlayerVolume(float volume);
    void setPlayerVolume2(float volume);
    void setPlayerBalance(float balance);
    void setPlayerBass(float bass);
    void setPlayerTreble(float treble);
    void setShowAddress(bool showAddress, QString driverType);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void countMediaChannels();
    void computeGeometry(float zoom);
    void computeWaterGeometry(bool minSize);
    // Copies the picture of the item's look onto the painter; false where the look is
    // drawn straight instead.
    bool drawCached(QPainter* painter);
    // The fixture, its dimensions and the selection mark, in item coordinates.
    void drawBody(QPainter* painter);
    void drawFixture(QPainter* painter);
    void drawNotDefined(QPainter* painter);
    void drawMultimedia(QPainter* painter);
    void drawLight(QPainter* painter);
    void drawWater(QPainter* painter);
    void drawSwitch(QPainter* painter);
    void drawMovingHead(QPainter* painter);
    void drawGoboSpot(QPainter* painter, float headSize);
    void drawDimensions(QPainter* painter);
    void drawAddress(QPainter* painter);

    // State.
    float m_waterPercentage = 100;
    QColor m_waterColor;
    QColor m_lightColor;
    bool m_switchState = true;
    float m_headY = 0;
    float m_headX = 0;
    QImage m_gobo;
    // Owned; guarded, since a scene tearing down may delete it on its own first.
    QPointer<DeviceGraphicsItem> m_childItem;
    bool m_isChild = false;
    ChannelZone::zone_value_enum m_playerControl = ChannelZone::Stop;
    ChannelZone::zone_value_enum m_playerMode = ChannelZone::Single;
    int m_playerTrack = 0;
    // Zero until the channels say otherwise, so a preview shows a silent player.
    float m_playerVolume = 0;
    float m_playerVolume2 = 0;
    float m_playerBalance = 0;
    float m_playerBass = 0;
    float m_playerTreble = 0;
    float m_zoom = -1;
    Fixture m_fixture;
    // The kinds of the fixture's channels, in order (-1 for an empty place).
    QVector<ChannelItem::channel_type_enum> m_fixtureChannelTypes;
    bool m_drawDimensions = false;
    QSharedPointer<ProjectElement> m_element;
    int m_mediaRows = 2;
    int m_volumeChannels = 0;
    int m_balanceChannels = 0;
    int m_bassChannels = 0;
    int m_trebleChannels = 0;
    QSharedPointer<ProjectScene> m_activeScene;
    bool m_showAddress = false;
    QString m_driverType;
    QString m_label;

    // Geometry, in scene pixels.
    QRectF m_boundingRect;
    float m_headDiameter = 0;
    float m_headSize = 0;
    float m_lightWidth = 0;
    float m_lightHeight = 0;
    float m_lightDiameter = 0;
    float m_outerDiameter = 0;
    float m_border = 1;
    float m_rowHeight = 0;
    float m_playerWidth = 0;
    float m_switchWidth = 0;
    float m_switchHeight = 0;
    float m_nozzleWidth = 0;
    float m_waterHeight = 0;
    float m_ringWidth = 0;
    QPointF m_switchCenter;
};
