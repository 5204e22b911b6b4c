#include "model/touchpanel/addtpwidgetcommand.h"

#include "model/touchpanel/tppage.h"

#include <QCoreApplication>

AddTpWidgetCommand::AddTpWidgetCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget,
                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_widget(widget)
{
    setText(QCoreApplication::translate("AddTpWidgetCommand", "Add widget"));
}

AddTpWidgetCommand::~AddTpWidgetCommand() = default;

void AddTpWidgetCommand::undo()
{
    if (!m_page || !m_widget)
        return;
    m_row = m_page->widgetIndex(m_widget);
    m_page->removeWidgetAtIndex(m_row);
}

void AddTpWidgetCommand::redo()
{
    if (!m_page || !m_widget)
        return;
    if (m_row < 0)
        m_page->addWidget(m_widget);
    else
        m_page->insertWidget(m_row, m_widget);
}
