#pragma once

#include "model/hardware/channelitem.h"
#include "model/hardware/description.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Category;
class DeviceGraphicsItem;

// The definition of one kind of device: maker, model, variant, kind and drawing, sizes,
// picture, categories, texts and its DMX channels. Libraries, plan elements and template
// groups each hold copies of their own.
class Fixture : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Light = 0,
        Water = 1,
        LightWater = 2,
        LightWaterSwitch = 3,
        WaterSwitch = 4,
        Switch = 5,
        Multimedia = 6,
        MovingHead = 7,
        NotDefined = 8
    };
    Q_ENUM(Type)

    enum Shape { Rectangle = 0, Circle = 1, Ring = 2, Strip = 3, Column = 4, Fan = 5, NoShape = 6 };
    Q_ENUM(Shape)

    enum ColorMixing { MeanValue = 0, Lightness = 1, None = 2 };
    Q_ENUM(ColorMixing)

    explicit Fixture(QObject* parent = nullptr);
    // Channels are copied, never shared; listeners of the target hear nothing.
    Fixture(const Fixture& other);
    Fixture& operator=(const Fixture& other);
    ~Fixture() override = default;

    QDateTime getCreationDate() const { return m_creationDate; }
    void setCreationDate(const QDateTime& date) { m_creationDate = date; }
    QDateTime getModificationDate() const { return m_modificationDate; }
    void setModificationDate(const QDateTime& date) { m_modificationDate = date; }
    QPixmap getImage() const { return m_image; }
    void setImage(const QPixmap& image) { m_image = image; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    QList<QString> getCategories() const { return m_categories; }
    void setCategories(const QList<QString>& categories) { m_categories = categories; }
    QString getProvider() const { return m_provider; }
    void setProvider(const QString& provider) { m_provider = provider; }
    QString getModel() const { return m_model; }
    void setModel(const QString& model) { m_model = model; }
    QString getVariant() const { return m_variant; }
    void setVariant(const QString& variant) { m_variant = variant; }
    Description getDescription() const { return m_description; }
    void setDescription(const Description& description) { m_description = description; }
    Type getType() const { return m_type; }
    void setType(Type type);
    Shape getShape() const { return m_shape; }
    void setShape(Shape shape) { m_shape = shape; }
    ColorMixing getColorMixing() const { return m_colorMixing; }
    void setColorMixing(ColorMixing mixing) { m_colorMixing = mixing; }

    float getLightWidth() const { return m_lightWidth; }
    void setLightWidth(float v) { m_lightWidth = v; }
    float getLightHeight() const { return m_lightHeight; }
    void setLightHeight(float v) { m_lightHeight = v; }
    float getLightDiameter() const { return m_lightDiameter; }
    void setLightDiameter(float v) { m_lightDiameter = v; }
    float getLightOuterDiameter() const { return m_lightOuterDiameter; }
    void setLightOuterDiameter(float v) { m_lightOuterDiameter = v; }
    float getLightInnerDiameter() const { return m_lightInnerDiameter; }
    void setLightInnerDiameter(float v) { m_lightInnerDiameter = v; }
    float getWaterHeight() const { return m_waterHeight; }
    void setWaterHeight(float v) { m_waterHeight = v; }
    float getWaterAngle() const { return m_waterAngle; }
    void setWaterAngle(float v) { m_waterAngle = v; }
    float getHeadMinX() const { return m_headMinX; }
    void setHeadMinX(float v) { m_headMinX = v; }
    float getHeadMaxX() const { return m_headMaxX; }
    void setHeadMaxX(float v) { m_headMaxX = v; }
    float getHeadMinY() const { return m_headMinY; }
    void setHeadMinY(float v) { m_headMinY = v; }
    float getHeadMaxY() const { return m_headMaxY; }
    void setHeadMaxY(float v) { m_headMaxY = v; }

    // Channels.
    int getChannelsCount() const { return m_channels.size(); }
    QSharedPointer<ChannelItem> getChannelAt(int i) const { return m_channels.value(i); }
    QList<QSharedPointer<ChannelItem>> getChannels() const { return m_channels; }
    void insertChannel(int i, const QSharedPointer<ChannelItem>& channel);
    void addChannel(const QSharedPointer<ChannelItem>& channel);
    void removeChannel(int i);
    void moveChannel(int from, int to);
    // Takes the given channel objects themselves.
    void setChannels(const QList<QSharedPointer<ChannelItem>>& channels);
    // DMX slots: a 16-bit channel counts 2.
    int getDMXsize() const;

    QString getInfoString() const;
    // A new plan item drawing this fixture, owned by the caller; defined with the plan's
    // views, so the model includes no widget header.
    DeviceGraphicsItem* getGraphicItem() const;
    // False when an error was added; warnings do not fail.
    bool checkDimensions(QStringList& errors, QStringList& warnings) const;
    bool isInCategory(const Category& category) const;

    bool operator==(const Fixture& other) const;
    bool operator!=(const Fixture& other) const { return !(*this == other); }
    // Provider, model and variant, each case-insensitively.
    bool operator<(const Fixture& other) const;
    // Same provider, model and variant.
    bool isSimilarTo(const Fixture& other) const;
    // Similar but not equal: two versions of one device.
    bool isSimilatNotEqual(const Fixture& other) const { return isSimilarTo(other) && !(*this == other); }

signals:
    void channelSet();
    void channelInserted(int index);
    void channelReomoved(int index);
    void channelUpdated(int index);
    void channelsUpdated();
    void typeChanged(Fixture::Type type);

private:
    void connectChannel(const QSharedPointer<ChannelItem>& channel);

    QDateTime m_creationDate;
    QDateTime m_modificationDate;
    QPixmap m_image;
    bool m_editable = true;
    QList<QString> m_categories;
    QString m_provider;
    QString m_model;
    QString m_variant;
    Description m_description;
    Type m_type = NotDefined;
    Shape m_shape = NoShape;
    ColorMixing m_colorMixing = Lightness;
    float m_lightWidth = 0.1f;
    float m_lightHeight = 0.1f;
    float m_lightDiameter = 0.1f;
    float m_lightOuterDiameter = 0.12f;
    float m_lightInnerDiameter = 0.1f;
    float m_waterHeight = 2.0f;
    float m_waterAngle = 0.0f;
    float m_headMinX = -2.0f;
    float m_headMaxX = 2.0f;
    float m_headMinY = -2.0f;
    float m_headMaxY = 2.0f;
    QList<QSharedPointer<ChannelItem>> m_channels;
};
