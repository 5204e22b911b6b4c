/*
 * Runs four SQL checks over one saved file and returns a text line for each row that breaks the
 * universe count, or for a check that fails to run.
 */
#include "support/savedlayout.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QStringList SavedLayout::universesPast(const QString& path, int universes)
{
    QStringList found;
    const QString connection = QStringLiteral("savedlayout");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("cannot open ") + path};
        // Each query selects only offending rows. With 4 universes, a scene of 2048 bytes passes;
        // driver 1 with channel 600 gives universe 3, which is reported only for counts up to 3.
        const QList<QPair<QString, QString>> checks{
            {QStringLiteral("DmxUniverse rows"), QStringLiteral("SELECT COUNT(*) FROM DmxUniverse HAVING COUNT(*) <> %1")},
            {QStringLiteral("scene blob"),
             QStringLiteral("SELECT sceneIndex || ' of ' || length(valuesBlob) || ' bytes' FROM projectScene "
                            "WHERE length(valuesBlob) <> %1 * 512")},
            {QStringLiteral("mask entry"), QStringLiteral("SELECT maskIndex FROM maskEntry WHERE 2 * driver + (channel > 511) >= %1")},
            {QStringLiteral("patch"), QStringLiteral("SELECT elementIndex FROM elementChannel WHERE universe >= %1")},
        };
        for (const auto& check : checks) {
            QSqlQuery query(db);
            if (!query.exec(check.second.arg(universes)))
                found << check.first + QStringLiteral(": ") + query.lastError().text();
            // After a failed exec there is no row to step to, so the next check follows.
            while (query.next())
                found << check.first + QStringLiteral(" ") + query.value(0).toString();
        }
        db.close();
    }
    // The handle and queries must be gone before the connection is removed, hence the inner block.
    QSqlDatabase::removeDatabase(connection);
    return found;
}
