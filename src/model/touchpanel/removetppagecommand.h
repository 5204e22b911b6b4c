#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class TpConfig;
class TpPage;

// Removes a page from a configuration; undo puts it back at its place.
class RemoveTpPageCommand : public QUndoCommand
{
public:
    RemoveTpPageCommand(TpConfig* config, QSharedPointer<TpPage> page, QUndoCommand* parent = nullptr);
    ~RemoveTpPageCommand() override;

    void undo() override;
    void redo() override;

private:
    TpConfig* m_config;
    QSharedPointer<TpPage> m_page;
    int m_index = -1;
};
