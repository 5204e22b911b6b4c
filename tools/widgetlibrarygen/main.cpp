// Writes the widget library that ships with the program from its readable source
// (resources/widgetlibrary/widgetlibrary.json and its SVG pictures), using the program's
// own library writer. Each widget is made with its type's default looks; the source then
// sets properties of the widget and of its looks by name ("background.color" sets the
// colour of the look's background). Fonts come from the fonts-dejavu-core package.
// Usage: widgetlibrarygen <input.json> <output.wl>

#include "projectfile/fontmanager.h"
#include "projectfile/touchpanellibraryfile.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// First failure message of the run, filled by fail() and printed by main next to the widget's
// name. main exits on that failure, so the message is never reset.
QString g_error;

bool fail(const QString& message)
{
    // Keeps the earliest message. The constant false result lets callers report and give up in one
    // `return fail(...)`.
    if (g_error.isEmpty())
        g_error = message;
    return false;
}

// A file that cannot be opened and an empty one look the same to the caller: both give an empty
// array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws the SVG stretched over the whole of `size`, encodes it as PNG and registers those bytes
// with the shared image resources. An SVG that does not load gives a null pointer, which main
// reports under the picture's key.
QSharedPointer<TpImageResource> renderPicture(const QString& svgPath, const QSize& size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this the areas the SVG leaves undrawn
    // would hold garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TouchpanelImageResources::getInstance()->addImageIfNotExists(png);
}

// Missing keys fall back to defaults: {"pixelSize": 18} gives DejaVu Sans at 18 pixels, not bold.
QFont fontFrom(const QJsonObject& spec)
{
    QFont font(spec.value(QStringLiteral("family")).toString(QStringLiteral("DejaVu Sans")));
    font.setPixelSize(spec.value(QStringLiteral("pixelSize")).toInt(24));
    font.setBold(spec.value(QStringLiteral("bold")).toBool());
    return font;
}

// Sets "a.b.c" on `object`: a and b name child objects held in properties.
bool setPath(QObject* object, const QString& path, const QJsonValue& value,
             const QHash<QString, QSharedPointer<TpImageResource>>& pictures)
{
    const QStringList parts = path.split(QLatin1Char('.'));
    // Stops one short of the last part, which is the property to set. "background.color" takes one
    // step, to the background object, and leaves "color"; a path without a dot stays on the object
    // passed in.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        QObject* child = object->property(parts.at(i).toLatin1().constData()).value<QObject*>();
        if (!child)
            return fail(QStringLiteral("no object \"%1\" in %2").arg(parts.at(i), path));
        object = child;
    }
    const QByteArray name = parts.last().toLatin1();
    // Handled before the property lookup because the JSON value is a key into `pictures`, not
    // something a property write could convert. It is accepted only on a TpBrush.
    if (name == "image") {
        auto* brush = qobject_cast<TpBrush*>(object);
        const auto picture = pictures.value(value.toString());
        if (!brush || !picture)
            return fail(QStringLiteral("no picture \"%1\" for %2").arg(value.toString(), path));
        brush->setImage(picture);
        return true;
    }
    const int index = object->metaObject()->indexOfProperty(name.constData());
    if (index < 0)
        return fail(QStringLiteral("no property \"%1\"").arg(path));
    const QMetaProperty property = object->metaObject()->property(index);
    QVariant converted;
    // JSON has no fonts, colours or enums, so the property's declared type decides how the value
    // is read: an object for a font, a string for a colour, a number for an enum or flag.
    if (property.userType() == QMetaType::QFont)
        converted = fontFrom(value.toObject());
    else if (property.userType() == QMetaType::QColor)
        converted = QColor(value.toString());
    else if (property.isEnumType() || property.isFlagType())
        converted = value.toInt();
    else
        converted = value.toVariant();
    // The write also fails for a read-only property or a value Qt cannot convert to its type.
    if (!property.write(object, converted))
        return fail(QStringLiteral("cannot set \"%1\"").arg(path));
    return true;
}

// QJsonObject iterates in sorted key order, not in the order of the source text, so settings must
// not depend on their written order. The first failure stops the loop with the earlier settings
// already applied.
bool applyAll(QObject* object, const QJsonObject& values, const QHash<QString, QSharedPointer<TpImageResource>>& pictures)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!setPath(object, it.key(), it.value(), pictures))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before fonts are loaded and pictures are painted.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: widgetlibrarygen <input.json> <output.wl>\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString folder = QFileInfo(input).absolutePath();
    QJsonParseError parseError;
    const QJsonObject source = QJsonDocument::fromJson(readFile(input), &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(parseError.errorString()));
        return 1;
    }

    // Font paths are used as written, while picture paths are taken relative to the input file's
    // folder.
    for (const QJsonValue& path : source.value(QStringLiteral("fonts")).toArray()) {
        const QByteArray data = readFile(path.toString());
        if (data.isEmpty() || FontManager::getInstance()->addWidgetLibraryFont(data) < 0) {
            std::fprintf(stderr, "cannot load the font %s\n", qPrintable(path.toString()));
            return 1;
        }
    }

    QHash<QString, QSharedPointer<TpImageResource>> pictures;
    const QJsonObject pictureList = source.value(QStringLiteral("pictures")).toObject();
    for (auto it = pictureList.begin(); it != pictureList.end(); ++it) {
        const QJsonObject spec = it.value().toObject();
        // One "size" serves as both width and height, so pictures are square, 64 by 64 when it is
        // absent.
        const auto picture = renderPicture(folder + QLatin1Char('/') + spec.value(QStringLiteral("svg")).toString(),
                                           QSize(spec.value(QStringLiteral("size")).toInt(64),
                                                 spec.value(QStringLiteral("size")).toInt(64)));
        if (!picture || picture->image().isNull()) {
            std::fprintf(stderr, "cannot render the picture %s\n", qPrintable(it.key()));
            return 1;
        }
        // Looks refer to the picture by this key in their "image" settings, so the table has to be
        // complete before the widgets are built.
        pictures.insert(it.key(), picture);
    }

    QList<TouchpanelLibraryFile::Entry> entries;
    for (const QJsonValue& value : source.value(QStringLiteral("widgets")).toArray()) {
        const QJsonObject spec = value.toObject();
        const QString name = spec.value(QStringLiteral("name")).toString();
        // A missing type becomes -1 rather than 0, so it is not mistaken for a real type numbered
        // 0.
        const int type = spec.value(QStringLiteral("type")).toInt(-1);
        const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::WidgetType(type));
        if (!widget) {
            std::fprintf(stderr, "%s: unknown widget type %d\n", qPrintable(name), type);
            return 1;
        }
        bool ok = applyAll(widget.data(), spec.value(QStringLiteral("widget")).toObject(), pictures);
        const QJsonArray looks = spec.value(QStringLiteral("looks")).toArray();
        const QList<TpWidgetItem*> items = widget->widgetItems();
        // Looks are matched to the widget's items by position. Fewer looks leave the remaining
        // items at their defaults; with two items, a third look (i = 2) is an error.
        for (int i = 0; ok && i < looks.size(); ++i) {
            if (i >= items.size()) {
                ok = fail(QStringLiteral("the widget has only %1 looks").arg(items.size()));
                break;
            }
            // A look may start as a copy of an earlier one and change a few settings.
            const QJsonObject look = looks.at(i).toObject();
            // The copy has to precede the look's own settings, or it would overwrite them. "like"
            // is an item index: on look 2, "like": 0 copies item 0 with the settings it was given
            // in the first pass.
            if (look.contains(QStringLiteral("like")))
                items.at(i)->copyFromOther(*items.at(look.value(QStringLiteral("like")).toInt()));
            QJsonObject values = look;
            // applyAll would otherwise take "like" for a property to set.
            values.remove(QStringLiteral("like"));
            ok = applyAll(items.at(i), values, pictures);
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(g_error));
            return 1;
        }
        entries.append({name, widget});
    }

    // Reached only when every widget succeeded; any earlier failure returns before the output is
    // written.
    QString error;
    if (!TouchpanelLibraryFile::save(QString::fromLocal8Bit(argv[2]), entries, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
