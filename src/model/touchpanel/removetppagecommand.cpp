/*
 * Takes a page out of the configuration and keeps it alive through a shared pointer, so undo can
 * insert the same object again. The configuration is held by plain pointer and must outlive the
 * command.
 */
#include "model/touchpanel/removetppagecommand.h"

#include "model/touchpanel/tpconfig.h"

#include <QCoreApplication>

RemoveTpPageCommand::RemoveTpPageCommand(TpConfig* config, QSharedPointer<TpPage> page, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_config(config)
    , m_page(page)
    , m_index(config->indexOfPage(page))
{
    setText(QCoreApplication::translate("RemoveTpPageCommand", "Remove page"));
}

RemoveTpPageCommand::~RemoveTpPageCommand() = default;

void RemoveTpPageCommand::undo()
{
    m_config->insertPage(m_index, m_page);
}

void RemoveTpPageCommand::redo()
{
    // Read before the removal, as the page has no index afterwards.
    m_index = m_config->indexOfPage(m_page);
    m_config->removePage(m_page);
}
