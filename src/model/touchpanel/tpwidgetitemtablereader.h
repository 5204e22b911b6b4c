#pragma once

#include <QFont>
#include <QList>
#include <QMetaEnum>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <optional>

class QSqlQuery;
class TouchpanelImageResources;
class TpBrush;
class TpItemMargin;
class TpLabel;
class TpShadow;
class TpSliderValue;
class TpWidget;
class TpWidgetItem;

// Reads the looks of one widget from the item table of project files older than the
// touch-panel JSON form. It only fills the looks the widget already has. A stored number
// that is no value of its enumeration leaves that look as it was and goes to `problems`
// ("clockType 7 unknown, the default kept", with the row), as does a stored value that is
// not what its column holds (text or a fraction for a whole number, a flag other than 0 or
// 1) and a list of brushes or pens that names none.
class TpWidgetItemTableReader
{
public:
    struct Problem
    {
        // The row's rowid, where the query gives it under kReadProblemRowIdColumn.
        std::optional<qint64> rowId;
        QString reason;
    };

    static void read(QSqlQuery& query, TpWidget* widget, TouchpanelImageResources* images,
                     const QList<QFont>& fonts, const QList<TpBrush*>& brushes, QList<Problem>* problems = nullptr);

    // The pen identifiers of a "pens" column, or an empty list when the text is anything
    // but a list of whole numbers separated by "," or ";".
    static QList<qint64> penIds(const QString& text);

private:
    TpWidgetItemTableReader(QSqlQuery& query, const QList<QFont>& fonts);

    void readRow(TpWidgetItem* item, const QList<TpBrush*>& brushes);
    void readPens(TpWidgetItem* item);
    static QSqlDatabase connectionOf(const QSqlQuery& query);

    QVariant value(const char* column) const;
    bool hasColumn(const char* column) const;
    // NULL reads as 0 (older tables leave columns empty); anything else not a whole
    // number, or not 0 or 1 for a flag, is noted.
    int intValue(const char* column) const;
    bool boolValue(const char* column) const;
    double doubleValue(const char* column) const;
    void note(const QString& reason) const;
    QColor colorValue(const char* column) const;
    // The stored number or key name of an enumeration value; 0 for none stored; -1, noted,
    // for anything else.
    int enumValue(const char* column, const QMetaEnum& meta) const;

    void readMargins(TpItemMargin* margins) const;
    void readShadow(TpShadow* shadow) const;
    void readLabel(TpLabel* label) const;
    void readValue(TpSliderValue* value) const;
    void readFont(const char* column, QFont& target, bool* found) const;

    QSqlQuery& m_query;
    const QList<QFont>& m_fonts;
    QSqlRecord m_record;
    QList<Problem>* m_problems = nullptr;
};
