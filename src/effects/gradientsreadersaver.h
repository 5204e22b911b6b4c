#pragma once

#include "model/abstractgradient.h"

#include <QList>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcGradientPresets)

class QXmlStreamReader;
class QXmlStreamWriter;

// Reads and writes the gradient presets XML ("gradients" of "gradient" elements).
class GradientsReaderSaver
{
public:
    // The gradients of the file in file order; empty when it is missing or unreadable.
    // Reading stops at the first XML error and keeps what was read before it. error, when
    // given, is set whenever a file is there but was not read whole (it cannot be opened,
    // or an XML error cut the reading short), and left empty otherwise.
    static QList<QSharedPointer<AbstractGradient>> readGradients(QString path, AbstractGradient::GradientType type,
                                                                 QString* error = nullptr);
    static QSharedPointer<AbstractGradient> readGradient(QXmlStreamReader& reader, AbstractGradient::GradientType type);
    // Replaces the file through a temporary file; the folder is created when missing.
    // False, with error set, when it could not be written (the old file then stays).
    static bool saveGradients(QList<QSharedPointer<AbstractGradient>> gradients, QString path, QString* error = nullptr);
    static void saveGradient(QSharedPointer<AbstractGradient> gradient, QXmlStreamWriter& writer);
};
