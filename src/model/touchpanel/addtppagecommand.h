#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class TpConfig;
class TpPage;

// Adds a page to a configuration; undo takes it out again and remembers where it was.
class AddTpPageCommand : public QUndoCommand
{
public:
    AddTpPageCommand(TpConfig* config, QSharedPointer<TpPage> page, QUndoCommand* parent = nullptr);
    ~AddTpPageCommand() override;

    void undo() override;
    void redo() override;

private:
    TpConfig* m_config;
    QSharedPointer<TpPage> m_page;
    int m_index = -1;
};
