/*
 * Keeps the page and both names, so undo and redo each just set one of them.
 */
#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class TpPage;

// Renames a page.
class RenameTpPageCommand : public QUndoCommand
{
public:
    RenameTpPageCommand(QSharedPointer<TpPage> page, const QString& newName, QUndoCommand* parent = nullptr);
    ~RenameTpPageCommand() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<TpPage> m_page;
    QString m_newName;
    // Taken from the page by the constructor, not passed in.
    QString m_oldName;
};
