#pragma once

#include <QObject>

class QUndoStack;

// Creates and hands out the application's one undo history. Neither the holder nor
// the stack is ever deleted by this class; if someone destroys the stack, the holder
// forgets it and getUndoStack() returns null from then on.
class UndoStack : public QObject
{
    Q_OBJECT

public:
    static UndoStack* getInstance();
    static QUndoStack* getUndoStack();

    explicit UndoStack(QObject* parent = nullptr);
    ~UndoStack() override;

private slots:
    void undoStackDestroyed();

private:
    QUndoStack* m_undoStack = nullptr;

    static UndoStack* m_instance;
};
