#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class TpWidget;

Q_DECLARE_LOGGING_CATEGORY(tpReaderLog)

// The widget library file: an SQLite file holding named touch-panel widgets as compressed
// JSON (read back), their looks spelled out as rows (written only), and the pictures and
// font files they use. Saving writes a new file beside the target and puts it in place
// only when it is complete; one damaged widget costs only its own looks on reading.
class TouchpanelLibraryFile
{
    Q_DECLARE_TR_FUNCTIONS(TouchpanelLibraryFile)

public:
    struct Entry
    {
        QString name;
        QSharedPointer<TpWidget> widget;
    };

    // The one database connection both operations use.
    static const char* const connectionName;
    // A widget's JSON is small; a compressed value announcing more is no widget.
    static constexpr quint32 MaxJsonSize = 16 * 1024 * 1024;

    // Writes the entries (those with a widget) to the file; the old file stays whole on
    // any failure, which `error` describes.
    static bool save(const QString& fileName, const QList<Entry>& entries, QString* error);
    // Reads every widget of the file into `entries`. A row whose JSON is damaged reads as
    // the default widget of its stored type (left out when that type is unknown too); its
    // name goes to `damaged` and `error` then describes it, though the read succeeds.
    // False, with nothing registered or returned and `error` saying why, when the file is
    // no widget library at all.
    static bool read(const QString& fileName, QList<Entry>* entries, QString* error,
                     QStringList* damaged = nullptr);

    // The JSON text of a compressed value; false when it announces more than the bound,
    // does not inflate or is no JSON object.
    static bool inflateJson(const QByteArray& compressed, QByteArray* json);
};
