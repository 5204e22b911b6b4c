/*
 * Implements a page as a flat Qt list model whose rows are widgets, together with the selection
 * made on it. Row changes are bracketed by the model's begin and end calls, while geometry changes
 * go through a setter that takes a row number and then emits dataChanged for the roles touched.
 * Aligning and distributing build on those setters: a key function reads an edge or centre, a
 * target is worked out, and a member-function pointer places the widget. The selection is a second
 * list of the same shared widgets in the order they were picked, so its positions are not rows and
 * must be translated with indexOf().
 */
#include "model/touchpanel/tppage.h"

#include "core/userprompts.h"
#include "model/hardware/user.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpshadow.h"

#include <QQmlEngine>

#include <algorithm>

namespace {

// These readers share one signature so that align() and distribute() can take them as plain
// function pointers. The key handed over has to measure the same edge or centre that the
// accompanying placer sets, or the size must be subtracted as in distributeRight().
double tpPageKeyX(const TpWidget& w) { return w.x(); }
double tpPageKeyY(const TpWidget& w) { return w.y(); }
double tpPageKeyRight(const TpWidget& w) { return w.right(); }
double tpPageKeyBottom(const TpWidget& w) { return w.bottom(); }
double tpPageKeyHCenter(const TpWidget& w) { return w.horizontalCenter(); }
double tpPageKeyVCenter(const TpWidget& w) { return w.verticalCenter(); }

// Reported by setters that can change position and size together, so views refresh all four values
// at once.
const QVector<int> tpPageGeometryRoles = { TpPage::WidgetXRole, TpPage::WidgetYRole, TpPage::WidgetWidthRole,
                                           TpPage::WidgetHeightRole };

} // namespace

TpPage::TpPage(QObject* parent)
    : QAbstractListModel(parent)
    , m_name(tr("Unnamed"))
    , m_backgroundColor(QStringLiteral("#9fa9b0"))
{
    // Lifetime stays with C++ code. Without this, the QML engine could take ownership of a
    // parentless page returned from an invokable method and delete it during garbage collection.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TpPage::~TpPage() = default;

int TpPage::rowCount(const QModelIndex& parent) const
{
    // A valid parent would be a widget row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_widgets.size();
}

QVariant TpPage::data(const QModelIndex& index, int role) const
{
    // An index is only a snapshot, so its row is checked again against the current list; it may
    // have been removed since the index was made.
    if (!index.isValid() || !hasRow(index.row()))
        return {};
    const QSharedPointer<TpWidget>& widget = m_widgets.at(index.row());
    if (!widget)
        return {};
    // May be null, in which case the shadow roles answer with an empty QVariant instead of a
    // default colour or offset.
    const TpShadow* shadow = widget->shadow();
    switch (role) {
    // A raw pointer that does not keep the widget alive; the shared pointers in the page's lists
    // do that.
    case WidgetRole: return QVariant::fromValue(widget.data());
    case WidgetWidthRole: return widget->width();
    case WidgetHeightRole: return widget->height();
    case WidgetXRole: return widget->x();
    case WidgetYRole: return widget->y();
    case WidgetTypeRole: return static_cast<int>(widget->widgetType());
    // Worked out on demand by searching the selection list, as the flag is not stored in the
    // widget.
    case WidgetSelectedRole: return m_selection.contains(widget);
    case WidgetOrientationRole: return static_cast<int>(widget->orientation());
    case ShadowEnabledRole: return shadow ? QVariant(shadow->enabled()) : QVariant();
    case ShadowColorRole: return shadow ? QVariant(shadow->color()) : QVariant();
    case ShadowHorizontalOffsetRole: return shadow ? QVariant(shadow->horizontalOffset()) : QVariant();
    case ShadowVerticalOffsetRole: return shadow ? QVariant(shadow->verticalOffset()) : QVariant();
    case ShadowRadiusRole: return shadow ? QVariant(shadow->radius()) : QVariant();
    default: return {};
    }
}

bool TpPage::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Comparing with data() first turns a write of the current value into a no-op that returns
    // false, which also stops two-way bindings from echoing changes back and forth.
    if (!index.isValid() || !hasRow(index.row()) || data(index, role) == value)
        return false;
    const QSharedPointer<TpWidget>& widget = m_widgets.at(index.row());
    switch (role) {
    case WidgetWidthRole: widget->setWidth(value.toInt()); break;
    case WidgetHeightRole: widget->setHeight(value.toInt()); break;
    case WidgetXRole: widget->setX(value.toInt()); break;
    case WidgetYRole: widget->setY(value.toInt()); break;
    default: break;
    }
    emit dataChanged(index, index, { role });
    return true;
}

Qt::ItemFlags TpPage::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> TpPage::roleNames() const
{
    // Delegates refer to these strings as property names, so renaming one breaks the QML that uses
    // it.
    return {
        { WidgetRole, "widgetPtr" },
        { WidgetWidthRole, "widgetWidth" },
        { WidgetHeightRole, "widgetHeight" },
        { WidgetXRole, "widgetX" },
        { WidgetYRole, "widgetY" },
        { WidgetTypeRole, "widgetType" },
        { WidgetSelectedRole, "widgetSelected" },
        { WidgetOrientationRole, "widgetOrientation" },
        { WidgetLeftMarginRole, "widgetLeftMargin" },
        { WidgetRightMarginRole, "widgetRightMargin" },
        { WidgetTopMarginRole, "widgetTopMargin" },
        { WidgetBottomMarginRole, "widgetBottomMargin" },
        { ShadowEnabledRole, "widgetShadowEnabled" },
        { ShadowColorRole, "widgetShadowColor" },
        { ShadowHorizontalOffsetRole, "widgetShadowHorizontalOffset" },
        { ShadowVerticalOffsetRole, "widgetShadowVerticalOffset" },
        { ShadowRadiusRole, "widgetShadowRadius" },
    };
}

void TpPage::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(name);
}

void TpPage::setBackgroundColor(const QColor& color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged(color);
}

void TpPage::setImageUrl(const QUrl& url)
{
    if (m_imageUrl == url)
        return;
    m_imageUrl = url;
    emit imageUrlChanged(url);
}

void TpPage::setImageFillMode(Qt::AspectRatioMode mode)
{
    if (m_imageFillMode == mode)
        return;
    m_imageFillMode = mode;
    emit imageFillModeChanged();
}

// Keeps the picture and its URL in step. m_image is assigned before setImageUrl() runs, so a slot
// on imageUrlChanged already sees the new picture, and by the time imageChanged fires both are
// current. A null picture empties the URL.
void TpPage::setImage(QSharedPointer<TpImageResource> image)
{
    if (m_image == image)
        return;
    m_image = image;
    setImageUrl(image ? image->url() : QUrl());
    emit imageChanged(image);
}

void TpPage::setIsPublic(bool isPublic)
{
    if (m_isPublic == isPublic)
        return;
    m_isPublic = isPublic;
    emit isPublicChanged(isPublic);
}

void TpPage::openImage()
{
    const QString path = UserPrompts::instance()->getOpenFileName(nullptr, QString(), QString(), QString());
    // An empty path means nothing was chosen, and the present background stays.
    if (path.isEmpty())
        return;
    auto image = QSharedPointer<TpImageResource>::create(static_cast<QObject*>(nullptr));
    // A file that cannot be opened leaves the page untouched, since setImage() is reached only
    // after a successful load.
    if (!image->open(path))
        return;
    // Registered, so that the views' image providers and the project writer find it.
    setImage(TouchpanelImageResources::getInstance()->addImageIfNotExists(image));
}

void TpPage::widgetUpdated(int index)
{
    // In Qt an empty role list means that any role may have changed, so views read the whole row
    // again.
    emitRow(index, {});
}

void TpPage::emitRow(int widgetIndex, const QVector<int>& roles)
{
    emit dataChanged(index(widgetIndex), index(widgetIndex), roles);
}

void TpPage::emitAllRows(const QVector<int>& roles)
{
    emit dataChanged(index(0), index(m_widgets.size() - 1), roles);
}

// Appends, which puts the widget above all others on the page.
void TpPage::addWidget(QSharedPointer<TpWidget> widget)
{
    const int row = m_widgets.size();
    beginInsertRows(QModelIndex(), row, row);
    m_widgets.append(widget);
    endInsertRows();
}

// Adds the whole batch under one insert notification, keeping the order of the list: with 4
// widgets present, 3 new ones take rows 4 to 6.
void TpPage::addWidgets(const QList<QSharedPointer<TpWidget>>& widgets)
{
    // An empty batch would announce a range whose last row lies before its first, which
    // beginInsertRows() does not accept.
    if (widgets.isEmpty())
        return;
    const int first = m_widgets.size();
    beginInsertRows(QModelIndex(), first, first + widgets.size() - 1);
    m_widgets.append(widgets);
    endInsertRows();
}

// An index outside the present rows, including -1 and the row count itself, falls back to
// appending. Otherwise the widget takes that row and those from there on move up by one.
void TpPage::insertWidget(int widgetIndex, QSharedPointer<TpWidget> widget)
{
    if (!hasRow(widgetIndex)) {
        addWidget(widget);
        return;
    }
    beginInsertRows(QModelIndex(), widgetIndex, widgetIndex);
    m_widgets.insert(widgetIndex, widget);
    endInsertRows();
}

void TpPage::setWidgets(const QList<QSharedPointer<TpWidget>>& widgets)
{
    beginResetModel();
    m_widgets = widgets;
    // The selection refers to widgets of the old list, so it is emptied within the same reset.
    m_selection.clear();
    endResetModel();
}

void TpPage::dropFromSelection(const QSharedPointer<TpWidget>& widget)
{
    // Signals only if something was really removed, so taking an unselected widget off the page
    // stays silent.
    if (m_selection.removeAll(widget) > 0)
        emit widgetSelectionChanged();
}

void TpPage::removeWidgetAtIndex(int widgetIndex)
{
    if (!hasRow(widgetIndex))
        return;
    beginRemoveRows(QModelIndex(), widgetIndex, widgetIndex);
    // The local copy keeps the widget alive until the selection has been searched, even if the
    // page held the last other reference.
    const QSharedPointer<TpWidget> widget = m_widgets.takeAt(widgetIndex);
    endRemoveRows();
    // A widget that is no longer on the page cannot stay selected.
    dropFromSelection(widget);
}

void TpPage::removeWidget(const QSharedPointer<TpWidget>& widget)
{
    // indexOf() yields -1 for a widget that is not on the page, which removeWidgetAtIndex()
    // ignores.
    removeWidgetAtIndex(m_widgets.indexOf(widget));
}

void TpPage::removeSelectedWidgets()
{
    // Runs from the last row to the first so that a removal shifts only rows already visited.
    // Counting upwards, deleting row 2 would move the old row 3 into its place and skip it.
    for (int row = m_widgets.size() - 1; row >= 0; --row) {
        const QSharedPointer<TpWidget> widget = m_widgets.at(row);
        if (!m_selection.contains(widget))
            continue;
        // Deselected before the row goes, so views reacting to the removal no longer find the
        // widget in the selection. The change itself is signalled once, after the loop.
        m_selection.removeAll(widget);
        beginRemoveRows(QModelIndex(), row, row);
        m_widgets.removeAt(row);
        endRemoveRows();
    }
    emit widgetSelectionChanged();
}

void TpPage::clear()
{
    beginResetModel();
    m_widgets.clear();
    m_selection.clear();
    endResetModel();
}

// Puts copies above the existing widgets, in the order in which the originals were selected. The
// originals stay selected; the copies do not become part of the selection.
void TpPage::duplicateSelectedWidgets()
{
    const QList<QSharedPointer<TpWidget>> sources = m_selection;
    for (const QSharedPointer<TpWidget>& source : sources) {
        if (!source)
            continue;
        QSharedPointer<TpWidget> copy(source->clone(true));
        copy->copyAction(source);
        // Shifted by 10 pixels both ways so the copy does not hide its source: one at (100, 50)
        // gives a copy at (110, 60). This happens before addWidget(), so views see the row at its
        // final place.
        copy->setX(source->x() + 10);
        copy->setY(source->y() + 10);
        addWidget(copy);
    }
}

// The copies belong to the caller and are not added to the page. With actions false, the separate
// copyAction() step is left out.
QList<QSharedPointer<TpWidget>> TpPage::cloneSelectedWidgets(bool actions) const
{
    QList<QSharedPointer<TpWidget>> copies;
    for (const QSharedPointer<TpWidget>& source : m_selection) {
        if (!source)
            continue;
        QSharedPointer<TpWidget> copy(source->clone(true));
        if (actions)
            copy->copyAction(source);
        copies.append(copy);
    }
    return copies;
}

// Rows come in selection order, not ascending. A selected widget that is not on the page is
// skipped, so the result can be shorter than the selection.
QList<int> TpPage::selectedWidgetIndexes() const
{
    QList<int> rows;
    for (const QSharedPointer<TpWidget>& widget : m_selection) {
        const int row = m_widgets.indexOf(widget);
        if (row >= 0)
            rows.append(row);
    }
    return rows;
}

// Entry i belongs to entry i of selectedWidgets(), as does the result of selectedWidgetsSizes().
QList<QPointF> TpPage::selectedWidgetsPositions() const
{
    QList<QPointF> positions;
    for (const QSharedPointer<TpWidget>& widget : m_selection)
        positions.append(widget->position());
    return positions;
}

QList<QSizeF> TpPage::selectedWidgetsSizes() const
{
    QList<QSizeF> sizes;
    for (const QSharedPointer<TpWidget>& widget : m_selection)
        sizes.append(widget->size());
    return sizes;
}

// Serves both clicks and rubber bands. A rectangle of at most 1 by 1 is a click and picks only the
// topmost widget it meets; a larger one picks each widget it touches, even partly. The result
// counts widgets newly added, so clicking an already selected widget without clearing first
// returns 0.
int TpPage::selectWidgetsForRect(QRectF rect, bool deselectCurrentlySelected)
{
    // Raises zero, fractional and negative sizes to 1, because an empty rectangle intersects
    // nothing. A plain click of size 0 by 0 thus becomes 1 by 1 and takes the branch for clicks.
    if (rect.width() < 1)
        rect.setWidth(1);
    if (rect.height() < 1)
        rect.setHeight(1);
    if (deselectCurrentlySelected)
        m_selection.clear();
    int added = 0;
    if (rect.width() == 1 && rect.height() == 1) {
        // Later rows lie on top, so searching backwards finds the visible widget first.
        for (int row = m_widgets.size() - 1; row >= 0; --row) {
            const QSharedPointer<TpWidget>& widget = m_widgets.at(row);
            if (!widget->rect().intersects(rect))
                continue;
            if (!m_selection.contains(widget)) {
                m_selection.append(widget);
                added = 1;
            }
            // Stops at the first hit even if it was selected before; otherwise a repeated click
            // would reach through to the widget underneath.
            break;
        }
    } else {
        for (const QSharedPointer<TpWidget>& widget : qAsConst(m_widgets)) {
            if (!m_selection.contains(widget) && widget->rect().intersects(rect)) {
                m_selection.append(widget);
                ++added;
            }
        }
    }
    // Sent for all rows, since clearing may have deselected widgets anywhere on the page.
    emitAllRows({ WidgetSelectedRole });
    emit widgetSelectionChanged();
    return added;
}

void TpPage::deselectAllWidgets()
{
    m_selection.clear();
    emitAllRows({ WidgetSelectedRole });
    emit widgetSelectionChanged();
}

void TpPage::selectAllWidgets()
{
    // Takes over the stacking order as selection order: the bottom widget counts as first selected
    // and the topmost as last, which decides the reference for a following align call.
    m_selection = m_widgets;
}

// Returns a parentless page that the caller owns, with nothing selected. A shallow copy takes only
// the name, colour, visibility and fill mode; a deep one also shares the picture object and clones
// each widget.
TpPage* TpPage::clone(bool deep) const
{
    auto* copy = new TpPage;
    copy->m_name = m_name;
    copy->m_backgroundColor = m_backgroundColor;
    copy->m_isPublic = m_isPublic;
    copy->m_imageFillMode = m_imageFillMode;
    if (deep) {
        copy->m_image = m_image;
        copy->m_imageUrl = m_imageUrl;
        // Appended without insert notifications, as nothing can be attached to the new page yet.
        for (const QSharedPointer<TpWidget>& widget : m_widgets)
            copy->m_widgets.append(QSharedPointer<TpWidget>(widget->clone(true)));
    }
    return copy;
}

void TpPage::copySelectedWidgetsToClipboard() const
{
    // The clipboard gets clones, so later edits on the page do not alter what will be pasted.
    TouchpanelClipboard::getInstance()->setWidgets(cloneSelectedWidgets(true));
}

void TpPage::pasteWidgetsFromClipboard()
{
    const QList<QSharedPointer<TpWidget>> sources = TouchpanelClipboard::getInstance()->widgets();
    for (const QSharedPointer<TpWidget>& source : sources) {
        if (!source)
            continue;
        // Cloned again on each paste, so the same clipboard content can be pasted repeatedly and
        // each result edited on its own. Unlike duplicating, pasting does not shift the position.
        QSharedPointer<TpWidget> copy(source->clone(true));
        copy->copyAction(source);
        addWidget(copy);
    }
}

QVariantMap TpPage::createMimeData()
{
    QVariantMap data;
    data.insert(QStringLiteral("text/plain"), QStringLiteral("touch-panel page"));
    data.insert(QStringLiteral("QSharedPointer<TpPage>"), QVariant::fromValue(this));
    return data;
}

// Layout ----------------------------------------------------------------------------

void TpPage::setWidgetX(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    // The fraction is cut off, not rounded: 33.9 becomes 33. The other placers that cast behave
    // the same.
    m_widgets.at(widgetIndex)->setX(static_cast<int>(pos));
    emitRow(widgetIndex, { WidgetXRole });
}

void TpPage::setWidgetY(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setY(static_cast<int>(pos));
    emitRow(widgetIndex, { WidgetYRole });
}

void TpPage::setWidgetRightPos(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setRightPosition(static_cast<int>(pos));
    // Reports only x, unlike setRight(), which reports position and size.
    emitRow(widgetIndex, { WidgetXRole });
}

void TpPage::setWidgetHorizontalCenter(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setHorizontalCenter(static_cast<int>(pos));
    emitRow(widgetIndex, { WidgetXRole });
}

void TpPage::setWidgetBottomPos(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setBottomPosition(static_cast<int>(pos));
    emitRow(widgetIndex, { WidgetYRole });
}

void TpPage::setWidgetVerticalCenter(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setVerticalCenter(static_cast<int>(pos));
    emitRow(widgetIndex, { WidgetYRole });
}

void TpPage::setLeft(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    // The value is handed on as a double, without the cast used in setWidgetX().
    m_widgets.at(widgetIndex)->setLeft(pos);
    emitRow(widgetIndex, tpPageGeometryRoles);
}

void TpPage::setRight(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setRight(pos);
    emitRow(widgetIndex, tpPageGeometryRoles);
}

void TpPage::setTop(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setTop(pos);
    emitRow(widgetIndex, tpPageGeometryRoles);
}

void TpPage::setBottom(int widgetIndex, double pos)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setBottom(pos);
    emitRow(widgetIndex, tpPageGeometryRoles);
}

void TpPage::setWidgetWidth(int widgetIndex, int width)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setWidth(width);
    emitRow(widgetIndex, { WidgetWidthRole });
}

void TpPage::setWidgetHeight(int widgetIndex, int height)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setHeight(height);
    emitRow(widgetIndex, { WidgetHeightRole });
}

void TpPage::setWidgetRect(int widgetIndex, QRectF rect)
{
    if (!hasRow(widgetIndex))
        return;
    m_widgets.at(widgetIndex)->setRect(rect);
    emitRow(widgetIndex, tpPageGeometryRoles);
}

int TpPage::widgetX(int widgetIndex) const
{
    // A missing row gives 0, the same answer as for a widget at the page's left edge.
    return hasRow(widgetIndex) ? m_widgets.at(widgetIndex)->x() : 0;
}

int TpPage::widgetY(int widgetIndex) const
{
    return hasRow(widgetIndex) ? m_widgets.at(widgetIndex)->y() : 0;
}

// Starts a group drag by noting how far each other selected widget lies from the dragged one. With
// the anchor at (100, 50) and another at (140, 30) the offset is (40, -20); dragging the anchor to
// (200, 100) then puts the other at (240, 80). Offsets of an earlier call stay until
// clearRelativePositions(), so clear them between drags.
void TpPage::setRelativePositions(int widgetIndex)
{
    if (!hasRow(widgetIndex))
        return;
    const QSharedPointer<TpWidget> anchor = m_widgets.at(widgetIndex);
    for (const QSharedPointer<TpWidget>& widget : qAsConst(m_selection)) {
        const int row = m_widgets.indexOf(widget);
        // The anchor needs no offset because the group setters place it directly.
        if (row < 0 || widget == anchor)
            continue;
        // Keyed by row, so the offsets hold only while no row is inserted, removed or moved.
        m_relativePositions.insert(row, widget->position() - anchor->position());
    }
}

void TpPage::clearRelativePositions()
{
    m_relativePositions.clear();
}

void TpPage::setWidgetXGroup(int widgetIndex, double pos)
{
    setWidgetX(widgetIndex, pos);
    // Each setWidgetX() emits dataChanged during this loop; a connected slot must not alter the
    // offsets, or the iterator becomes invalid.
    for (auto it = m_relativePositions.cbegin(); it != m_relativePositions.cend(); ++it)
        setWidgetX(it.key(), it.value().x() + pos);
}

void TpPage::setWidgetYGroup(int widgetIndex, double pos)
{
    setWidgetY(widgetIndex, pos);
    for (auto it = m_relativePositions.cbegin(); it != m_relativePositions.cend(); ++it)
        setWidgetY(it.key(), it.value().y() + pos);
}

void TpPage::setWidgetPosGroup(int widgetIndex, QPointF pos)
{
    setWidgetX(widgetIndex, pos.x());
    setWidgetY(widgetIndex, pos.y());
    for (auto it = m_relativePositions.cbegin(); it != m_relativePositions.cend(); ++it) {
        setWidgetX(it.key(), it.value().x() + pos.x());
        setWidgetY(it.key(), it.value().y() + pos.y());
    }
}

void TpPage::moveSelected(int dx, int dy)
{
    for (const QSharedPointer<TpWidget>& widget : qAsConst(m_selection)) {
        widget->setX(widget->x() + dx);
        widget->setY(widget->y() + dy);
    }
    // Only one role is reported, so a call must move along one axis, as the four callers below do.
    emitAllRows({ dx != 0 ? WidgetXRole : WidgetYRole });
}

void TpPage::moveLeftSelectedWidgets() { moveSelected(-1, 0); }
void TpPage::moveRightSelectedWidgets() { moveSelected(1, 0); }
void TpPage::moveUpSelectedWidgets() { moveSelected(0, -1); }
void TpPage::moveDownSelectedWidgets() { moveSelected(0, 1); }

// Raises the widget by one step in the stacking order, which means towards a higher row. The
// topmost one cannot go further.
void TpPage::moveUpWidget(int widgetIndex)
{
    if (m_widgets.size() < 2 || widgetIndex < 0 || widgetIndex >= m_widgets.size() - 1)
        return;
    // Qt wants the row before which the moved one lands, counted before the move, whereas
    // QList::move() takes the final index. Moving row 0 above row 1 is therefore destination 2
    // here and index 1 below.
    beginMoveRows(QModelIndex(), widgetIndex, widgetIndex, QModelIndex(), widgetIndex + 2);
    m_widgets.move(widgetIndex, widgetIndex + 1);
    endMoveRows();
}

void TpPage::moveDownWidget(int widgetIndex)
{
    if (m_widgets.size() < 2 || widgetIndex <= 0 || widgetIndex >= m_widgets.size())
        return;
    // Towards lower rows both ways of counting agree, so no extra step is added.
    beginMoveRows(QModelIndex(), widgetIndex, widgetIndex, QModelIndex(), widgetIndex - 1);
    m_widgets.move(widgetIndex, widgetIndex - 1);
    endMoveRows();
}

// Works out one target for the whole selection, then lets the placer put each widget there. The
// target is fixed before anything moves, so the order of placing does not matter.
void TpPage::align(Key key, double pageValue, Placer placer, AlignType type)
{
    if (m_selection.isEmpty())
        return;
    double target = 0;
    switch (type) {
    case AlignToLastSelected:
    case AlignToFirstSelected: {
        // A lone widget would be aligned to itself; only AlignToPage makes sense for a single one.
        if (m_selection.size() < 2)
            return;
        const QSharedPointer<TpWidget>& reference =
            type == AlignToLastSelected ? m_selection.last() : m_selection.first();
        target = key(*reference);
        break;
    }
    case AlignToPage:
        target = pageValue;
        break;
    case AlignToSelectionCenter: {
        if (m_selection.size() < 2)
            return;
        // Takes the middle between the smallest and largest key, not the centre of the bounding
        // box. Left edges at 100, 120 and 300 give 100 + 200 * 0.5 = 200.
        double low = key(*m_selection.first());
        double high = low;
        for (const QSharedPointer<TpWidget>& widget : qAsConst(m_selection)) {
            low = qMin(low, key(*widget));
            high = qMax(high, key(*widget));
        }
        target = low + (high - low) * 0.5;
        break;
    }
    }
    // Iterates over a copy because the placers emit signals, and a slot may change the selection
    // meanwhile.
    const QList<QSharedPointer<TpWidget>> selection = m_selection;
    for (const QSharedPointer<TpWidget>& widget : selection)
        (this->*placer)(m_widgets.indexOf(widget), target);
}

void TpPage::alignLeft(AlignType type) { align(tpPageKeyX, 0, &TpPage::setWidgetX, type); }
void TpPage::alignHorizontalCenter(AlignType type)
{
    align(tpPageKeyHCenter, PageWidth / 2, &TpPage::setWidgetHorizontalCenter, type);
}
void TpPage::alignRight(AlignType type) { align(tpPageKeyRight, PageWidth, &TpPage::setWidgetRightPos, type); }
void TpPage::alignTop(AlignType type) { align(tpPageKeyY, 0, &TpPage::setWidgetY, type); }
void TpPage::alignVerticalCenter(AlignType type)
{
    align(tpPageKeyVCenter, PageHeight / 2, &TpPage::setWidgetVerticalCenter, type);
}
void TpPage::alignBottom(AlignType type) { align(tpPageKeyBottom, PageHeight, &TpPage::setWidgetBottomPos, type); }

// Spreads the chosen edge or centre evenly between the two outermost widgets, which stay put. Left
// edges at 0, 50 and 400 give a step of 200, so the middle one moves to 200. Fewer than three
// widgets leave nothing to place in between.
void TpPage::distribute(Key key, Placer placer, bool subtractSize, bool horizontal)
{
    const int n = m_selection.size();
    if (n < 3)
        return;
    // Sorted by position on a copy, as the selection order must survive for later align calls.
    QList<QSharedPointer<TpWidget>> sorted = m_selection;
    std::sort(sorted.begin(), sorted.end(),
              [key](const QSharedPointer<TpWidget>& a, const QSharedPointer<TpWidget>& b) { return key(*a) < key(*b); });
    const double first = key(*sorted.first());
    const double last = key(*sorted.last());
    if (first == last)
        return;
    const double step = (last - first) / (n - 1);
    for (int i = 1; i < n - 1; ++i) {
        const TpWidget& widget = *sorted.at(i);
        double value = i * step + first;
        // Turns a right or bottom edge into the x or y the placer expects. With right edges at
        // 100, 250 and 500 the middle one should end at 300; if it is 80 wide, its x becomes 220.
        if (subtractSize)
            value -= horizontal ? widget.width() : widget.height();
        (this->*placer)(m_widgets.indexOf(sorted.at(i)), value);
    }
}

void TpPage::distributeLeft() { distribute(tpPageKeyX, &TpPage::setWidgetX, false, true); }
void TpPage::distributeHorizontalCenter()
{
    distribute(tpPageKeyHCenter, &TpPage::setWidgetHorizontalCenter, false, true);
}
void TpPage::distributeRight() { distribute(tpPageKeyRight, &TpPage::setWidgetX, true, true); }
void TpPage::distributeTop() { distribute(tpPageKeyY, &TpPage::setWidgetY, false, false); }
void TpPage::distributeVertivalCenter()
{
    distribute(tpPageKeyVCenter, &TpPage::setWidgetVerticalCenter, false, false);
}
void TpPage::distributeBottom() { distribute(tpPageKeyBottom, &TpPage::setWidgetY, true, false); }

// Evens out the gaps between neighbours instead of their edges. If the selection spans 500 pixels
// and its three widgets are 100 wide each, 200 remain for two gaps of 100. When the widgets need
// more room than the span offers, the gap turns negative and they overlap evenly.
void TpPage::distributeSpace(bool horizontal)
{
    const int n = m_selection.size();
    if (n < 3)
        return;
    const Key key = horizontal ? tpPageKeyX : tpPageKeyY;
    QList<QSharedPointer<TpWidget>> sorted = m_selection;
    std::sort(sorted.begin(), sorted.end(),
              [key](const QSharedPointer<TpWidget>& a, const QSharedPointer<TpWidget>& b) { return key(*a) < key(*b); });
    const QRect box = widgetBoundingBox(m_selection);
    int total = horizontal ? box.width() : box.height();
    for (const QSharedPointer<TpWidget>& widget : qAsConst(sorted))
        total -= horizontal ? widget->width() : widget->height();
    // Whole pixels only, so a remainder is dropped: 201 pixels over two gaps still give 100.
    const int gap = total / (n - 1);
    int previous = horizontal ? sorted.first()->right() : sorted.first()->bottom();
    for (int i = 1; i < n; ++i) {
        const QSharedPointer<TpWidget>& widget = sorted.at(i);
        const int row = m_widgets.indexOf(widget);
        if (horizontal)
            setWidgetX(row, qRound(double(previous + gap)));
        else
            setWidgetY(row, qRound(double(previous + gap)));
        // Read after the move, because the next widget is placed against the new edge.
        previous = horizontal ? widget->right() : widget->bottom();
    }
}

void TpPage::distributeHSpace() { distributeSpace(true); }
void TpPage::distributeVSpace() { distributeSpace(false); }

// Null entries are skipped. Uniting with a null rectangle returns the other one, so the first
// widget sets the box and the origin is not drawn in; an empty list gives a null rectangle.
QRect TpPage::widgetBoundingBox(const QList<QSharedPointer<TpWidget>>& widgets)
{
    QRect box;
    for (const QSharedPointer<TpWidget>& widget : widgets) {
        if (widget)
            box |= widget->rect().toRect();
    }
    return box;
}

QRect TpPage::selectedWidgetsBoundingBox() const
{
    return widgetBoundingBox(m_selection);
}

#include "moc_tppage.cpp"
