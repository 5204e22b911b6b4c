/*
 * Derives a row's font and text colour from the model's roles and leaves the drawing to
 * ListRowPainter. rowLook() decides and paint() draws the display text accordingly. Two flags
 * switch off the current and the edited mark; by default only the current one counts. The setters
 * signal real changes but request no repaint.
 */
#include "lists/projectconfigelementdelegate.h"

#include "lists/listrowpainter.h"
#include "model/projectconfigelementlistmodel.h"

ProjectConfigElementDelegate::ProjectConfigElementDelegate()
    : QItemDelegate(nullptr)
{
}

ProjectConfigElementDelegate::RowLook ProjectConfigElementDelegate::rowLook(const QStyleOptionViewItem& option,
                                                                           const QModelIndex& index) const
{
    const bool active = index.data(ProjectConfigElementListModel::IsCurrentRole).toBool();
    const bool edited = index.data(ProjectConfigElementListModel::IsEditedRole).toBool();
    // The weight from the model survives only when both marks are ignored.
    QFont font = ListRowPainter::fontOf(index.data(Qt::FontRole));
    // With both marks in use, the edited mark decides the weight.
    if (!m_ignoreActive)
        font.setWeight(active ? QFont::Bold : QFont::Normal);
    if (!m_ignoreEdited)
        font.setWeight(edited ? QFont::Bold : QFont::Normal);

    // A valid colour from the model beats both marks. Otherwise the active colour goes before the
    // edited one, the reverse of the weight: with both marks in use, an active row that is not
    // edited is green but not bold.
    QColor color = ListRowPainter::colorOf(index.data(Qt::ForegroundRole));
    if (!color.isValid()) {
        if (!m_ignoreActive && active)
            color = activeColor();
        else if (!m_ignoreEdited && edited)
            color = editedColor();
        else
            color = ListRowPainter::plainTextColor(option);
    }
    return {font, color};
}

void ProjectConfigElementDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const RowLook look = rowLook(option, index);
    ListRowPainter::paint(painter, option, index.data(Qt::DisplayRole).toString(), look.font, look.color);
}

QSize ProjectConfigElementDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return ListRowPainter::sizeHint();
}

void ProjectConfigElementDelegate::setIgnoreActive(bool ignoreActive)
{
    if (m_ignoreActive == ignoreActive)
        return;
    m_ignoreActive = ignoreActive;
    emit ignoreActiveChanged(ignoreActive);
}

void ProjectConfigElementDelegate::setIgnoreEdited(bool ignoreEdited)
{
    if (m_ignoreEdited == ignoreEdited)
        return;
    m_ignoreEdited = ignoreEdited;
    emit ignoreEditedChanged(ignoreEdited);
}
