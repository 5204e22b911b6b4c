#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class TouchpanelConfigListModel;
class TpConfig;

// Undo commands on the project's list of touch-panel configurations. Names need not
// differ, so a configuration keeps the name it is given.

// Appends a configuration; undo takes that very configuration out again.
class AddTpConfigCommand : public QUndoCommand
{
public:
    AddTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config,
                       QUndoCommand* parent = nullptr);
    ~AddTpConfigCommand() override;

    void undo() override;
    void redo() override;

private:
    QPointer<TouchpanelConfigListModel> m_list;
    QSharedPointer<TpConfig> m_config;
};

// Takes a configuration out of the list; undo puts it back where it stood. A
// configuration no longer in the list is left alone.
class RemoveTpConfigCommand : public QUndoCommand
{
public:
    RemoveTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config,
                          QUndoCommand* parent = nullptr);
    ~RemoveTpConfigCommand() override;

    void undo() override;
    void redo() override;

private:
    QPointer<TouchpanelConfigListModel> m_list;
    QSharedPointer<TpConfig> m_config;
    int m_row = -1;
};

// Renames a configuration through its list, so every view of the list shows the new name.
class RenameTpConfigCommand : public QUndoCommand
{
public:
    RenameTpConfigCommand(TouchpanelConfigListModel* list, QSharedPointer<TpConfig> config, const QString& newName,
                          QUndoCommand* parent = nullptr);
    ~RenameTpConfigCommand() override;

    void undo() override;
    void redo() override;

private:
    void apply(const QString& name);

    QPointer<TouchpanelConfigListModel> m_list;
    QSharedPointer<TpConfig> m_config;
    QString m_newName;
    QString m_oldName;
};
