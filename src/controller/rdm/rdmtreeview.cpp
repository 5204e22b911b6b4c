/*
 * Shows the device tree with its own delegates per column, and a centred search hint in place of
 * the rows while the model is empty. The model may be the tree or a filter in front of it; signals
 * of the personality delegate go to the tree behind it. Action editors are kept open on all
 * top-level rows and have to be opened again after each reset or insertion. Column widths come
 * from sizeHintForColumn(), which the header asks for because its sections resize to their
 * contents.
 */
#include "controller/rdm/rdmtreeview.h"

#include "controller/rdm/rdmheaderview.h"
#include "controller/rdm/rdmitemactioncolumndelegate.h"
#include "controller/rdm/rdmitemdelegate.h"
#include "controller/rdm/rdmpersonalitydelegate.h"
#include "controller/rdm/rdmtreemodel.h"
#include "widgets/iconloader.h"
#include "widgets/nvlayoutitem.h"
#include "widgets/nvstyle.h"

#include <QList>
#include <QMap>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

RdmTreeView::RdmTreeView(QWidget* parent)
    : QTreeView(parent)
    , m_itemDelegate(new RdmItemDelegate(this))
    , m_personalityDelegate(new RdmPersonalityDelegate(this))
    , m_actionDelegate(new RdmItemActionColumnDelegate(this))
    , m_hintIcon(IconLoader::getInstance()->getIcon(QStringLiteral("tool_search")))
    , m_hintLayout(new QVBoxLayout)
    , m_firstLine(new NvLayoutItem)
    , m_iconItem(new NvLayoutItem(QSize(24, 24)))
    , m_secondLine(new NvLayoutItem)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    for (int column = NumberColumn; column <= FirmwareVersionColumn; ++column)
        setItemDelegateForColumn(column, m_itemDelegate);
    // Has to come after the loop, which also covers the personality column and would otherwise
    // replace this delegate.
    setItemDelegateForColumn(PersonalityColumn, m_personalityDelegate);
    setItemDelegateForColumn(ActionsColumn, m_actionDelegate);

    auto* header = new RdmHeaderView(Qt::Horizontal, this);
    setHeader(header);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_iconItem->setFixedSize(QSize(24, 24));
    m_hintLayout->setSpacing(10);
    m_hintLayout->setContentsMargins(0, 64, 0, 0);
    m_hintLayout->addItem(m_firstLine);
    m_hintLayout->addItem(m_iconItem);
    m_hintLayout->addItem(m_secondLine);
    m_hintLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_hintLayout->setStretch(0, 0);
    m_hintLayout->setStretch(1, 0);
    m_hintLayout->setStretch(2, 0);
    // The spacer takes all the spare height, which keeps the two lines and the icon together at
    // the top.
    m_hintLayout->setStretch(3, 1);
}

RdmTreeView::~RdmTreeView()
{
    // The layout is never installed on a widget and only computes positions, so nobody else
    // deletes it. Its items go with it.
    delete m_hintLayout;
}

void RdmTreeView::setModel(QAbstractItemModel* newModel)
{
    // The old tree has to be looked up before the base class swaps the model. Without the
    // disconnect, a tree still alive would go on receiving requests.
    if (RdmTreeModel* old = RdmTreeModel::behind(model()))
        disconnect(m_personalityDelegate, nullptr, old, nullptr);
    QTreeView::setModel(newModel);
    if (RdmTreeModel* tree = RdmTreeModel::behind(newModel))
        connect(m_personalityDelegate, &RdmPersonalityDelegate::updatePersonalityList, tree,
                &RdmTreeModel::updatePersonalityList);
}

void RdmTreeView::openActionEditors(int start, int end)
{
    if (!model())
        return;
    // The index has no parent, so only top-level rows get an editor.
    for (int row = start; row <= end; ++row)
        openPersistentEditor(model()->index(row, ActionsColumn));
}

void RdmTreeView::reset()
{
    // The base class closes all editors on a reset, so they are opened again afterwards.
    QTreeView::reset();
    if (model())
        openActionEditors(0, model()->rowCount() - 1);
}

void RdmTreeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    // New sub-device rows are left out; their row numbers would otherwise be taken for top-level
    // ones.
    if (!parent.isValid())
        openActionEditors(start, end);
}

bool RdmTreeView::event(QEvent* event)
{
    return QTreeView::event(event);
}

bool RdmTreeView::viewportEvent(QEvent* event)
{
    return QTreeView::viewportEvent(event);
}

int RdmTreeView::neededWidth(int column) const
{
    // Never narrower than the title's longest word nor than the values shown.
    const auto* titles = qobject_cast<const RdmHeaderView*>(header());
    const int least = titles ? titles->leastSectionWidth(column) : 0;
    return qMax(least, QTreeView::sizeHintForColumn(column));
}

int RdmTreeView::sizeHintForColumn(int column) const
{
    if (column == NumberColumn)
        return 90;
    QMap<int, int> needs;
    // The map is sorted by column, so the last key is the highest visible column number.
    for (int i = 0; i < header()->count(); ++i)
        if (i != NumberColumn && !isColumnHidden(i))
            needs.insert(i, neededWidth(i));
    if (!needs.contains(column))
        return 90;
    // The columns share the room evenly; one that needs more than its share gets what it
    // needs and the others share what is left. The last of those takes what the division
    // leaves. A viewport too narrow for them all scrolls sideways rather than cut a value.
    int room = viewport()->width() - 90;
    QList<int> even = needs.keys();
    // With 600 to share and needs of 300, 100 and 100, the first share is 200. The 300 column is
    // taken out, and the other two get 150 each from the rest. Every widening shrinks the share,
    // so the pass repeats until nobody needs more; it ends because each repeat has removed a
    // column.
    for (bool widened = true; widened && !even.isEmpty();) {
        widened = false;
        const int each = room / even.size();
        for (auto it = even.begin(); it != even.end();) {
            if (needs.value(*it) > each) {
                room -= needs.value(*it);
                it = even.erase(it);
                widened = true;
            } else {
                ++it;
            }
        }
    }
    // Also guards the division below, as the list cannot be empty once it contains this column.
    if (!even.contains(column))
        return needs.value(column);
    const int each = qMax(0, room) / even.size();
    // With 301 left for two columns, the first gets 150 and the last 151, so no gap stays at the
    // right edge.
    if (column == even.last())
        return qMax(needs.value(column), qMax(0, room) - (even.size() - 1) * each);
    return qMax(needs.value(column), each);
}

void RdmTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QPen pen(NvStyle::getInstance()->mainColor(0), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // Drawn before the row, so the row's own content lies on top of the line.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
    QTreeView::drawRow(painter, option, index);
}

void RdmTreeView::setHint(const QString& first, const QString& second)
{
    m_firstText = first;
    m_secondText = second;
    viewport()->update();
}

void RdmTreeView::paintEvent(QPaintEvent* event)
{
    if (model() && model()->rowCount() > 0) {
        QTreeView::paintEvent(event);
        return;
    }
    // An empty first text brings back both default lines, whatever second text was set.
    if (m_firstText.isEmpty()) {
        m_firstText = tr("RDM device list is empty.");
        m_secondText = tr("Click \"Search\" button at the toolbar above to search for devices on DMX line.");
    }
    QPainter painter(viewport());
    const QFontMetrics metrics(viewport()->font());
    const QRect area = viewport()->rect();
    m_firstLine->setSizeHint(metrics.boundingRect(area, Qt::AlignCenter, m_firstText).size());
    m_secondLine->setSizeHint(metrics.boundingRect(area, Qt::AlignCenter, m_secondText).size());
    // The text sizes have just changed, so the cached layout is dropped before the positions are
    // worked out anew.
    m_hintLayout->invalidate();
    m_hintLayout->setGeometry(area);
    painter.setFont(viewport()->font());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(m_firstLine->geometry(), Qt::AlignCenter, m_firstText);
    const QRect iconRect = m_iconItem->geometry();
    // Only the height comes from the layout. In an area 100 wide the centre is 49, so the icon
    // covers 38 to 61 with 38 free on either side.
    const QRect centred(area.center().x() - 11, iconRect.top(), 24, 24);
    painter.drawPixmap(centred, m_hintIcon.pixmap(24, 24));
    painter.drawText(m_secondLine->geometry(), Qt::AlignCenter, m_secondText);
}
