#include "editing/touchpanelcommands.h"

#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tppagelistmodel.h"

#include <QCoreApplication>

TpWidgetOrderCommand::TpWidgetOrderCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget, int steps,
                                           QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_widget(widget)
{
    setText(QCoreApplication::translate("TpWidgetOrderCommand", "Change widget order"));
    if (m_page) {
        m_from = m_page->widgetIndex(widget);
        m_to = qBound(0, m_from + steps, m_page->rowCount() - 1);
    }
}

void TpWidgetOrderCommand::moveTo(int row)
{
    if (!m_page)
        return;
    int current = m_page->widgetIndex(m_widget);
    while (current >= 0 && current < row) {
        m_page->moveUpWidget(current);
        ++current;
    }
    while (current > row) {
        m_page->moveDownWidget(current);
        --current;
    }
}

void TpWidgetOrderCommand::undo() { moveTo(m_from); }

void TpWidgetOrderCommand::redo() { moveTo(m_to); }

MoveTpPageCommand::MoveTpPageCommand(TpPageListModel* pages, int from, int to, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_pages(pages)
    , m_from(from)
    , m_to(to)
{
    setText(QCoreApplication::translate("MoveTpPageCommand", "Move page"));
}

void MoveTpPageCommand::redo() { m_pages->movePage(m_from, m_to); }

// The page landed at `to` (moving back) or `to - 1` (moving forward).
void MoveTpPageCommand::undo()
{
    if (m_to < m_from)
        m_pages->movePage(m_to, m_from + 1);
    else
        m_pages->movePage(m_to - 1, m_from);
}

SetTpStartPageCommand::SetTpStartPageCommand(TpPageListModel* pages, int index, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_pages(pages)
    , m_oldIndex(pages->startUpPageIndex())
    , m_newIndex(index)
{
    setText(QCoreApplication::translate("SetTpStartPageCommand", "Set start-up page"));
}

void SetTpStartPageCommand::undo() { m_pages->setStartUpPage(m_oldIndex); }

void SetTpStartPageCommand::redo() { m_pages->setStartUpPage(m_newIndex); }

SetTpPagePermissionsCommand::SetTpPagePermissionsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<User>>& users,
                                                         bool isPublic, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_oldUsers(page->users())
    , m_newUsers(users)
    , m_oldPublic(page->isPublic())
    , m_newPublic(isPublic)
{
    setText(QCoreApplication::translate("SetTpPagePermissionsCommand", "Set page permissions"));
}

void SetTpPagePermissionsCommand::undo()
{
    m_page->setUsers(m_oldUsers);
    m_page->setIsPublic(m_oldPublic);
}

void SetTpPagePermissionsCommand::redo()
{
    m_page->setUsers(m_newUsers);
    m_page->setIsPublic(m_newPublic);
}
