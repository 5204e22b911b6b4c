/*
 * Switches a page between its name at construction and a new one. The page must not be null, and
 * the command has to be created while the old name is still set.
 */
#include "model/touchpanel/renametppagecommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

RenameTpPageCommand::RenameTpPageCommand(QSharedPointer<TpPage> page, const QString& newName, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_newName(newName)
    , m_oldName(page->name())
{
    setText(QCoreApplication::translate("RenameTpPageCommand", "Rename page"));
}

RenameTpPageCommand::~RenameTpPageCommand() = default;

void RenameTpPageCommand::undo()
{
    m_page->setName(m_oldName);
}

void RenameTpPageCommand::redo()
{
    m_page->setName(m_newName);
}
