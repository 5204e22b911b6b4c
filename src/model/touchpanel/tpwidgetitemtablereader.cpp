/*
 * Runs the prepared query for one widget and writes its rows into the looks their itemIndex names.
 * read() drives a short-lived reader; readRow() applies the parts shared by all types and, only
 * when the stored type matches the look, those of that type. Columns are looked up by name, so
 * tables lacking some of them can still be read. The value helpers read the query's current row,
 * so they may be called only while it stands on one, and they fall back to a default where a value
 * does not fit.
 */
#include "model/touchpanel/tpwidgetitemtablereader.h"

#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/geometryenums.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "model/readproblem.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cmath>

TpWidgetItemTableReader::TpWidgetItemTableReader(QSqlQuery& query, const QList<QFont>& fonts)
    : m_query(query)
    , m_fonts(fonts)
{
}

void TpWidgetItemTableReader::read(QSqlQuery& query, TpWidget* widget, TouchpanelImageResources*,
                                   const QList<QFont>& fonts, const QList<TpBrush*>& brushes, QList<Problem>* problems)
{
    if (!widget || !query.exec())
        return;
    const QList<TpWidgetItem*> items = widget->widgetItems();
    TpWidgetItemTableReader reader(query, fonts);
    // The record is taken once, after exec(), and serves only for finding columns by name; the
    // values come from the query itself, row by row.
    reader.m_record = query.record();
    reader.m_problems = problems;
    while (query.next()) {
        const int position = reader.intValue("itemIndex");
        // Positions count from 0 in widgetItems(): with three looks, 2 is the last and 3 is noted
        // and skipped. Later rows are still read, and a second row for the same look writes over
        // the first.
        if (position < 0 || position >= items.size() || !items.at(position)) {
            reader.note(QStringLiteral("itemIndex %1 names no look of the widget, the row is left out").arg(position));
            continue;
        }
        reader.readRow(items.at(position), brushes);
    }
}

QList<qint64> TpWidgetItemTableReader::penIds(const QString& text)
{
    QList<qint64> ids;
    // Lists are written joined by ";" and read as SQL lists joined by ",": either is a list.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,;]")))) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        // One bad entry refuses the whole list: "3;5" gives 3 and 5, while "3;x" and "3;" give
        // nothing, as the empty part after the last separator is no number either.
        if (!ok)
            return {};
        ids.append(id);
    }
    return ids;
}

bool TpWidgetItemTableReader::hasColumn(const char* column) const
{
    return m_record.indexOf(QLatin1String(column)) >= 0;
}

QVariant TpWidgetItemTableReader::value(const char* column) const
{
    // An absent column gives an invalid QVariant, which also counts as null, so callers treat a
    // missing column and a stored NULL alike unless they ask hasColumn() first.
    const int index = m_record.indexOf(QLatin1String(column));
    return index < 0 ? QVariant() : m_query.value(index);
}

void TpWidgetItemTableReader::note(const QString& reason) const
{
    // Without a list the notes go nowhere, but the fallback values are used all the same.
    if (!m_problems)
        return;
    const QVariant rowId = value(kReadProblemRowIdColumn);
    m_problems->append({rowId.isNull() ? std::nullopt : std::optional<qint64>(rowId.toLongLong()), reason});
}

int TpWidgetItemTableReader::intValue(const char* column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0;
    bool ok = false;
    const qlonglong number = v.toLongLong(&ok);
    if (!ok || v.toDouble() != double(number) || number < INT_MIN || number > INT_MAX) {
        note(QStringLiteral("%1 \"%2\" is no whole number, read as 0").arg(QLatin1String(column), v.toString()));
        return 0;
    }
    return int(number);
}

bool TpWidgetItemTableReader::boolValue(const char* column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return false;
    bool ok = false;
    const double number = v.toDouble(&ok);
    // The value goes through double so that 0.5 is not taken for a flag. Both 1 and the text "1"
    // count as set, while the text "true" is noted and read as not set.
    if (!ok || (number != 0.0 && number != 1.0)) {
        note(QStringLiteral("%1 \"%2\" is no flag, read as not set").arg(QLatin1String(column), v.toString()));
        return false;
    }
    return number != 0.0;
}

double TpWidgetItemTableReader::doubleValue(const char* column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double number = v.toDouble(&ok);
    // Texts such as "nan" and "inf" convert successfully, so finiteness is checked apart from ok.
    if (!ok || !std::isfinite(number)) {
        note(QStringLiteral("%1 \"%2\" is no number, read as 0").arg(QLatin1String(column), v.toString()));
        return 0.0;
    }
    return number;
}

QColor TpWidgetItemTableReader::colorValue(const char* column) const
{
    const QVariant v = value(column);
    if (v.userType() == QMetaType::QColor)
        return v.value<QColor>();
    const QString text = v.toString();
    return QColor::isValidColor(text) ? QColor(text) : QColor();
}

int TpWidgetItemTableReader::enumValue(const char* column, const QMetaEnum& meta) const
{
    const QVariant v = value(column);
    // Older tables without the column, or without a value in it, read the first value.
    if (v.isNull())
        return 0;
    bool ok = false;
    // A number counts only if the enumeration has a key for it; otherwise the text is tried as a
    // key name. For item_type, 3 and "SliderHandle" both give 3, while 99 fails both ways and
    // gives -1. Callers test for a negative result, so an enumeration read this way must have no
    // negative values.
    int number = v.toInt(&ok);
    if (ok && !meta.valueToKey(number))
        ok = false;
    if (!ok)
        number = meta.keyToValue(v.toString().toLatin1().constData(), &ok);
    if (ok)
        return number;
    note(QStringLiteral("%1 \"%2\" unknown, the default kept").arg(QLatin1String(column), v.toString()));
    return -1;
}

void TpWidgetItemTableReader::readRow(TpWidgetItem* item, const QList<TpBrush*>& brushes)
{
    const int typeValue = enumValue("item_type", QMetaEnum::fromType<TpWidgetItem::ItemType>());
    // Opacity, fills and borders are applied through the base class, so they are taken whatever
    // type the row states.
    item->setOpacity(doubleValue("opacity"));

    const QString brushText = value("brushes").toString();
    if (!brushText.isEmpty()) {
        const QList<TpBrush*> own = item->brushes();
        const QStringList parts = brushText.split(QLatin1Char(';'));
        // Each entry is a position in the shared brush list: "2;0" copies brush 2 into the first
        // fill and brush 0 into the second. A bad entry costs only its own fill, and what lies
        // beyond the shorter list is passed over. Assigning through the pointers keeps the look's
        // own brush objects.
        for (int i = 0; i < parts.size() && i < own.size(); ++i) {
            bool ok = false;
            const int position = parts.at(i).toInt(&ok);
            if (ok && position >= 0 && position < brushes.size() && own.at(i) && brushes.at(position))
                *own.at(i) = *brushes.at(position);
            else
                note(QStringLiteral("brush \"%1\" names no brush, the default kept").arg(parts.at(i)));
        }
    }
    readPens(item);

    // The static_casts below rely on this check. A row typed 3 for a Rectangle look stops here
    // with only the shared parts set, and an unknown type, -1, matches no look.
    if (typeValue != item->itemType())
        return;
    const auto type = static_cast<TpWidgetItem::ItemType>(typeValue);
    switch (type) {
    // A clock is read as a rectangle first, which needs TpClockItem to derive from
    // TpItemRectangle; its own time format and clock type follow.
    case TpWidgetItem::Rectangle:
    case TpWidgetItem::ClockBackground: {
        auto* rectangle = static_cast<TpItemRectangle*>(item);
        rectangle->setRadius(intValue("radius"));
        rectangle->setRadiusUnits(intValue("radiusUnits"));
        readMargins(rectangle->margins());
        readLabel(rectangle->label());
        const int geometry = enumValue("geometryType", QMetaEnum::fromType<GeometryEnums::GeometryType>());
        if (geometry >= 0)
            rectangle->setGeometryType(static_cast<GeometryEnums::GeometryType>(geometry));
        readShadow(rectangle->shadow());
        if (type == TpWidgetItem::ClockBackground) {
            auto* clock = static_cast<TpClockItem*>(item);
            clock->setTimeFormat(value("timeFormat").toString());
            const int clockType = enumValue("clockType", QMetaEnum::fromType<TpClockItem::ClockType>());
            if (clockType >= 0)
                clock->setClockType(static_cast<TpClockItem::ClockType>(clockType));
        }
        break;
    }
    case TpWidgetItem::SliderBackground: {
        auto* track = static_cast<TpSliderBackgroundItem*>(item);
        track->setRadius(intValue("radius"));
        track->setThickness(intValue("sliderThickness"));
        readLabel(track->textLabel());
        readValue(track->valueLabel());
        readMargins(track->margins());
        readShadow(track->shadow());
        track->setPadding(intValue("padding"));
        break;
    }
    case TpWidgetItem::SliderHandle: {
        auto* handle = static_cast<TpSliderHandleItem*>(item);
        handle->setWidth(intValue("handleWidth"));
        handle->setHeight(intValue("handleHeight"));
        handle->setRadius(intValue("radius"));
        readLabel(handle->label());
        readShadow(handle->shadow());
        break;
    }
    case TpWidgetItem::IndicatorBackground: {
        auto* indicator = static_cast<TpIndicatorItem*>(item);
        indicator->setRadius(intValue("radius"));
        indicator->setRadiusUnits(intValue("radiusUnits"));
        readMargins(indicator->margins());
        indicator->setBackgroundMargins(intValue("backgroundMargins"));
        readLabel(indicator->label());
        const int indicatorType = enumValue("indicatorType", QMetaEnum::fromType<TpIndicatorItem::IndicatorType>());
        if (indicatorType >= 0)
            indicator->setIndicatorType(static_cast<TpIndicatorItem::IndicatorType>(indicatorType));
        // Angles may carry fractions, 44.6 becoming 45. They are held within a million either way
        // before qRound(), because converting a value outside the range of int would be undefined.
        indicator->setStartAngle(qRound(qBound(-1e6, doubleValue("startAngle"), 1e6)));
        indicator->setSpanAngle(qRound(qBound(-1e6, doubleValue("spanAngle"), 1e6)));
        indicator->setThickness(intValue("sliderThickness"));
        indicator->setRoundedCorners(boolValue("roundedCorners"));
        readValue(indicator->valueText());
        readShadow(indicator->shadow());
        indicator->setPadding(intValue("padding"));
        break;
    }
    default:
        break;
    }
}

void TpWidgetItemTableReader::readPens(TpWidgetItem* item)
{
    const QString text = value("pens").toString();
    if (text.isEmpty())
        return;
    // The identifiers come from the file: each is bound as a number, never pasted into
    // the statement, and a list that is not all numbers is refused.
    const QList<qint64> ids = penIds(text);
    if (ids.isEmpty()) {
        note(QStringLiteral("pens \"%1\" is no list of pens, the defaults kept").arg(text));
        return;
    }
    QStringList marks;
    for (int i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    // A second query is needed because m_query is still stepping through the item rows, and
    // executing another statement on it would lose that position. It has to use the same
    // connection so that both read the same database.
    QSqlQuery pens(connectionOf(m_query));
    if (!pens.prepare(QStringLiteral("SELECT color, penType, width FROM Tp_Pen WHERE id IN (%1)")
                          .arg(marks.join(QLatin1Char(',')))))
        return;
    for (qint64 id : ids)
        pens.addBindValue(id);
    if (!pens.exec())
        return;
    const QList<TpPen*> own = item->pens();
    // Reading stops when either the look's pens or the rows run out; pens left over keep their
    // values.
    for (int i = 0; i < own.size() && pens.next(); ++i) {
        if (!own.at(i))
            continue;
        const QString color = pens.value(0).toString();
        own.at(i)->setColor(QColor::isValidColor(color) ? QColor(color) : QColor());
        own.at(i)->setPenType(pens.value(1).toInt());
        own.at(i)->setWidth(pens.value(2).toInt());
    }
}

QSqlDatabase TpWidgetItemTableReader::connectionOf(const QSqlQuery& query)
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // A query exposes its driver but not its connection, so the connection is found by
        // comparing driver pointers. Passing false keeps the search from opening connections that
        // are closed.
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.driver() == query.driver())
            return database;
    }
    return QSqlDatabase();
}

void TpWidgetItemTableReader::readMargins(TpItemMargin* margins) const
{
    if (!margins)
        return;
    // A column that is absent or NULL sets its margin to 0 and does not keep the look's earlier
    // value, unlike an unknown enumeration value or a font position out of range.
    margins->setTopMargin(intValue("topMargin"));
    margins->setBottomMargin(intValue("bottomMargin"));
    margins->setLeftMargin(intValue("leftMargin"));
    margins->setRightMargin(intValue("rightMargin"));
    margins->setTopMarginUnits(intValue("topMarginUnits"));
    margins->setBottomMarginUnits(intValue("bottomMarginUnits"));
    margins->setLeftMarginUnits(intValue("leftMarginUnits"));
    margins->setRightMarginUnits(intValue("rightMarginUnits"));
    margins->setTheSame(boolValue("marginsTheSame"));
}

void TpWidgetItemTableReader::readShadow(TpShadow* shadow) const
{
    if (!shadow)
        return;
    shadow->setEnabled(boolValue("shadowEnabled"));
    shadow->setColor(colorValue("shadowColor"));
    shadow->setHorizontalOffset(intValue("shadowHorizontalOffset"));
    shadow->setVerticalOffset(intValue("shadowVerticalOffset"));
    shadow->setRadius(intValue("shadowRadius"));
}

void TpWidgetItemTableReader::readFont(const char* column, QFont& target, bool* found) const
{
    // The column holds a position in the font list. Outside the list target stays untouched, and
    // the callers then leave the font they would have set as it is.
    const int position = intValue(column);
    *found = position >= 0 && position < m_fonts.size();
    if (*found)
        target = m_fonts.at(position);
}

void TpWidgetItemTableReader::readLabel(TpLabel* label) const
{
    if (!label)
        return;
    label->setText(value("labelText").toString());
    label->setColor(colorValue("labelColor"));
    label->setAlignment(Qt::Alignment(intValue("labelAlignment")));
    label->setTextAlignment(Qt::Alignment(intValue("labelTextAlignment")));
    // Tables without this column show the label, whereas a NULL in an existing column reads as not
    // enabled.
    label->setEnabled(hasColumn("labelEnabled") ? boolValue("labelEnabled") : true);
    label->setHorizontalOffset(intValue("labelHorizontalOffset"));
    label->setVerticalOffset(intValue("labelVerticalOffset"));
    QFont font;
    bool found = false;
    readFont("labelFont", font, &found);
    if (found)
        label->setFont(font);
}

void TpWidgetItemTableReader::readValue(TpSliderValue* target) const
{
    if (!target)
        return;
    QFont font;
    bool found = false;
    readFont("valueFont", font, &found);
    if (found)
        target->setFont(font);
    target->setEnabled(boolValue("showValue"));
    target->setMinValue(doubleValue("minValue"));
    target->setMaxValue(doubleValue("maxValue"));
    target->setControlMin(intValue("minControlValue"));
    // hasColumn() tells an absent column, which gives 255, from an empty one, which gives 0.
    target->setControlMax(hasColumn("maxControlValue") ? intValue("maxControlValue") : 255);
    target->setTextUnits(value("valueUnits").toString());
    target->setColor(colorValue("valueColor"));
    target->setAlignment(Qt::Alignment(intValue("valueAlignment")));
    const int mode = enumValue("valueMode", QMetaEnum::fromType<TpSliderValue::ValueMode>());
    // An unknown mode, -1, is never cast and leaves the target's mode as it was.
    if (mode >= 0)
        target->setMode(static_cast<TpSliderValue::ValueMode>(mode));
    target->setHorizontalOffset(intValue("valueHorizontalOffset"));
    target->setVerticalOffset(intValue("valueVerticalOffset"));
    target->setPrecision(hasColumn("valuePrecision") ? intValue("valuePrecision") : 0);
    target->setTrailingZeros(hasColumn("trailingZeros") ? boolValue("trailingZeros") : false);
}
