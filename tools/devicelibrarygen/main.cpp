// Writes the device library that ships with the program from its readable source
// (resources/devicelibrary/devicelibrary.json), using the program's own library writer.
// Each fixture's picture is drawn from an SVG of the picture folder (tools/icons/fixtures)
// with the fixture's model name under it.
// Usage: devicelibrarygen <input.json> <picture-dir> <output.dl>

#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// The first failure of the run, empty as long as there was none; main prints it after the input's
// name.
QString g_error;
// The picture folder from the command line. main sets it before readLibrary, since drawPicture
// looks up its files here.
QDir g_pictures;

// The size the fixture editor stores pictures in, so built-in and user pictures match.
constexpr int kPictureSize = 75;

// Records a failure and returns false, so that a reader can fail with "return setError(...)". The
// first message is kept, as it stands closest to the cause.
bool setError(const QString& message)
{
    if (g_error.isEmpty())
        g_error = message;
    return false;
}

// Turns an enumerator's name in the JSON into its value. E must be known to the meta-object
// system, as with Q_ENUM. On failure *out is left unwritten, so callers give their variables a
// value beforehand.
template<typename E>
bool enumValue(const QJsonValue& value, E fallback, E* out, const QString& where)
{
    // Only a missing key takes the fallback. A misspelt name, a number or a null is an error, as
    // toString() makes an empty string of the latter two and no enumerator has that name.
    if (value.isUndefined()) {
        *out = fallback;
        return true;
    }
    bool ok = false;
    const int v = QMetaEnum::fromType<E>().keyToValue(value.toString().toLatin1().constData(), &ok);
    if (!ok)
        return setError(QStringLiteral("%1: unknown value \"%2\"").arg(where, value.toString()));
    *out = E(v);
    return true;
}

// Copies an object of key and text pairs into a Description. A missing value reads as an empty
// object and gives a Description with no texts set.
Description description(const QJsonValue& value)
{
    Description result;
    const QJsonObject texts = value.toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        result.set(it.key(), it.value().toString());
    return result;
}

// The picture of a library page's tile: the drawing on a ground of its own (so it reads on
// every skin), and the model's name under it, since the tile itself draws no text.
bool drawPicture(const QString& svgName, const QString& name, QImage* out, const QString& where)
{
    // The source gives the bare name of the picture: "spot" loads spot.svg from the picture
    // folder.
    QSvgRenderer renderer(g_pictures.filePath(svgName + QStringLiteral(".svg")));
    if (!renderer.isValid())
        return setError(QStringLiteral("%1: no picture \"%2\" in %3").arg(where, svgName, g_pictures.path()));
    QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Declared after the image and so destroyed before it, also on the early return below.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Opaque throughout: the picture goes through PNG and back unchanged.
    painter.fillRect(image.rect(), QColor(0x2b, 0x2f, 0x35));
    painter.setPen(QPen(QColor(0x6b, 0x73, 0x7d), 1));
    // The half pixel puts the 1-pixel pen on pixel centres, 0.5 to 74.5, so the frame fills the
    // outermost pixels and is not blurred over two.
    painter.drawRect(QRectF(0.5, 0.5, kPictureSize - 1, kPictureSize - 1));

    // 69 wide and 16 high from y 56, which leaves 3 pixels free at the sides and at the bottom.
    const QRect textBox(3, kPictureSize - 19, kPictureSize - 6, 16);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    // Tries 11 pixels, then smaller sizes down to 7, and stops at the first one at which the name
    // fits.
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(name) > textBox.width())
        font.setPixelSize(font.pixelSize() - 1);
    // A name too wide even at 7 pixels stops the run, so no picture gets a clipped name. The
    // remedy is a shorter model name in the source.
    if (QFontMetrics(font).horizontalAdvance(name) > textBox.width())
        return setError(QStringLiteral("%1: the name \"%2\" does not fit its picture").arg(where, name));
    // 55 x 51 from (10, 4), so it ends at y 55, just above the text box.
    const QRectF drawing(10, 4, kPictureSize - 20, kPictureSize - 24);
    QSizeF size = renderer.defaultSize();
    // The drawing is scaled to fit and keeps its proportions: one of 100 x 50 becomes 55 x 27.5.
    // The next line centres it in its area.
    size.scale(drawing.size(), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(drawing.center() - QPointF(size.width() / 2, size.height() / 2), size));
    painter.setFont(font);
    painter.setPen(QColor(0xe6, 0xe9, 0xec));
    painter.drawText(textBox, Qt::AlignCenter, name);
    // Painting has to be finished before the image is copied to the caller.
    painter.end();
    *out = image;
    return true;
}

// Reads one zone and adds it to the channel once its range has proved valid; on failure the
// channel is left as it was.
bool readZone(const QJsonObject& json, ChannelItem& channel, const QString& where)
{
    auto zone = QSharedPointer<ChannelZone>::create();
    ChannelZone::zone_value_enum value = ChannelZone::NotDefined;
    if (!enumValue(json.value(QLatin1String("value")), ChannelZone::NotDefined, &value, where))
        return false;
    // A missing bound becomes -1, not 0, since 0 could pass for a bound that was really given.
    zone->setStart(json.value(QLatin1String("start")).toInt(-1));
    zone->setEnd(json.value(QLatin1String("end")).toInt(-1));
    zone->setValue(value);
    // Set only when given, so that a zone without the key keeps the state it was created with and
    // does not get a 0 that nobody wrote. The colour below is treated likewise.
    if (json.contains(QLatin1String("integer")))
        zone->setIntegerValue(json.value(QLatin1String("integer")).toInt());
    zone->setLabel(json.value(QLatin1String("label")).toString());
    if (json.contains(QLatin1String("color")))
        zone->setColor(QColor(json.value(QLatin1String("color")).toString()));
    // Checked here and not earlier, as the range needs both bounds.
    if (!zone->isRangeValid())
        return setError(QStringLiteral("%1: invalid range").arg(where));
    channel.addChannelZone(zone);
    return true;
}

// Reads one channel with its zones. The channel is filled first and joined to the fixture last, so
// a faulty zone leaves the fixture without a half-read channel.
bool readChannel(const QJsonObject& json, Fixture& fixture, const QString& where)
{
    auto channel = QSharedPointer<ChannelItem>::create();
    ChannelItem::channel_type_enum type = ChannelItem::NotDefined;
    ChannelItem::function_enum function = ChannelItem::Linear;
    // The first bad name ends the condition, so its message is the one reported.
    if (!enumValue(json.value(QLatin1String("type")), ChannelItem::NotDefined, &type, where)
        || !enumValue(json.value(QLatin1String("function")), ChannelItem::Linear, &function, where))
        return false;
    channel->setType(type);
    channel->setFunction(function);
    channel->setDouble(json.value(QLatin1String("double")).toBool(false));
    // A channel without limits gets the full range of a DMX value, 0 to 255.
    channel->setRange(json.value(QLatin1String("min")).toInt(0), json.value(QLatin1String("max")).toInt(255));
    const QJsonArray hysteresis = json.value(QLatin1String("hysteresis")).toArray();
    // Taken only as a pair. A missing key reads as an empty array, and the channel then keeps its
    // own setting.
    if (hysteresis.size() == 2)
        channel->setHysteresis(hysteresis.at(0).toInt(), hysteresis.at(1).toInt());
    channel->setDescription(description(json.value(QLatin1String("description"))));
    const QJsonArray zones = json.value(QLatin1String("zones")).toArray();
    for (int z = 0; z < zones.size(); ++z) {
        // The path grows with each level and counts from 0, so a message can begin "fixture 2,
        // channel 0, zone 3".
        if (!readZone(zones.at(z).toObject(), *channel, QStringLiteral("%1, zone %2").arg(where).arg(z)))
            return false;
    }
    fixture.addChannel(channel);
    return true;
}

// Builds one fixture from its JSON object and adds it to the library as the last step, after its
// checks. The root object is passed along for the dates that fixtures can share.
bool readFixture(const QJsonObject& json, const QJsonObject& root, DeviceLibrary& library, int index)
{
    const QString where = QStringLiteral("fixture %1").arg(index);
    Fixture fixture;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    // A fixture without a date of its own takes the one at the root of the source. With neither,
    // the empty text parses to an invalid date and is refused below.
    fixture.setCreationDate(QDateTime::fromString(json.value(QLatin1String("created")).toString(
                                                      root.value(QLatin1String("created")).toString()),
                                                  format));
    fixture.setModificationDate(QDateTime::fromString(json.value(QLatin1String("modified")).toString(
                                                          root.value(QLatin1String("modified")).toString()),
                                                      format));
    if (!fixture.getCreationDate().isValid() || !fixture.getModificationDate().isValid())
        return setError(QStringLiteral("%1: dates must read yyyy-MM-dd hh:mm:ss.zzz").arg(where));
    fixture.setEditable(json.value(QLatin1String("editable")).toBool(false));
    fixture.setProvider(json.value(QLatin1String("provider")).toString());
    fixture.setModel(json.value(QLatin1String("model")).toString());
    fixture.setVariant(json.value(QLatin1String("variant")).toString());
    // The model is required because drawPicture writes it under the drawing.
    if (fixture.getModel().isEmpty())
        return setError(QStringLiteral("%1: no model").arg(where));
    fixture.setDescription(description(json.value(QLatin1String("description"))));
    Fixture::Type type = Fixture::NotDefined;
    Fixture::Shape shape = Fixture::NoShape;
    Fixture::ColorMixing mixing = Fixture::Lightness;
    if (!enumValue(json.value(QLatin1String("type")), Fixture::NotDefined, &type, where)
        || !enumValue(json.value(QLatin1String("shape")), Fixture::NoShape, &shape, where)
        || !enumValue(json.value(QLatin1String("colorMixing")), Fixture::Lightness, &mixing, where))
        return false;
    fixture.setType(type);
    fixture.setShape(shape);
    fixture.setColorMixing(mixing);

    const QJsonObject dimensions = json.value(QLatin1String("dimensions")).toObject();
    // Maps each dimension's JSON key to its setter. A new dimension needs a line here, or the loop
    // below refuses its key.
    const QList<QPair<const char*, void (Fixture::*)(float)>> setters = {
        {"lightWidth", &Fixture::setLightWidth},       {"lightHeight", &Fixture::setLightHeight},
        {"lightDiameter", &Fixture::setLightDiameter}, {"lightOuterDiameter", &Fixture::setLightOuterDiameter},
        {"lightInnerDiameter", &Fixture::setLightInnerDiameter}, {"waterHeight", &Fixture::setWaterHeight},
        {"waterAngle", &Fixture::setWaterAngle},       {"headMinX", &Fixture::setHeadMinX},
        {"headMaxX", &Fixture::setHeadMaxX},           {"headMinY", &Fixture::setHeadMinY},
        {"headMaxY", &Fixture::setHeadMaxY}};
    // Driven by the keys in the source and not by the table, so that a misspelt key is an error
    // while a dimension left out is simply not set.
    for (auto it = dimensions.begin(); it != dimensions.end(); ++it) {
        bool known = false;
        for (const auto& setter : setters) {
            if (it.key() == QLatin1String(setter.first)) {
                (fixture.*(setter.second))(float(it.value().toDouble()));
                known = true;
            }
        }
        if (!known)
            return setError(QStringLiteral("%1: unknown dimension \"%2\"").arg(where, it.key()));
    }

    QList<QString> categories;
    // These are names only; the descriptions of the categories come from the list at the root,
    // read before the fixtures.
    for (const QJsonValue& name : json.value(QLatin1String("categories")).toArray())
        categories.append(name.toString());
    fixture.setCategories(categories);

    const QString picture = json.value(QLatin1String("picture")).toString();
    if (picture.isEmpty())
        return setError(QStringLiteral("%1: no picture").arg(where));
    QImage image;
    if (!drawPicture(picture, fixture.getModel(), &image, where))
        return false;
    // A QPixmap needs a running QGuiApplication, which is why main creates one for a command line
    // tool.
    fixture.setImage(QPixmap::fromImage(image));

    const QJsonArray channels = json.value(QLatin1String("channels")).toArray();
    for (int c = 0; c < channels.size(); ++c) {
        if (!readChannel(channels.at(c).toObject(), fixture, QStringLiteral("%1, channel %2").arg(where).arg(c)))
            return false;
    }
    QStringList errors;
    QStringList warnings;
    // Runs after the type, the shape and the dimensions are set, so the check sees the finished
    // fixture. The error texts are joined into one message.
    if (!fixture.checkDimensions(errors, warnings))
        return setError(QStringLiteral("%1: %2").arg(where, errors.join(QLatin1Char(' '))));
    library.addFixture(fixture);
    return true;
}

// Fills the library from the JSON text and stops at the first failure. The library may then hold
// some of the fixtures, so the caller must not write it after a false result.
bool readLibrary(const QByteArray& data, DeviceLibrary& library)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    // A syntax error gives a null document; the parser's own text is the message, without a
    // fixture's position.
    if (document.isNull())
        return setError(parseError.errorString());
    const QJsonObject root = document.object();
    // Categories first, so they keep their descriptions and order.
    for (const QJsonValue& value : root.value(QLatin1String("categories")).toArray()) {
        const QJsonObject json = value.toObject();
        Category category;
        category.setName(json.value(QLatin1String("name")).toString());
        category.setDescription(description(json.value(QLatin1String("description"))));
        category.setEditable(json.value(QLatin1String("editable")).toBool(false));
        library.addCategory(category);
    }
    const QJsonArray fixtures = root.value(QLatin1String("fixtures")).toArray();
    for (int i = 0; i < fixtures.size(); ++i) {
        if (!readFixture(fixtures.at(i).toObject(), root, library, i))
            return false;
    }
    return true;
}

} // namespace

// Returns 0 when the library was written, 1 when reading or writing failed and 2 for a wrong
// command line, so that a build step can tell them apart. Messages go to stderr.
int main(int argc, char* argv[])
{
    // Pictures need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin while this object is constructed, so the variable has to be
    // set before it.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four, as the program's own name is the first argument.
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: devicelibrarygen <input.json> <picture-dir> <output.dl>\n");
        return 2;
    }
    g_pictures = QDir(args.at(2));
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    DeviceLibrary library;
    // The source is read completely before the output is touched, so an error in it leaves an
    // earlier library file in place.
    if (!readLibrary(input.readAll(), library)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)), qPrintable(g_error));
        return 1;
    }
    const QString output = args.at(3);
    // Clears away an earlier output so that the writer starts without one. The result is not
    // checked, as there may be no such file.
    QFile::remove(output);
    DevicesLibraryReader writer;
    if (!writer.saveDeviceLibrary(&library, output)) {
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
        // A failed save may have left part of a file, which a later step could take for a finished
        // library.
        QFile::remove(output);
        return 1;
    }
    return 0;
}
