/*
 * Draws two button images in the cell of each top-level row and puts a real RdmItemActionEditor
 * there when the view asks for an editor. A click in that editor is turned into a command, held in
 * m_command while commitData is emitted, and read back in setModelData, which calls the tree
 * model. Nothing is stored in the model by the editor itself; the commit only serves to bring the
 * row's index together with the clicked command.
 */
#include "controller/rdm/rdmitemactioncolumndelegate.h"

#include "controller/rdm/rdmitemactioneditor.h"
#include "controller/rdm/rdmtreemodel.h"
#include "widgets/nvlayoutitem.h"
#include "widgets/nvstyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionButton>

RdmItemActionColumnDelegate::RdmItemActionColumnDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_layout(new QHBoxLayout)
    , m_first(new NvLayoutItem)
    , m_second(new NvLayoutItem)
{
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(8, 5, 11, 5);
    m_layout->addItem(m_first);
    m_layout->addItem(m_second);
}

// The layout has no parent, so it is freed here, and its two items go with it.
RdmItemActionColumnDelegate::~RdmItemActionColumnDelegate()
{
    delete m_layout;
}

QSize RdmItemActionColumnDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(-1, 32);
}

// Without State_Enabled the outline and text use the default pen, and the fill is whatever brush
// the painter already carries.
void RdmItemActionColumnDelegate::drawButton(QPainter* painter, const QStyleOptionButton& option)
{
    painter->save();
    NvStyle* style = NvStyle::getInstance();
    QPen pen;
    if (option.state & QStyle::State_Enabled) {
        pen = QPen(style->grayColor(0), 1);
        painter->setBrush(style->grayColor(2));
    }
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawRoundedRect(option.rect, 8, 8, Qt::AbsoluteSize);
    if (option.state & QStyle::State_Enabled)
        painter->setPen(style->grayColor(4));
    painter->drawText(option.rect, Qt::AlignCenter, option.text);
    painter->restore();
}

void RdmItemActionColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // An index with a valid parent is a row below a device, which has no actions, so it gets the
    // plain cell.
    if (index.parent().isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The shared layout is set anew for each cell, so the item geometries below hold only until
    // the next paint call.
    m_layout->setGeometry(option.rect);
    QStyleOptionButton button;
    button.state = QStyle::State_Enabled;
    button.rect = m_first->geometry();
    button.text = tr("Identify");
    drawButton(painter, button);
    button.rect = m_second->geometry();
    button.text = tr("Edit");
    drawButton(painter, button);
    painter->save();
    QPen pen(NvStyle::getInstance()->grayColor(0), 1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* RdmItemActionColumnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new RdmItemActionEditor(parent);
    connect(editor, &RdmItemActionEditor::identifyClicked, this, &RdmItemActionColumnDelegate::onIdentifyClicked);
    connect(editor, &RdmItemActionEditor::editClicked, this, &RdmItemActionColumnDelegate::onEditClicked);
    return editor;
}

// Must be reached directly from a slot the editor's signal called, since sender() supplies the
// editor to commit. The view answers commitData by calling setModelData within the emit, so
// m_command has to be set before it and cleared after it. A commit for another reason, such as the
// editor losing focus, then finds NoneCommand and changes nothing.
void RdmItemActionColumnDelegate::commitWith(Command command)
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    m_command = command;
    emit commitData(editor);
    m_command = NoneCommand;
}

void RdmItemActionColumnDelegate::onIdentifyClicked()
{
    commitWith(IdentifyCommand);
}

void RdmItemActionColumnDelegate::onEditClicked()
{
    commitWith(EditCommand);
}

void RdmItemActionColumnDelegate::setModelData(QWidget*, QAbstractItemModel* model, const QModelIndex& index) const
{
    QModelIndex source = index;
    // The view can work on a proxy, as in RdmTab, so the index is translated to the tree model's
    // own before that model is called with it.
    RdmTreeModel* tree = RdmTreeModel::behind(model, &source);
    if (!tree)
        return;
    if (m_command == IdentifyCommand)
        tree->toggleIdentify(source);
    else if (m_command == EditCommand)
        tree->editIndex(source);
}
