#pragma once

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpPageListModel;
class TpWidget;
class User;

// A widget one place later (steps 1, drawn above its neighbour) or earlier (-1) in its
// page's stacking order.
class TpWidgetOrderCommand : public QUndoCommand
{
public:
    TpWidgetOrderCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget, int steps,
                         QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void moveTo(int row);

    QSharedPointer<TpPage> m_page;
    QSharedPointer<TpWidget> m_widget;
    int m_from = -1;
    int m_to = -1;
};

// A page moved within its configuration, before the page at `to` (as the model's movePage).
class MoveTpPageCommand : public QUndoCommand
{
public:
    MoveTpPageCommand(TpPageListModel* pages, int from, int to, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    TpPageListModel* m_pages;
    int m_from;
    int m_to;
};

// The page shown first when the panel starts.
class SetTpStartPageCommand : public QUndoCommand
{
public:
    SetTpStartPageCommand(TpPageListModel* pages, int index, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    TpPageListModel* m_pages;
    int m_oldIndex;
    int m_newIndex;
};

// Which controller users see a page, and whether everybody does.
class SetTpPagePermissionsCommand : public QUndoCommand
{
public:
    SetTpPagePermissionsCommand(QSharedPointer<TpPage> page, const QList<QSharedPointer<User>>& users, bool isPublic,
                                QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpPage> m_page;
    QList<QSharedPointer<User>> m_oldUsers;
    QList<QSharedPointer<User>> m_newUsers;
    bool m_oldPublic;
    bool m_newPublic;
};
