#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QSharedPointer>

class QAction;
class QMenu;
class TouchpanelTab;
class TpConfig;
class TpPage;

// The root of the page list: adds pages, runs the page menu and reorders pages, each as
// an undo command.
class TpPageListView : public QQuickItem
{
    Q_OBJECT

public:
    enum MenuEntry {
        AddPage,
        RemovePage,
        RenamePage,
        SetBackground,
        CopyBackground,
        PasteBackground,
        SetStartUp,
        SetPermissions
    };
    Q_ENUM(MenuEntry)

    explicit TpPageListView(QQuickItem* parent = nullptr);
    ~TpPageListView() override;

    QMenu* menu() const { return m_menu; }
    QAction* action(MenuEntry entry) const;
    // What the menu entry does for the page at that row.
    void runMenuEntry(MenuEntry entry, int pageIndex);

public slots:
    void addEmptyPage();
    void openMenu(QPointF pos, int pageIndex);
    void movePage(int from, int to);

private:
    TouchpanelTab* tab() const;
    TpConfig* currentConfig() const;
    void removePage(TpConfig* config, const QSharedPointer<TpPage>& page);

    QMenu* m_menu = nullptr;
    QList<QAction*> m_actions;
};
