#include "model/hardware/fixture.h"

#include "model/hardware/category.h"
#include "model/hardware/storeifchanged.h"

#include <algorithm>

Fixture::Fixture(QObject* parent)
    : QObject(parent)
{
}

// A copy is a value: it gets no parent, and an assignment keeps the target's own. Taking
// the source's parent made the parent delete copies it never owned (a plan element's own
// fixture, copied from drag data that owns its fixture, died with the drag data).
Fixture::Fixture(const Fixture& other)
    : QObject(nullptr)
{
    *this = other;
}

Fixture& Fixture::operator=(const Fixture& other)
{
    if (this == &other)
        return *this;
    m_creationDate = other.m_creationDate;
    m_modificationDate = other.m_modificationDate;
    m_image = other.m_image;
    m_editable = other.m_editable;
    m_categories = other.m_categories;
    m_provider = other.m_provider;
    m_model = other.m_model;
    m_variant = other.m_variant;
    m_description = other.m_description;
    m_type = other.m_type;
    m_shape = other.m_shape;
    m_colorMixing = other.m_colorMixing;
    m_lightWidth = other.m_lightWidth;
    m_lightHeight = other.m_lightHeight;
    m_lightDiameter = other.m_lightDiameter;
    m_lightOuterDiameter = other.m_lightOuterDiameter;
    m_lightInnerDiameter = other.m_lightInnerDiameter;
    m_waterHeight = other.m_waterHeight;
    m_waterAngle = other.m_waterAngle;
    m_headMinX = other.m_headMinX;
    m_headMaxX = other.m_headMaxX;
    m_headMinY = other.m_headMinY;
    m_headMaxY = other.m_headMaxY;
    m_channels.clear();
    for (const QSharedPointer<ChannelItem>& channel : other.m_channels) {
        if (!channel) {
            m_channels.append(nullptr);
            continue;
        }
        const QSharedPointer<ChannelItem> copy = channel->copy();
        m_channels.append(copy);
        // A fresh copy: no lookup for an existing connection.
        connect(copy.data(), &ChannelItem::updated, this, &Fixture::channelsUpdated);
    }
    return *this;
}

void Fixture::setType(Type type)
{
    if (storeIfChanged(m_type, type))
        emit typeChanged(type);
}

void Fixture::connectChannel(const QSharedPointer<ChannelItem>& channel)
{
    if (channel)
        connect(channel.data(), &ChannelItem::updated, this, &Fixture::channelsUpdated, Qt::UniqueConnection);
}

void Fixture::insertChannel(int i, const QSharedPointer<ChannelItem>& channel)
{
    i = std::max(0, std::min(i, int(m_channels.size())));
    m_channels.insert(i, channel);
    connectChannel(channel);
    emit channelInserted(i);
}

void Fixture::addChannel(const QSharedPointer<ChannelItem>& channel)
{
    m_channels.append(channel);
    connectChannel(channel);
    emit channelInserted(m_channels.size() - 1);
}

void Fixture::removeChannel(int i)
{
    if (i < 0 || i >= m_channels.size())
        return;
    const QSharedPointer<ChannelItem> channel = m_channels.takeAt(i);
    if (channel)
        channel->disconnect(this);
    emit channelReomoved(i);
}

void Fixture::moveChannel(int from, int to)
{
    if (from < 0 || from >= m_channels.size() || to < 0 || to >= m_channels.size())
        return;
    m_channels.move(from, to);
    emit channelsUpdated();
}

void Fixture::setChannels(const QList<QSharedPointer<ChannelItem>>& channels)
{
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels)) {
        if (channel)
            channel->disconnect(this);
    }
    m_channels = channels;
    for (const QSharedPointer<ChannelItem>& channel : qAsConst(m_channels))
        connectChannel(channel);
}

int Fixture::getDMXsize() const
{
    int size = 0;
    for (const QSharedPointer<ChannelItem>& channel : m_channels) {
        if (channel)
            size += channel->dmxSize();
    }
    return size;
}

QString Fixture::getInfoString() const
{
    QString info = m_provider.isEmpty() ? QObject::tr("Provider: unknown\n") : QObject::tr("Provider: %1\n").arg(m_provider);
    info += m_model.isEmpty() ? QObject::tr("Model: unknown\n") : QObject::tr("Model: %1\n").arg(m_model);
    if (!m_variant.isEmpty())
        info += QObject::tr("Variant: %1\n").arg(m_variant);
    switch (m_type) {
    case Light: info += QObject::tr("Type: Light\n"); break;
    case Water: info += QObject::tr("Type: Water\n"); break;
    case LightWater: info += QObject::tr("Type: Light + Water\n"); break;
    case LightWaterSwitch: info += QObject::tr("Type: Light + Water + Switch\n"); break;
    case WaterSwitch: info += QObject::tr("Type: Water + Switch\n"); break;
    case Switch: info += QObject::tr("Type: Switch\n"); break;
    case Multimedia: info += QObject::tr("Type: Multimedia\n"); break;
    case MovingHead: info += QObject::tr("Type: Moving head\n"); break;
    case NotDefined: info += QObject::tr("Type: Not defined\n"); break;
    }
    info += QObject::tr("DMX channels: %1").arg(m_channels.size());
    return info;
}

bool Fixture::checkDimensions(QStringList& errors, QStringList& warnings) const
{
    const int errorsBefore = errors.size();
    const auto notPositive = [](float v) { return double(v) <= 0.001; };
    switch (m_shape) {
    case Rectangle:
        if (notPositive(m_lightWidth) || notPositive(m_lightHeight))
            errors << tr("Each dimension must be greater than 0.");
        break;
    case Circle:
        if (notPositive(m_lightDiameter))
            errors << tr("Diameter must be greater than zero.");
        break;
    case Ring:
        if (notPositive(m_lightOuterDiameter) && notPositive(m_lightInnerDiameter))
            errors << tr("Each dimension must be greater than 0.");
        if (!(m_lightOuterDiameter > m_lightInnerDiameter))
            errors << tr("Outer diameter must be greater than inner diameter.");
        break;
    case Fan:
        if (notPositive(m_waterAngle))
            errors << tr("Each dimension must be greater than 0.");
        break;
    default:
        break;
    }
    if ((m_type == Water || m_type == LightWater || m_type == LightWaterSwitch) && notPositive(m_waterHeight))
        errors << tr("Water height must be greater than 0.");
    if (m_type == MovingHead && (m_headMinX > m_headMaxX || m_headMinY > m_headMaxY))
        warnings << tr("Maximum lower than minimum causes inverted movement.");
    return errors.size() == errorsBefore;
}

bool Fixture::isInCategory(const Category& category) const
{
    if (m_categories.isEmpty() && category == Category::NoCategory())
        return true;
    if (category == Category::AllCategory())
        return true;
    return m_categories.contains(category.getName());
}

bool Fixture::operator==(const Fixture& other) const
{
    if (m_creationDate != other.m_creationDate || m_modificationDate != other.m_modificationDate
        || m_editable != other.m_editable || m_categories != other.m_categories || m_provider != other.m_provider
        || m_model != other.m_model || m_variant != other.m_variant || m_description != other.m_description
        || m_type != other.m_type || m_shape != other.m_shape || m_colorMixing != other.m_colorMixing
        || m_lightWidth != other.m_lightWidth || m_lightHeight != other.m_lightHeight
        || m_lightDiameter != other.m_lightDiameter || m_lightOuterDiameter != other.m_lightOuterDiameter
        || m_lightInnerDiameter != other.m_lightInnerDiameter || m_waterHeight != other.m_waterHeight
        || m_waterAngle != other.m_waterAngle || m_headMinX != other.m_headMinX || m_headMaxX != other.m_headMaxX
        || m_headMinY != other.m_headMinY || m_headMaxY != other.m_headMaxY
        || m_channels.size() != other.m_channels.size())
        return false;
    for (int i = 0; i < m_channels.size(); ++i) {
        const QSharedPointer<ChannelItem>& a = m_channels.at(i);
        const QSharedPointer<ChannelItem>& b = other.m_channels.at(i);
        if (!a || !b) {
            if (a || b)
                return false;
        } else if (*a != *b) {
            return false;
        }
    }
    // Last: converting pictures is the costly part.
    return m_image.toImage() == other.m_image.toImage();
}

bool Fixture::operator<(const Fixture& other) const
{
    const int provider = m_provider.compare(other.m_provider, Qt::CaseInsensitive);
    if (provider != 0)
        return provider < 0;
    const int model = m_model.compare(other.m_model, Qt::CaseInsensitive);
    if (model != 0)
        return model < 0;
    return m_variant.compare(other.m_variant, Qt::CaseInsensitive) < 0;
}

bool Fixture::isSimilarTo(const Fixture& other) const
{
    return m_provider == other.m_provider && m_model == other.m_model && m_variant == other.m_variant;
}
