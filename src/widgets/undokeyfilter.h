#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Lets the undo and redo keys (Ctrl+Z, Ctrl+Shift+Z and the platform's own) reach the
// window's Undo and Redo from any field inside it. A line edit or spin box takes those
// keys for its own text undo even when it holds nothing the user typed (a value a slider
// or the model set, or one already committed), and the project's edit is then out of
// reach. Only a field whose typed text is not yet committed (Return, leaving the field)
// keeps them, as does the editor of a table cell while it is open. Installed on the
// application; it acts on the widgets of `window` and of its floating docks.
class UndoKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit UndoKeyFilter(QWidget* window);

    enum class Key { None, Undo, Redo };
    static Key undoKeyOf(const QKeyEvent* event);
    // The field holds text typed since it was last committed: the undo keys are its own.
    static bool hasUncommittedText(const QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(const QWidget* widget) const;

    QPointer<QWidget> m_window;
};
