#pragma once

#include <QSharedPointer>
#include <QWidget>

class QAction;
class QGridLayout;
class QToolBar;
class TpLibWidget;
class TpWidgetLibraryQuickWidget;

// The content of the touch-panel tab's library dock: the library view over a tool bar
// that adds, edits, duplicates and removes library widgets and writes and reads library
// files. Library changes are not undoable: the library is no part of the project.
class TouchpanelLibraryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TouchpanelLibraryWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Made on first use.
    TpWidgetLibraryQuickWidget* libraryView() const;
    QToolBar* toolBar() const { return m_toolBar; }
    // The selected library widget, null when none is selected or it is gone.
    QSharedPointer<TpLibWidget> selectedWidget() const;

    QAction* addNewWidgetAction() const { return m_addNewWidgetAction; }
    QAction* removeSelectedWidgetAction() const { return m_removeSelectedWidgetAction; }
    QAction* editSelectedWidgetAction() const { return m_editSelectedWidgetAction; }
    QAction* duplicateSelectedWidgetAction() const { return m_duplicateSelectedWidgetAction; }
    QAction* saveLibraryAction() const { return m_saveLibraryAction; }
    QAction* readLibraryAction() const { return m_readLibraryAction; }

public slots:
    void openSaveLibraryDialog();
    void openReadLibraryDialog();
    bool saveLibrary(const QString& fileName);
    bool readLibrary(const QString& fileName, bool editable = true);
    void addNewWidget();
    void removeSelectedWidget();
    void editSelectedWidget();
    void duplicateSelectedWidget();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QAction* makeAction(const QString& text, const QString& icon, const char* property);
    void reportFailure(const QString& title);

    TpWidgetLibraryQuickWidget* m_view = nullptr;
    QGridLayout* m_layout = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_addNewWidgetAction = nullptr;
    QAction* m_removeSelectedWidgetAction = nullptr;
    QAction* m_editSelectedWidgetAction = nullptr;
    QAction* m_duplicateSelectedWidgetAction = nullptr;
    QAction* m_saveItemAction = nullptr;
    QAction* m_addItemAction = nullptr;
    QAction* m_addMultiItemAction = nullptr;
    QAction* m_saveLibraryAction = nullptr;
    QAction* m_readLibraryAction = nullptr;
    QList<QAction*> m_actions;
};
