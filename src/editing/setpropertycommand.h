#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <type_traits>

// Changes one property of one element through the element's own setter. The old value
// is read once, at construction; without an element the command does nothing.
//
// P describes the property:
//   using Object = ...; using Value = ...;
//   static Value get(const Object&);
//   static void set(Object&, const Value&);
//   static QString text();   // optional: the name of the undo step, translated
template <typename P>
class SetPropertyCommand : public QUndoCommand
{
    template <typename Q, typename = void>
    struct HasText : std::false_type
    {
    };
    template <typename Q>
    struct HasText<Q, std::void_t<decltype(Q::text())>> : std::true_type
    {
    };

public:
    using Object = typename P::Object;
    using Value = typename P::Value;

    SetPropertyCommand(QSharedPointer<Object> element, Value value, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_element(std::move(element))
        , m_newValue(std::move(value))
    {
        if constexpr (HasText<P>::value)
            setText(P::text());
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

// Pushes the command, or without a stack makes its change and forgets it.
inline void pushOrApply(QUndoStack* stack, QUndoCommand* command)
{
    if (stack) {
        stack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

// A value committed in a field for every element shown there, as one undo step: one
// command per element whose value differs, under one step named after the property.
// Nothing is pushed when every element has the value already, so a field that shows
// a value the model just took back (an undo) does not make a step of it. Without a
// stack the change is made all the same, with no step. True when something changed.
template <typename P>
bool pushPropertyEdit(QUndoStack* stack, const QList<QSharedPointer<typename P::Object>>& elements,
                      const typename P::Value& value)
{
    QList<QSharedPointer<typename P::Object>> changed;
    for (const QSharedPointer<typename P::Object>& element : elements) {
        if (element && !(P::get(*element) == value))
            changed.append(element);
    }
    if (changed.isEmpty())
        return false;
    QUndoCommand* command = nullptr;
    if (changed.size() == 1) {
        command = new SetPropertyCommand<P>(changed.first(), value);
    } else {
        command = new QUndoCommand;
        for (const QSharedPointer<typename P::Object>& element : qAsConst(changed))
            new SetPropertyCommand<P>(element, value, command);
        command->setText(command->child(0)->text());
    }
    pushOrApply(stack, command);
    return true;
}

// The same for one element, of the property's class or one derived from it.
template <typename P, typename T>
bool pushPropertyEdit(QUndoStack* stack, const QSharedPointer<T>& element, const typename P::Value& value)
{
    return pushPropertyEdit<P>(stack, QList<QSharedPointer<typename P::Object>>{element}, value);
}
