/*
 * Paints a strip of zone tabs with the shown zone's items as a tile grid below it, and turns
 * presses on either into a zone change or a selection change. The selection is kept as positions
 * on the page, so the page's add and remove signals have to renumber it. Painting also produces
 * the layout that the mouse code reads: the tab rectangles and the number of tab rows come from
 * the last paint, and the column count from the last resize. Changes made by a press are announced
 * by signals, while a selection handed in as a list is taken silently.
 */
#include "controller/settings/smartphonepreviewwidget.h"

#include "core/apppaths.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kTabColour(0, 61, 154);
const QColor kTabText(179, 197, 225);
const QColor kTabMark(8, 154, 167);
const QColor kSelectedFace(9, 154, 167);
const QColor kSelectedFrame(5, 94, 103);
const QColor kFrame(30, 30, 30);
constexpr int kIconSize = 23;

QImage loadIcon(const QString& name)
{
    // A missing picture is an empty image, and nothing is drawn for it.
    return QImage(AppPaths::installationDir() + QStringLiteral("/assets/icons/") + name);
}

// Gives the top and bottom colours of a tile's gradient. Scenes, programs and movies share the
// grey default.
QPair<QColor, QColor> faceColours(SmartphoneZoneConfigItem::Type type)
{
    switch (type) {
    case SmartphoneZoneConfigItem::Event:
    case SmartphoneZoneConfigItem::EventValue:
        return {QColor(167, 126, 124), QColor(136, 103, 102)};
    case SmartphoneZoneConfigItem::Status:
        return {QColor(65, 63, 86), QColor(49, 47, 65)};
    default:
        return {QColor(67, 67, 67), QColor(55, 55, 55)};
    }
}

} // namespace

SmartphonePreviewWidget::SmartphonePreviewWidget(QWidget* parent)
    : QWidget(parent)
    , m_editIcon(loadIcon(QStringLiteral("ic_edit.png")))
    , m_masterIcon(loadIcon(QStringLiteral("ic_brightness_full.png")))
    , m_speedIcon(loadIcon(QStringLiteral("ic_speed_white.png")))
    , m_indicatorIcon(loadIcon(QStringLiteral("indicator.png")))
    , m_sliderIcon(loadIcon(QStringLiteral("ic_slider.png")))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Null without a zone, so callers test the result before they use it.
SmartphoneZone* SmartphonePreviewWidget::page() const
{
    return m_zone ? m_zone->smartphoneZone() : nullptr;
}

// The items come in the order they were selected, not in page order: positions 4 then 1 give the
// item at 4 first.
QList<QSharedPointer<SmartphoneZoneConfigItem>> SmartphonePreviewWidget::selectedItems() const
{
    QList<QSharedPointer<SmartphoneZoneConfigItem>> items;
    if (SmartphoneZone* shown = page()) {
        for (int position : m_selection)
            items << shown->getItemAt(position);
    }
    return items;
}

// The old page is disconnected first, even when the same zone is set again. Otherwise its signals
// would be connected twice and one added item would shift the selected positions by two.
void SmartphonePreviewWidget::setZone(QSharedPointer<ProjectZone> zone)
{
    if (SmartphoneZone* old = page())
        disconnect(old, nullptr, this, nullptr);
    const QSharedPointer<ProjectZone> previous = m_zone;
    m_zone = zone;
    if (SmartphoneZone* shown = page()) {
        connect(shown, &SmartphoneZone::itemAdded, this, &SmartphonePreviewWidget::itemAdded);
        connect(shown, &SmartphoneZone::itemRemoved, this, &SmartphonePreviewWidget::itemRemoved);
        connect(shown, &NamedEntity::nameChanged, this, &SmartphonePreviewWidget::smartphoneZoneNameChanged);
    }
    // Setting the zone already shown keeps the selection and emits nothing. For another zone the
    // old positions would point at unrelated items, so they are dropped.
    if (zone.data() != previous.data()) {
        m_selection.clear();
        update();
        if (zone)
            emit ZoneConfigSelected(zone->smartphoneZone());
    }
}

// Replaces the selection without emitting ItemsSelected, unlike setItem. Null items and items that
// are not on the shown page are skipped.
void SmartphonePreviewWidget::setItems(QList<QSharedPointer<SmartphoneZoneConfigItem>> items)
{
    m_selection.clear();
    if (SmartphoneZone* shown = page()) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : items) {
            const int position = item ? shown->getItemIndex(item) : -1;
            if (position >= 0)
                m_selection << position;
        }
    }
    update();
}

// Toggles one item: with positions 0 and 2 selected, the item at 2 leaves just 0, and the item at
// 1 then gives 0 and 1. The signal follows even if the item was not found and the selection stayed
// as it was.
void SmartphonePreviewWidget::setItem(QSharedPointer<SmartphoneZoneConfigItem> item)
{
    SmartphoneZone* shown = page();
    if (!shown)
        return;
    const int position = item ? shown->getItemIndex(item) : -1;
    if (position >= 0) {
        if (m_selection.contains(position))
            m_selection.removeAll(position);
        else
            m_selection << position;
    }
    update();
    emit ItemsSelected(selectedItems());
}

void SmartphonePreviewWidget::smartphoneZoneNameChanged()
{
    update();
}

void SmartphonePreviewWidget::itemAdded(int index)
{
    // Selected positions follow their items.
    for (int& position : m_selection) {
        // An item added at 1 turns the selection 0, 1, 3 into 0, 2, 4.
        if (position >= index)
            ++position;
    }
    update();
}

void SmartphonePreviewWidget::itemRemoved(int index)
{
    // The removed item's position is dropped; the ones below it move up with their items.
    m_selection.removeAll(index);
    // With 0, 1, 3 selected, removing item 1 leaves 0 and 2. The removed position has to go first,
    // or a shifted neighbour could be taken for it.
    for (int& position : m_selection) {
        if (position > index)
            --position;
    }
    update();
}

// A width of 400 gives 3 columns and leaves 40 pixels unused at the right.
void SmartphonePreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At least one column, even below the width of a tile.
    m_columns = qMax(1, width() / TileSize);
    update();
}

void SmartphonePreviewWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QLinearGradient stripes(0, 0, 5, 5);
    stripes.setSpread(QGradient::RepeatSpread);
    stripes.setColorAt(0.2, QColor(33, 33, 33));
    stripes.setColorAt(0.5, QColor(54, 54, 54));
    stripes.setColorAt(0.8, QColor(33, 33, 33));
    painter.fillRect(rect(), stripes);

    // Emptied before the early return, so that without a page no old tab can still be hit by a
    // press.
    m_tabRects.clear();
    SmartphoneZone* shown = page();
    if (!shown)
        return;
    // The tabs come before the tiles because they set the row count that the tiles are offset by.
    paintTabs(painter);
    for (int i = 0; i < shown->getItemsCount(); ++i)
        paintTile(painter, i);
}

void SmartphonePreviewWidget::paintTabs(QPainter& painter)
{
    Project* project = ProjectManager::getInstance()->currentProject();
    const int count = project ? project->getProjectZonesCount() : 0;
    QFont font(QStringLiteral("Arial"), 8);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int x = 0;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(i);
        SmartphoneZone* zonePage = zone ? zone->smartphoneZone() : nullptr;
        if (!zonePage)
            continue;
        // The page's own name wins; the zone's name stands in when it is empty.
        const QString title = zonePage->getName().isEmpty() ? zone->getName() : zonePage->getName();
        // Integer division gives 12 pixels of room on both sides of the title.
        const int tabWidth = metrics.horizontalAdvance(title) + 2 * (TabHeight / 4);
        painter.setPen(kTabColour);
        painter.setBrush(kTabColour);
        // A tab that would pass the right edge starts a new row, and the rest of the old row is
        // filled. With a width of 300 and tabs of 120, the third would end at 360, so 60 pixels
        // are filled and it moves to row 1.
        if (x + tabWidth > width()) {
            painter.drawRect(QRect(x, TabHeight * row, width() - x, TabHeight));
            ++row;
            x = 0;
        }
        const QRect tab(x, TabHeight * row, tabWidth, TabHeight);
        if (i == count - 1)
            painter.drawRect(QRect(tab.right() + 1, tab.y(), width() - tab.right() - 1, TabHeight));
        painter.drawRect(tab);
        painter.setPen(zone == m_zone ? QColor(Qt::white) : kTabText);
        painter.drawText(tab, Qt::AlignCenter, title);
        // The mark covers the lowest 5 pixel rows of the shown zone's tab, since bottom() is the
        // last row inside the rectangle.
        if (zone == m_zone)
            painter.fillRect(QRect(tab.x(), tab.bottom() - 4, tab.width(), 5), kTabMark);
        m_tabRects.insert(zone, tab);
        x += tabWidth;
    }
    // At least 1, so the tiles start below one tab height even when no tab was drawn.
    m_tabRows = row + 1;
}

void SmartphonePreviewWidget::paintTile(QPainter& painter, int position)
{
    const QSharedPointer<SmartphoneZoneConfigItem> item = page()->getItemAt(position);
    if (!item)
        return;
    // Positions run left to right, then down. With 3 columns and one tab row, position 4 lands at
    // x 120 and y 50 + 120 = 170.
    const int x = TileSize * (position % m_columns);
    const int y = TabHeight * m_tabRows + TileSize * (position / m_columns);
    // Built from two corner points, both inside the rectangle, so the face is 116 pixels wide and
    // neighbouring tiles keep a gap.
    const QRect face(QPoint(x + 2, y + 2), QPoint(x + 117, y + 117));
    const QRect frame(QPoint(x + 3, y + 3), QPoint(x + 115, y + 115));
    QColor frameColour = kFrame;
    if (m_selection.contains(position)) {
        painter.fillRect(face, kSelectedFace);
        frameColour = kSelectedFrame;
    } else {
        const QPair<QColor, QColor> colours = faceColours(item->getType());
        QLinearGradient gradient(x, y, x, y + 119);
        gradient.setColorAt(0, colours.first);
        gradient.setColorAt(1, colours.second);
        painter.fillRect(face, gradient);
    }
    painter.setPen(frameColour);
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws an outline one pixel larger than its rectangle, hence the cut at the
    // right and bottom.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, item->getName());

    // Left icons are laid out from the left edge inwards, right ones from the right edge inwards.
    // The pointers refer to the widget's own images, which outlive this call.
    QList<const QImage*> left;
    QList<const QImage*> right;
    switch (item->getType()) {
    case SmartphoneZoneConfigItem::Scene:
        if (item->isMasterAllowed())
            left << &m_masterIcon;
        if (item->getProjectScene() && item->getProjectScene()->isEditable())
            right << &m_editIcon;
        break;
    case SmartphoneZoneConfigItem::Program:
    case SmartphoneZoneConfigItem::Movie:
        if (item->isMasterAllowed())
            left << &m_masterIcon;
        if (item->isAccelAllowed())
            right << &m_speedIcon;
        break;
    case SmartphoneZoneConfigItem::EventValue:
        left << &m_sliderIcon;
        break;
    case SmartphoneZoneConfigItem::Status:
        left << &m_indicatorIcon;
        break;
    default:
        break;
    }
    const auto draw = [&painter](const QImage* icon, int iconX, int iconY) {
        if (icon->isNull())
            return;
        painter.drawImage(QPoint(iconX, iconY),
                          icon->scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    for (int i = 0; i < left.size(); ++i)
        draw(left.at(i), x + 3 + kIconSize * i, y + 3);
    for (int i = 0; i < right.size(); ++i)
        draw(right.at(i), x + 92 - kIconSize * i, y + 3);
}

// Tabs are tested before tiles, against the rectangles of the last paint.
void SmartphonePreviewWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->localPos().toPoint();
    for (auto it = m_tabRects.cbegin(); it != m_tabRects.cend(); ++it) {
        if (!it.value().contains(position))
            continue;
        const QSharedPointer<ProjectZone> zone = it.key();
        // The project learns of the active zone before this widget switches to it.
        if (Project* project = ProjectManager::getInstance()->currentProject())
            project->setActiveConfigElement(zone);
        setZone(zone);
        update();
        return;
    }
    SmartphoneZone* shown = page();
    if (!shown)
        return;
    const int stripHeight = TabHeight * m_tabRows;
    if (position.y() <= stripHeight || position.x() < 0)
        return;
    const int column = position.x() / TileSize;
    // Presses in the unused strip right of the last column select nothing.
    if (column >= m_columns || shown->getItemsCount() == 0)
        return;
    // Reverses the tile layout: with 3 columns and one tab row, a press at 130, 200 is column 1
    // and row 150 / 120 = 1, so position 4.
    setItem(shown->getItemAt(column + m_columns * ((position.y() - stripHeight) / TileSize)));
}
