#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

// Changes one property of one element through the element's own setter. The old value
// is read once, at construction; without an element the command does nothing.
//
// P describes the property:
//   using Object = ...; using Value = ...;
//   static Value get(const Object&);
//   static void set(Object&, const Value&);
template <typename P>
class SetPropertyCommand : public QUndoCommand
{
public:
    using Object = typename P::Object;
    using Value = typename P::Value;

    SetPropertyCommand(QSharedPointer<Object> element, Value value, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_element(std::move(element))
        , m_newValue(std::move(value))
    {
        if (m_element)
            m_oldValue = P::get(*m_element);
    }
    ~SetPropertyCommand() override = default;

    void undo() override
    {
        if (m_element)
            P::set(*m_element, m_oldValue);
    }
    void redo() override
    {
        if (m_element)
            P::set(*m_element, m_newValue);
    }

    Value oldValue() const { return m_oldValue; }
    Value newValue() const { return m_newValue; }

protected:
    const QSharedPointer<Object>& element() const { return m_element; }
    // For commands that merge: the value a later redo applies.
    void setNewValue(const Value& value) { m_newValue = value; }

private:
    QSharedPointer<Object> m_element;
    Value m_newValue;
    Value m_oldValue{};
};
