#include "model/touchpanel/addtppagecommand.h"

#include "model/touchpanel/tpconfig.h"

#include <QCoreApplication>

AddTpPageCommand::AddTpPageCommand(TpConfig* config, QSharedPointer<TpPage> page, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_config(config)
    , m_page(page)
{
    setText(QCoreApplication::translate("AddTpPageCommand", "Add page"));
}

AddTpPageCommand::~AddTpPageCommand() = default;

void AddTpPageCommand::undo()
{
    m_index = m_config->indexOfPage(m_page);
    m_config->removePage(m_page);
}

void AddTpPageCommand::redo()
{
    if (m_index == -1)
        m_config->addPage(m_page);
    else
        m_config->insertPage(m_index, m_page);
}
