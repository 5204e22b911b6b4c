/*
 * Writes a project's addressing as a patch table in CSV, HTML or PDF, and its plan as an SVG
 * drawing. The three table writers share tableRows(), which flattens the groups and then the loose
 * fixtures into one row per channel and marks where a group's or a fixture's block begins.
 * planSvg() goes over the elements once for their symbols and, if asked, once more for their
 * address labels. Each writer passes its output through writeWhole(), which puts the file in place
 * after the whole write has succeeded.
 */
#include "addressing/addressingexport.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"

#include <QColor>
#include <QSaveFile>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QXmlStreamWriter>

namespace addressingexport {

// The callback gets a device that is already open and returns false to give the file up. QSaveFile
// collects the output in a temporary file and commit() renames it to the path, so a failed write
// leaves an earlier file there as it was.
bool writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed here: commit() does not see a write that fails only when its buffer goes out.
    if (!write(file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {

// One channel's row of the patch table; the spans are set on a group's or a fixture's
// first row only.
struct Row
{
    // Empty on the rows below the block's first one, and on that one too for fixtures in no group.
    QString group;
    QString device;
    QString type;
    QString address;
    // Zero means that no cell starts on this row: the cell of a row above reaches down over it.
    int groupSpan = 0;
    int deviceSpan = 0;
};

// Addresses are held from 0 and shown from 1: a held 0 gives "1", a held 511 gives "512".
QString addressText(const QSharedPointer<ChannelItem>& channel)
{
    // An unaddressed channel has no address to show.
    return channel && channel->isAddressed() ? QString::number(channel->getAddress() + 1) : QString();
}

// Null elements count as nothing here and get no rows in appendRows(), so this sum is the number
// of rows the block takes up.
int channelCount(const QList<QSharedPointer<ProjectElement>>& elements)
{
    int count = 0;
    for (const QSharedPointer<ProjectElement>& element : elements)
        count += element ? element->getChannelCount() : 0;
    return count;
}

// The rows of the fixtures of one block (a group, or the fixtures in no group).
void appendRows(QList<Row>& rows, const QString& groupName, const QList<QSharedPointer<ProjectElement>>& elements)
{
    // Two fixtures with 3 and 4 channels make 7 rows: the first row gets groupSpan 7 and
    // deviceSpan 3, the fourth gets deviceSpan 4, and the other spans stay 0.
    const int groupSpan = channelCount(elements);
    // A flag rather than the element's index, because the first elements may be null or have no
    // channels and then add no row to carry the group's name.
    bool firstOfBlock = true;
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            Row row;
            if (firstOfBlock) {
                row.group = groupName;
                row.groupSpan = groupSpan;
                firstOfBlock = false;
            }
            if (i == 0) {
                row.device = element->getName();
                row.deviceSpan = element->getChannelCount();
            }
            // A null channel still gets its row, with type and address empty; leaving it out would
            // make the spans longer than the block.
            row.type = channel ? channel->getTypeString() : QString();
            row.address = addressText(channel);
            rows.append(row);
        }
    }
}

// The order matters to writeHtml(), which counts the rows of the groups to find where the loose
// fixtures begin.
QList<Row> tableRows(Project& project)
{
    QList<Row> rows;
    for (int g = 0; g < project.getProjectElementGroupsCount(); ++g) {
        const QSharedPointer<ProjectElementGroup> group = project.getProjectElementGroupAt(g);
        if (group)
            appendRows(rows, group->getName(), group->getProjectElements());
    }
    QList<QSharedPointer<ProjectElement>> loose;
    for (int i = 0; i < project.getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = project.getProjectElementAt(i);
        if (element && !element->isInGroup())
            loose.append(element);
    }
    appendRows(rows, QString(), loose);
    return rows;
}

// A field with a comma, a quote or a line break is put in quotes, and quotes inside it are
// doubled, so that it reads back as one field: 5" spot becomes "5"" spot".
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The headings of the HTML and PDF tables. printPatch() makes its table four columns wide to
// match, and writeCsv() has a heading line of its own, so a new column has to be added there as
// well.
const QStringList kTitles = {QStringLiteral("Group"), QStringLiteral("Device"), QStringLiteral("Channel type"),
                             QStringLiteral("Address")};

} // namespace

// The chosen filter goes first: with a .csv filter the answer is Csv whatever the file is called.
// Pdf is picked by the file name, and for a developer only. None means that nothing matched.
DocumentFormat documentFormat(const QString& chosenFilter, const QString& fileName, bool developer)
{
    if (chosenFilter.contains(QLatin1String(".csv"), Qt::CaseInsensitive))
        return DocumentFormat::Csv;
    if (chosenFilter.contains(QLatin1String(".html"), Qt::CaseInsensitive))
        return DocumentFormat::Html;
    if (fileName.contains(QLatin1String(".pdf")) && developer)
        return DocumentFormat::Pdf;
    return DocumentFormat::None;
}

bool writeCsv(Project& project, const QString& path)
{
    return writeWhole(path, [&project](QIODevice& file) {
        QTextStream out(&file);
        out << "Group, Device, Channel type, Address" << Qt::endl;
        // CSV has no spans, so the names stand on the first row of their block alone: a
        // two-channel fixture Spot in group Pool gives a line starting "Pool,Spot," and then one
        // starting ",,".
        for (const Row& row : tableRows(project)) {
            out << csvField(row.group) << ',' << csvField(row.device) << ',' << csvField(row.type) << ','
                << csvField(row.address) << Qt::endl;
        }
        // The stream has a buffer of its own; without this flush the status would be read before
        // the last text had reached the device.
        out.flush();
        return out.status() == QTextStream::Ok;
    });
}

bool writeHtml(Project& project, const QString& path)
{
    // The rows are built in memory first, by an XML writer that escapes names holding characters
    // such as < or &.
    QString body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(false);
    xml.writeStartElement(QStringLiteral("tr"));
    for (const QString& title : kTitles)
        xml.writeTextElement(QStringLiteral("th"), title);
    xml.writeEndElement();

    const QList<Row> rows = tableRows(project);
    // The fixtures in no group follow the groups; their block's first cell is empty.
    int groupedRows = 0;
    // With groups of 7 and 5 channels this comes to 12: rows 0 to 11 belong to groups and row 12
    // opens the block of loose fixtures.
    for (int g = 0; g < project.getProjectElementGroupsCount(); ++g) {
        if (const QSharedPointer<ProjectElementGroup> group = project.getProjectElementGroupAt(g))
            groupedRows += channelCount(group->getProjectElements());
    }
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows.at(r);
        xml.writeStartElement(QStringLiteral("tr"));
        // A row inside a span writes no cell for this column. The browser lets the cell above
        // cover it, and an extra cell would push the others to the right.
        if (row.groupSpan > 0) {
            xml.writeStartElement(QStringLiteral("td"));
            xml.writeAttribute(QStringLiteral("RowSpan"), QString::number(row.groupSpan));
            xml.writeCharacters(r < groupedRows ? row.group : QString());
            xml.writeEndElement();
        }
        if (row.deviceSpan > 0) {
            xml.writeStartElement(QStringLiteral("td"));
            xml.writeAttribute(QStringLiteral("RowSpan"), QString::number(row.deviceSpan));
            xml.writeCharacters(row.device);
            xml.writeEndElement();
        }
        xml.writeTextElement(QStringLiteral("td"), row.type);
        xml.writeTextElement(QStringLiteral("td"), row.address);
        xml.writeEndElement();
    }

    // The body can be captured by reference because writeWhole() runs the callback before it
    // returns.
    return writeWhole(path, [&body](QIODevice& file) {
        QTextStream out(&file);
        out << "<!DOCTYPE html><html><head><style>table {font-family: arial, sans-serif;border-collapse: "
               "collapse;width: 100%;}td, th {border: 1px solid black;text-align: left;padding: 8px;vertical-align: "
               "text-top;}</style></head><body><table>"
            << Qt::endl;
        out << body << Qt::endl;
        out << "</table></body></html>" << Qt::endl;
        out.flush();
        return out.status() == QTextStream::Ok;
    });
}

namespace {

// The patch table as a PDF page sequence.
void printPatch(Project& project, QPdfWriter& writer)
{
    QTextDocument document;
    // With a page size set, the document breaks itself into pages of that size, so the writer must
    // have its own page size before this is called.
    document.setPageSize(writer.pageLayout().pageSize().rectPoints().size());

    QTextCursor cursor = document.rootFrame()->lastCursorPosition();
    QTextTableFormat format;
    format.setBorderCollapse(true);
    // Header rows are repeated at the top of each page the table runs on to.
    format.setHeaderRowCount(1);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(1, 4, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int c = 0; c < kTitles.size(); ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(kTitles.at(c), bold);
    for (const Row& row : tableRows(project)) {
        table->appendRows(1);
        const int r = table->rows() - 1;
        // Cells are not merged in the PDF: the spans just tell whether a name is due on this row,
        // and the cells below it stay blank.
        const QStringList cells = {row.groupSpan > 0 ? row.group : QString(), row.deviceSpan > 0 ? row.device : QString(),
                                   row.type, row.address};
        for (int c = 0; c < cells.size(); ++c)
            table->cellAt(r, c).lastCursorPosition().insertText(cells.at(c));
    }
    document.print(&writer);
}

} // namespace

bool writePdf(Project& project, const QString& path)
{
    // Printing reports no result, so the callback returns true and success rests on the flush and
    // the commit in writeWhole().
    return writeWhole(path, [&project](QIODevice& file) {
        // The writer finishes the file when it goes, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        printPatch(project, writer);
        return true;
    });
}

// The plan drawing

namespace {

// Six significant digits with a point as the decimal sign whatever the locale: 12.5 stays "12.5".
// Large values turn to exponent form, which SVG also reads.
QString number(double value) { return QString::number(value, 'g', 6); }

// Draws around the origin; the transform in the attributes moves and turns the symbol into place.
// The parts add up by type, so a LightWaterSwitch gets the water lines, the ellipse and the switch
// box. An element without a fixture gives an empty string.
QString symbol(const ProjectElement& element, const QString& attributes)
{
    const Fixture* fixture = element.getFixture();
    if (!fixture)
        return QString();
    // arg() fills the lowest-numbered markers first, so %99 outlasts the coordinates and is then
    // replaced as plain text. Each shape must have all its numbers filled before it comes here.
    const auto shape = [&attributes](QString text) { return text.replace(QLatin1String("%99"), attributes); };
    const QString rect = QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' %99/>\n");
    const QString circle = QStringLiteral("<circle cx='0' cy='0' r='%1' %99/>\n");
    const QString line = QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%4' %99/>\n");
    QString out;
    const Fixture::Type type = fixture->getType();
    if (type == Fixture::Light) {
        switch (fixture->getShape()) {
        case Fixture::Rectangle:
            // The drawing has 200 units to one project unit, and the origin is the middle of the
            // light: a width of 0.3 gives x = -30 and width = 60. For circles, the diameter times
            // 100 is the radius on the same scale.
            out += shape(rect.arg(number(-fixture->getLightWidth() * 100.0), number(-fixture->getLightHeight() * 100.0),
                                  number(fixture->getLightWidth() * 200.0), number(fixture->getLightHeight() * 200.0)));
            break;
        case Fixture::Circle: out += shape(circle.arg(number(fixture->getLightDiameter() * 100.0))); break;
        case Fixture::Ring:
            out += shape(circle.arg(number(fixture->getLightOuterDiameter() * 100.0)));
            out += shape(circle.arg(number(fixture->getLightInnerDiameter() * 100.0)));
            break;
        default: break;
        }
    }
    const bool water = type == Fixture::Water || type == Fixture::LightWater || type == Fixture::LightWaterSwitch ||
                       type == Fixture::WaterSwitch;
    if (water) {
        // SVG's y axis points down, so a height is negative: a water height of 1.5 puts the top
        // bar at y = -300, with a stem from there to the origin.
        const QString top = number(-fixture->getWaterHeight() * 200.0);
        out += shape(QStringLiteral("<line x1='%3' y1='%1' x2='%4' y2='%2' %99/>\n")
                         .arg(top, top, number(-20), number(20)));
        out += shape(QStringLiteral("<line x1='0' y1='0' x2='0' y2='%1' %99/>\n").arg(top));
    }
    if (type == Fixture::Water || type == Fixture::WaterSwitch)
        out += shape(QStringLiteral("<line x1='%1' y1='0' x2='%2' y2='0' %99/>\n").arg(number(-20), number(20)));
    if (type == Fixture::LightWater || type == Fixture::LightWaterSwitch)
        out += shape(QStringLiteral("<ellipse cx='0' cy='0' rx='%1' ry='%2' %99/>\n").arg(number(40), number(20)));
    if (type == Fixture::Switch || type == Fixture::LightWaterSwitch || type == Fixture::WaterSwitch) {
        // The middle of the switch box, which is 20 wide. Alone it sits on the origin. Beside an
        // ellipse reaching to x = 40 it spans 70 to 90, and beside a foot bar reaching to 20 it
        // spans 50 to 70.
        const int s = type == Fixture::Switch ? 0 : (type == Fixture::LightWaterSwitch ? 80 : 60);
        out += shape(rect.arg(number(s - 10), number(-20), number(20), number(40)));
        out += shape(QStringLiteral("<line x1='%1' y1='0' x2='%2' y2='0' %99/>\n").arg(number(s - 10), number(s + 10)));
        out += shape(QStringLiteral("<circle cx='%1' cy='%2' r='%3' %99/>\n").arg(number(s), number(-10), number(6)));
        out += shape(QStringLiteral("<line x1='%1' y1='%3' x2='%2' y2='%4' %99/>\n")
                         .arg(number(s), number(s), number(4), number(16)));
    }
    // A frame of 240 by 100 around a triangle pointing right, with corners at (-30,-36), (-30,36)
    // and (30,0).
    if (type == Fixture::Multimedia) {
        out += shape(rect.arg(number(-120), number(-50), number(240), number(100)));
        out += shape(line.arg(number(-30), number(-36), number(-30), number(36)));
        out += shape(line.arg(number(-30), number(-36), number(30), number(0)));
        out += shape(line.arg(number(-30), number(36), number(30), number(0)));
    }
    return out;
}

} // namespace

QString planSvg(Project& project, bool showAddresses)
{
    const QRectF plan = project.getProjectRect();
    // Starts as the plan and grows to take in elements placed outside it. Positions alone are
    // counted, not the size of the symbols.
    QRectF box = plan;
    for (int i = 0; i < project.getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = project.getProjectElementAt(i);
        if (!element)
            continue;
        const QPointF p = element->getPosition();
        box.setLeft(qMin(box.left(), p.x()));
        box.setTop(qMin(box.top(), p.y()));
        box.setRight(qMax(box.right(), p.x()));
        box.setBottom(qMax(box.bottom(), p.y()));
    }
    // Shifts the box so that a quarter of the plan is left free before it. For a plan from 0 to 8
    // and an element at x = -1, dx is 2 + 1 = 3: the element lands at (-1 + 3) * 200 = 400 and the
    // plan's left edge at 600.
    const double dx = plan.width() / 4 - box.x();
    const double dy = plan.height() / 4 - box.y();
    const auto x = [dx](double value) { return number((value + dx) * 200); };
    const auto y = [dy](double value) { return number((value + dy) * 200); };

    // The same quarter is added on both sides of the box: in that example the width is (2 + 2 + 9)
    // * 200 = 2600.
    QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' version='1.1'>\n")
                      .arg(number((plan.width() / 4 + plan.width() / 4 + box.width()) * 200),
                           number((plan.height() / 4 + plan.height() / 4 + box.height()) * 200));
    // Comes before the symbols because later shapes are painted over earlier ones, and this white
    // fill would hide them.
    svg += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='white' stroke='black'/>\n")
               .arg(number(dx * 200), number(dy * 200), number(plan.width() * 200), number(plan.height() * 200));
    for (int i = 0; i < project.getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = project.getProjectElementAt(i);
        if (!element)
            continue;
        const QPointF p = element->getPosition();
        // The translation stands before the rotation, so a symbol turns about its own origin and
        // not about the corner of the drawing.
        const QString attributes =
            QStringLiteral("fill='transparent' stroke='black' transform='translate(%1,%2) rotate(%3,%4,%5)'")
                .arg(x(p.x()), y(p.y()), number(element->getRotation()), QStringLiteral("0"), QStringLiteral("0"));
        svg += symbol(*element, attributes);
    }
    // A pass of its own after the symbols, so that no symbol is painted over a label. Labels get
    // no rotation and stay level however the element is turned.
    if (showAddresses) {
        for (int i = 0; i < project.getProjectElementsCount(); ++i) {
            const QSharedPointer<ProjectElement> element = project.getProjectElementAt(i);
            if (!element)
                continue;
            const QPointF p = element->getPosition();
            // The label is written as text, so the file stays well-formed whatever it holds.
            svg += QStringLiteral("<text x='%1' y='%2' fill='%3' font-size='40'>%4</text>\n")
                       .arg(x(p.x()), y(p.y()), element->getAddressingColor().name(),
                            element->getAddressingInfo(&project).toHtmlEscaped());
        }
    }
    svg += QStringLiteral("</svg>");
    return svg;
}

bool writeSvg(Project& project, const QString& path, bool showAddresses)
{
    const QByteArray svg = planSvg(project, showAddresses).toUtf8();
    // A short write counts as a failure. The size compared is that of the UTF-8 bytes, which can
    // be more than the characters of the text.
    return writeWhole(path, [&svg](QIODevice& file) { return file.write(svg) == svg.size(); });
}

} // namespace addressingexport
