#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include <utility>

class QFont;
class TpBrush;
class TpImageResource;
class TpWidgetItem;

// One row of the look table that project files and widget library files both write: the
// columns in table order, each NULL until a look sets it. Images are named by their
// 1-based position in the file's image list, fonts by their position in its font list.
class TpWidgetItemRow
{
public:
    // The project file also writes the look's own shadow, the label's text alignment and
    // the timer display's fills; the widget library leaves those columns NULL.
    enum Flavour { ProjectFile, WidgetLibrary };

    using Value = std::pair<const char*, QVariant>;

    // The tables that project files and widget library files share.
    static constexpr const char* ImageTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_Image (image_id INTEGER, data BLOB, url TEXT);";
    static constexpr const char* BrushTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_Brush (id INTEGER, color TEXT DEFAULT '#ffffff', brushType INTEGER DEFAULT 0, "
        "imageId INTEGER DEFAULT -1);";
    static constexpr const char* PenTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_Pen (id INTEGER, color TEXT DEFAULT '#ffffff', penType INTEGER DEFAULT 0, "
        "width INTEGER DEFAULT 0);";
    static constexpr const char* ItemTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_WidgetItem (item_id INTEGER, widget_id INTEGER, itemIndex INTEGER, "
        "item_type INTEGER, fillColor TEXT DEFAULT '#ffffff', fillType INTEGER DEFAULT 0, backgroundImage INTEGER DEFAULT 0, "
        "foregroundColor TEXT DEFAULT '#ffffff', foregroundType INTEGER DEFAULT 0, foregroundImage INTEGER DEFAULT 0, "
        "borderColor TEXT DEFAULT '#ffffff', borderWidth INTEGER DEFAULT 0, borderType INTEGER DEFAULT 0, "
        "radius INTEGER DEFAULT 0, radiusUnits INTEGER DEFAULT 0, radius2 INTEGER DEFAULT 0, "
        "radiusUnits2 INTEGER DEFAULT 0, topMargin INTEGER DEFAULT 0, bottomMargin INTEGER DEFAULT 0, "
        "leftMargin INTEGER DEFAULT 0, rightMargin INTEGER DEFAULT 0, marginsTheSame BOOL DEFAULT 0, "
        "topMarginUnits INTEGER DEFAULT 0, bottomMarginUnits INTEGER DEFAULT 0, leftMarginUnits INTEGER DEFAULT 0, "
        "rightMarginUnits INTEGER DEFAULT 0, geometryType INTEGER DEFAULT 0, labelText TEXT DEFAULT '', "
        "labelColor TEXT DEFAULT '#ffffff', labelAlignment INTEGER DEFAULT 0, labelTextAlignment INTEGER DEFAULT 1, "
        "labelMargins INTEGER DEFAULT 0, labelMarginsUnits INTEGER DEFAULT 0, labelFont INTEGER DEFAULT 0, "
        "labelEnabled BOOL DEFAULT TRUE, labelHorizontalOffset INTEGER DEFAULT 0, labelVerticalOffset INTEGER DEFAULT 0, "
        "showValue BOOL DEFAULT 0, minValue REAL DEFAULT 0, maxValue REAL DEFAULT 0, minControlValue REAL DEFAULT 0, "
        "maxControlValue REAL DEFAULT 255, valueUnits INTEGER DEFAULT 0, valueFont INTEGER DEFAULT 0, "
        "valueColor TEXT DEFAULT '#ffffff', valueAlignment INTEGER DEFAULT 0, valueMode INTEGER DEFAULT 0, "
        "valueHorizontalOffset INTEGER DEFAULT 0, valueVerticalOffset INTEGER DEFAULT 0, valuePrecision INTEGER DEFAULT 0, "
        "trailingZeros BOOL DEFAULT FALSE, opacity REAL DEFAULT 1.0, sliderThickness INTEGER DEFAULT 0, "
        "handleWidth INTEGER DEFAULT 0, handleHeight INTEGER DEFAULT 0, handleWidthUnits INTEGER DEFAULT 0, "
        "handleHeightUnits INTEGER DEFAULT 0, shadowEnabled BOOL DEFAULT 0, shadowColor TEXT DEFAULT '#ffffff', "
        "shadowHorizontalOffset INTEGER DEFAULT 0, shadowVerticalOffset INTEGER DEFAULT 0, shadowRadius INTEGER DEFAULT 0, "
        "startAngle INTEGER DEFAULT 0, spanAngle INTEGER DEFAULT 0, roundedCorners BOOL DEFAULT 0, "
        "indicatorType INTEGER DEFAULT 0, clock INTEGER DEFAULT 0, clockType INTEGER DEFAULT 0, "
        "calendar INTEGER DEFAULT 0, timeFormat TEXT DEFAULT 'hh:mm:ss', backgroundMargins INTEGER DEFAULT 0, "
        "brushes TEXT, pens TEXT, padding INTEGER DEFAULT 0);";
    static constexpr const char* FontTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_Font (id INTEGER, family TEXT, size INTEGER, bold BOOL, italic BOOL, "
        "strikeOut BOOL, overline BOOL, underline BOOL);";
    static constexpr const char* FontDataTableSchema =
        "CREATE TABLE IF NOT EXISTS Tp_FontData (id INTEGER, family TEXT, `data` BLOB);";

    TpWidgetItemRow();

    void set(const char* column, const QVariant& value);
    const QVector<Value>& values() const { return m_values; }

    // The columns that the look's type carries (fill, border, radius, margins, label,
    // value text, type specific settings).
    void setItemColumns(TpWidgetItem* item, const QList<QSharedPointer<TpImageResource>>& images,
                        const QList<QFont*>& fonts, Flavour flavour);

    // 1-based position of the brush's picture in the list, 0 for none.
    static int imageId(const QList<QSharedPointer<TpImageResource>>& images, const TpBrush* brush);
    static int imagePosition(const QList<QSharedPointer<TpImageResource>>& images,
                             const QSharedPointer<TpImageResource>& image);

    // The columns of a font's row in the font table.
    static QVector<Value> fontColumns(int id, const QFont& font);

    // The font files of the fonts in use: one face per family, boldness and slant, matched
    // against the known files, sorted by family and then by bytes; empty files dropped.
    static QList<QPair<QString, QByteArray>> fontFiles(const QList<QFont*>& fonts,
                                                       const QList<QByteArray>& knownFiles);

private:
    QVector<Value> m_values;
};
