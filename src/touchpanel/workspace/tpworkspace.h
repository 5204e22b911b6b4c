#pragma once

#include "model/touchpanel/tppage.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QSharedPointer>

#include <functional>

class QMenu;
class TpConfig;
class TpConfigFilterProxyModel;
class TpWidget;

// The controller of the touch-panel page editor, the root item of the workspace view:
// grid settings, the edit/preview mode, the virtual page on which widgets wait while the
// pointer places them, library drops, and the page edits as undo commands.
class TpWorkspace : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(TpConfigFilterProxyModel* configProxy READ configProxy WRITE setConfigProxy NOTIFY configProxyChanged)
    Q_PROPERTY(QQuickItem* gridTargetItem READ gridTargetItem WRITE setGridTargetItem NOTIFY gridTargetItemChanged)
    Q_PROPERTY(TpPage* virtualPage READ virtualPage WRITE setVirtualPage NOTIFY virtualPageChanged)
    Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY showGridChanged)
    Q_PROPERTY(bool snapToGrid READ snapToGrid WRITE setSnapToGrid NOTIFY snapToGridChanged)
    Q_PROPERTY(int horizontalGridSpacing READ horizontalGridSpacing WRITE setHorizotnalGridSpacing NOTIFY horizotnalGridSpacingChanged)
    Q_PROPERTY(int verticalGridSpacing READ verticalGridSpacing WRITE setVerticalGridSpacing NOTIFY verticalGridSpacingChanged)
    Q_PROPERTY(Qt::PenStyle gridLineStyle READ gridLineStyle WRITE setGridLineStyle NOTIFY gridLineStyleChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    Q_PROPERTY(WorkspaceMode mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    enum WorkspaceMode { EditMode = 0, PreviewMode = 1 };
    Q_ENUM(WorkspaceMode)

    static const QString widgetMimeFormat;

    explicit TpWorkspace(QQuickItem* parent = nullptr);

    TpConfigFilterProxyModel* configProxy() const { return m_configProxy; }
    QQuickItem* gridTargetItem() const { return m_gridTargetItem; }
    TpPage* virtualPage() const { return m_virtualPage; }
    bool showGrid() const { return m_showGrid; }
    bool snapToGrid() const { return m_snapToGrid; }
    int horizontalGridSpacing() const { return m_horizontalGridSpacing; }
    int verticalGridSpacing() const { return m_verticalGridSpacing; }
    Qt::PenStyle gridLineStyle() const { return m_gridLineStyle; }
    QColor gridColor() const { return m_gridColor; }
    WorkspaceMode mode() const { return m_mode; }

    Q_INVOKABLE TpConfig* currentConfig() const;
    Q_INVOKABLE TpPage* currentPage() const;
    QSharedPointer<TpPage> currentPageSharedPtr() const;

    // Runs an operation that moves the page's selected widgets and records it as one
    // move command on the application's undo stack.
    static void moveSelectionWithUndo(const QSharedPointer<TpPage>& page, const std::function<void(TpPage*)>& operation);

    // The context menu for a page point; the caller runs and deletes it.
    QMenu* createContextMenu(QPointF localPos, QSharedPointer<TpPage> page);

    // Places a library widget at a page point (a drop): the pointer is read only from our
    // own drag data.
    bool dropLibraryWidget(const QMimeData* data, QPointF pagePoint);

public slots:
    void setConfigProxy(TpConfigFilterProxyModel* configProxy);
    void setGridTargetItem(QQuickItem* gridTargetItem);
    void setVirtualPage(TpPage* virtualPage);
    void setShowGrid(bool showGrid);
    void setSnapToGrid(bool snapToGrid);
    void setHorizotnalGridSpacing(int spacing);
    void setVerticalGridSpacing(int spacing);
    void setGridLineStyle(Qt::PenStyle gridLineStyle);
    void setGridColor(QColor gridColor);
    void setMode(WorkspaceMode mode);

    void copySelectedWidgets();
    void pasteFromClipboard();
    void interactivePasteFromClipboard();
    void interactiveAddWidget(QSharedPointer<TpWidget> widget);
    void interactiveDuplicateWidgets();
    void moveWidgetsFromVirtualPage();
    // Drops the widgets being placed; nothing reaches the page.
    void cancelPlacing();
    void removeSelectedWidgetsCmd(QSharedPointer<TpPage> page);
    void moveUpSelectedWidgetsCmd(QSharedPointer<TpPage> page);
    void moveDownSelectedWidgetsCmd(QSharedPointer<TpPage> page);
    void moveLeftSelectedWidgetsCmd(QSharedPointer<TpPage> page);
    void moveRightSelectedWidgetsCmd(QSharedPointer<TpPage> page);
    void editWidget();
    void addNewWidget(QPointF position, QSharedPointer<TpPage> page);
    void openContextMenu(QPointF globalPos, QPointF localPos, QSharedPointer<TpPage> page);

signals:
    void configProxyChanged();
    void gridTargetItemChanged();
    void virtualPageChanged(TpPage* virtualPage);
    void showGridChanged(bool showGrid);
    void snapToGridChanged(bool snapToGrid);
    void horizotnalGridSpacingChanged(int spacing);
    void verticalGridSpacingChanged(int spacing);
    void gridLineStyleChanged(Qt::PenStyle gridLineStyle);
    void gridColorChanged(QColor gridColor);
    void modeChanged(WorkspaceMode mode);

    void dropped();
    void removeSelectedWidgets();
    void duplicateSelectedWidgets();
    void moveUpSelectedWidgets();
    void moveDownSelectedWidgets();
    void moveLeftSelectedWidgets();
    void moveRightSelectedWidgets();

    // The widget dialogs answer these: adding at a page point, editing the widget
    // selected last.

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void startPlacing(const QString& state);
    void moveSelectedCmd(const QSharedPointer<TpPage>& page, void (TpPage::*move)());

    TpPage* m_virtualPage = nullptr;
    bool m_showGrid = false;
    bool m_snapToGrid = false;
    int m_horizontalGridSpacing = 20;
    int m_verticalGridSpacing = 20;
    Qt::PenStyle m_gridLineStyle = Qt::SolidLine;
    QColor m_gridColor = Qt::black;
    WorkspaceMode m_mode = EditMode;
    TpConfigFilterProxyModel* m_configProxy = nullptr;
    QQuickItem* m_gridTargetItem = nullptr;
};
