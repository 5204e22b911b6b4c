#pragma once

#include "model/project.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

#include <functional>

// Puts a project's list of one kind in a new order; keeps both orders' elements alive
// while it lives on the undo stack. Does nothing once the project is gone.
template <typename T, typename M>
class ReorderItemsCommand : public QUndoCommand
{
public:
    using List = QList<QSharedPointer<T>>;
    using Getter = std::function<M*(Project*)>;
    using Reorder = std::function<void(M*, List)>;

    ReorderItemsCommand(Project* project, const List& oldOrder, const List& newOrder, Getter getter, Reorder reorder,
                        QUndoCommand* parent = nullptr)
        : QUndoCommand(parent)
        , m_project(project)
        , m_oldOrder(oldOrder)
        , m_newOrder(newOrder)
        , m_getter(std::move(getter))
        , m_reorder(std::move(reorder))
    {
        setText(QCoreApplication::translate("ReorderItemsCommand", "Change order"));
    }
    ~ReorderItemsCommand() override = default;

    void undo() override { apply(m_oldOrder); }
    void redo() override { apply(m_newOrder); }

private:
    void apply(const List& order)
    {
        if (!m_project)
            return;
        if (M* model = m_getter(m_project.data()))
            m_reorder(model, order);
    }

    QPointer<Project> m_project;
    List m_oldOrder;
    List m_newOrder;
    Getter m_getter;
    Reorder m_reorder;
};
