/*
 * Turns gradient presets into XML and back with Qt's streaming reader and writer. For reading,
 * readGradients() scans for gradient elements and lends its reader to readGradient(), which
 * consumes tokens up to the matching end element, so the outer loop resumes right behind it. For
 * writing, saveGradients() opens the document and its root, and saveGradient() adds one complete
 * element per preset. Both directions must agree on the element names, which are spelled out
 * separately in each.
 */
#include "effects/gradientsreadersaver.h"

#include "model/gradient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

Q_LOGGING_CATEGORY(lcGradientPresets, "nv.gradientpresets")

QList<QSharedPointer<AbstractGradient>> GradientsReaderSaver::readGradients(QString path,
                                                                          AbstractGradient::GradientType type,
                                                                          QString* error)
{
    QList<QSharedPointer<AbstractGradient>> result;
    if (error)
        error->clear();
    QFile file(path);
    // A missing file is no error: error stays empty, so a caller can tell it from a file that
    // could not be read.
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return result;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("gradient")) {
            const QSharedPointer<AbstractGradient> gradient = readGradient(reader, type);
            // A gradient cut off by an error is dropped; those before it stay.
            if (gradient && !reader.hasError())
                result.append(gradient);
        }
    }
    // The reader's own message gains the line number, since the reader is gone once this method
    // returns.
    if (reader.hasError() && error)
        *error = QStringLiteral("%1 (line %2)").arg(reader.errorString()).arg(reader.lineNumber());
    file.close();
    return result;
}

QSharedPointer<AbstractGradient> GradientsReaderSaver::readGradient(QXmlStreamReader& reader,
                                                                  AbstractGradient::GradientType type)
{
    // The type has no influence here: each element becomes a Gradient.
    Q_UNUSED(type)
    if (!reader.isStartElement() || reader.name() != QLatin1String("gradient"))
        return nullptr;
    QSharedPointer<AbstractGradient> gradient(new Gradient);
    // Stops are collected here and handed to the gradient in one go at the end of the stops
    // element. The two flags keep position and colour elements from being taken outside a stop.
    GradientStops stops;
    bool inStops = false;
    bool inStop = false;
    float position = 0;
    int rgb[3] = {0, 0, 0};
    bool hasColor = false;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        const auto name = reader.name();
        // readElementText() leaves the reader on the end element of the text it read, and the next
        // readNext() steps past it. So the ends of name, position or the colours don't arrive
        // here, only those of the enclosing elements.
        if (reader.isEndElement()) {
            if (name == QLatin1String("gradient"))
                break;
            if (inStop && name == QLatin1String("stop")) {
                // A stop without any usable component keeps an invalid colour, which differs from
                // black in memory. One component is enough to make it valid: red 200 alone gives
                // (200, 0, 0).
                QColor color;
                if (hasColor)
                    color = QColor(rgb[0], rgb[1], rgb[2]);
                stops.append({position, color});
                inStop = false;
            } else if (inStops && name == QLatin1String("stops")) {
                gradient->setGradientStops(stops);
                inStops = false;
            }
            continue;
        }
        if (!reader.isStartElement())
            continue;
        if (name == QLatin1String("name")) {
            gradient->setName(reader.readElementText());
        } else if (name == QLatin1String("description")) {
            gradient->setDescription(reader.readElementText());
        } else if (name == QLatin1String("stops")) {
            inStops = true;
            stops.clear();
        } else if (inStops && name == QLatin1String("stop")) {
            inStop = true;
            // Reset for each stop, otherwise one that omits an element would inherit the value of
            // the stop before it.
            position = 0;
            rgb[0] = rgb[1] = rgb[2] = 0;
            hasColor = false;
        } else if (inStop && name == QLatin1String("position")) {
            // Text that is no number gives 0, the same as a missing position.
            position = reader.readElementText().toFloat();
        } else if (inStop && (name == QLatin1String("red") || name == QLatin1String("green")
                              || name == QLatin1String("blue"))) {
            const int component = name == QLatin1String("red") ? 0 : name == QLatin1String("green") ? 1 : 2;
            bool ok = false;
            // Unreadable text becomes 0 and still counts as a colour component, while a number
            // outside 0 to 255 is ignored. So "abc" alone yields black, but 300 alone leaves the
            // colour invalid.
            int value = reader.readElementText().toInt(&ok, 10);
            if (!ok)
                value = 0;
            if (value >= 0 && value <= 255) {
                rgb[component] = value;
                hasColor = true;
            }
        }
    }
    return gradient;
}

void GradientsReaderSaver::saveGradient(QSharedPointer<AbstractGradient> gradient, QXmlStreamWriter& writer)
{
    // A null entry is skipped without failing the save.
    if (!gradient)
        return;
    writer.writeStartElement(QStringLiteral("gradient"));
    writer.writeTextElement(QStringLiteral("name"), gradient->getName());
    writer.writeTextElement(QStringLiteral("description"), gradient->getDescription());
    writer.writeStartElement(QStringLiteral("stops"));
    for (const auto& stop : gradient->getGradientStops()) {
        // An invalid colour is written as 0, 0, 0, so it comes back from the file as valid black.
        const QColor color = stop.second.isValid() ? stop.second : QColor(0, 0, 0);
        writer.writeStartElement(QStringLiteral("stop"));
        // Six significant digits are kept: a third is stored as 0.333333. QString::number()
        // ignores the locale, which matches toFloat() on reading.
        writer.writeTextElement(QStringLiteral("position"), QString::number(double(stop.first), 'g', 6));
        writer.writeTextElement(QStringLiteral("red"), QString::number(stop.second.isValid() ? color.red() : 0));
        writer.writeTextElement(QStringLiteral("green"), QString::number(stop.second.isValid() ? color.green() : 0));
        writer.writeTextElement(QStringLiteral("blue"), QString::number(stop.second.isValid() ? color.blue() : 0));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

bool GradientsReaderSaver::saveGradients(QList<QSharedPointer<AbstractGradient>> gradients, QString path,
                                         QString* error)
{
    // The folder must exist first, because opening a file for writing does not create its
    // directory.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QObject::tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The data goes to a temporary file, and the target is replaced only by commit(). Each return
    // before that leaves the old file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("gradients"));
    for (const auto& gradient : gradients)
        saveGradient(gradient, writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    // The writer is checked first, so after a write error commit() is not even tried and the
    // temporary file is discarded when file goes out of scope.
    if (writer.hasError() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
