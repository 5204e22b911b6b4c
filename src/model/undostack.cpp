#include "model/undostack.h"

#include <QUndoStack>

UndoStack* UndoStack::m_instance = nullptr;

UndoStack* UndoStack::getInstance()
{
    if (!m_instance)
        m_instance = new UndoStack(nullptr);
    return m_instance;
}

QUndoStack* UndoStack::getUndoStack()
{
    return getInstance()->m_undoStack;
}

UndoStack::UndoStack(QObject* parent)
    : QObject(parent)
    , m_undoStack(new QUndoStack(nullptr))
{
    connect(m_undoStack, &QObject::destroyed, this, &UndoStack::undoStackDestroyed);
}

// The stack outlives its holder on purpose: commands pushed during shutdown still find it.
UndoStack::~UndoStack() = default;

void UndoStack::undoStackDestroyed()
{
    if (sender() == m_undoStack)
        m_undoStack = nullptr;
}
