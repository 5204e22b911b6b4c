/*
 * Makes adding, removing and renaming a configuration undoable. Each command holds the
 * configuration by shared pointer, so it survives while it is out of the list, and the list by
 * QPointer, which turns null when the list is destroyed. QUndoStack calls redo once on push, so
 * the constructors only prepare data and leave the list unchanged.
 */
#include "model/touchpanel/tpconfigcommands.h"

#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"

#include <QCoreApplication>

AddTpConfigCommand::AddTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config,
                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_list(list)
    , m_config(std::move(config))
{
    setText(QCoreApplication::translate("AddTpConfigCommand", "Add touch-panel configuration"));
}

AddTpConfigCommand::~AddTpConfigCommand() = default;

void AddTpConfigCommand::undo()
{
    if (m_list)
        m_list->removeConfig(m_config);
}

void AddTpConfigCommand::redo()
{
    if (m_list && m_config)
        m_list->addConfig(m_config);
}

RemoveTpConfigCommand::RemoveTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config,
                                             QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_list(list)
    , m_config(std::move(config))
{
    setText(QCoreApplication::translate("RemoveTpConfigCommand", "Remove touch-panel configuration"));
}

RemoveTpConfigCommand::~RemoveTpConfigCommand() = default;

void RemoveTpConfigCommand::undo()
{
    if (m_list && m_row >= 0)
        m_list->insertConfig(m_row, m_config);
}

void RemoveTpConfigCommand::redo()
{
    // Looked up on every redo, since the row may differ from the last time. A result of -1 makes
    // both this redo and the following undo do nothing.
    m_row = m_list && m_config ? m_list->indexOf(m_config) : -1;
    if (m_row >= 0)
        m_list->removeConfigAt(m_row);
}

RenameTpConfigCommand::RenameTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config,
                                             const QString& newName, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_list(list)
    , m_config(std::move(config))
    , m_newName(newName)
    , m_oldName(m_config ? m_config->getName() : QString())
{
    setText(QCoreApplication::translate("RenameTpConfigCommand", "Rename touch-panel configuration"));
}

RenameTpConfigCommand::~RenameTpConfigCommand() = default;

void RenameTpConfigCommand::undo()
{
    apply(m_oldName);
}

void RenameTpConfigCommand::redo()
{
    apply(m_newName);
}

void RenameTpConfigCommand::apply(const QString& name)
{
    if (!m_config)
        return;
    const int row = m_list ? m_list->indexOf(m_config) : -1;
    // A listed configuration is renamed through the model; one outside the list, or whose list is
    // gone, gets the name directly.
    if (row >= 0)
        m_list->setData(m_list->index(row), name, Qt::EditRole);
    else
        m_config->setName(name);
}
