/*
 * Declares the page model that views show and the workspace edits. Two lists of shared widgets
 * form its core: one defines the rows, the other the selection, and a widget may outlive its row
 * when someone else holds it. Most editing calls name a widget by row, and widgetIndex() or
 * selectedWidgetIndexes() lead from a widget to that number. Rows change with each insertion,
 * removal or restacking, so they should be looked up afresh and not stored.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>

class TpImageResource;
class User;

// One page of a touch-panel configuration, 1280 by 800 pixels: its own settings and the
// list of its widgets in stacking order (a later row lies above an earlier one), with the
// workspace's selection.
class TpPage : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(Qt::AspectRatioMode imageFillMode READ imageFillMode WRITE setImageFillMode NOTIFY imageFillModeChanged)
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool isPublic READ isPublic WRITE setIsPublic NOTIFY isPublicChanged)

public:
    // Page alignment takes its targets from these: right edges go to 1280, bottom edges to 800,
    // and centres to 640 and 400.
    static constexpr int PageWidth = 1280;
    static constexpr int PageHeight = 800;

    // Numbered consecutively from Qt::UserRole + 1, so inserting an entry shifts those after it. A
    // new role also needs a name in roleNames() before QML can use it.
    enum Roles {
        WidgetRole = Qt::UserRole + 1,
        WidgetWidthRole,
        WidgetHeightRole,
        WidgetXRole,
        WidgetYRole,
        WidgetTypeRole,
        WidgetSelectedRole,
        WidgetOrientationRole,
        WidgetLeftMarginRole,
        WidgetRightMarginRole,
        WidgetTopMarginRole,
        WidgetBottomMarginRole,
        ShadowEnabledRole,
        ShadowColorRole,
        ShadowHorizontalOffsetRole,
        ShadowVerticalOffsetRole,
        ShadowRadiusRole
    };
    // Lets QML and the meta-object system use the values by name.
    Q_ENUM(Roles)

    enum AlignType {
        // The reference is the last entry of the selection list; it keeps its place and the others
        // move to it.
        AlignToLastSelected = 0,
        AlignToFirstSelected = 1,
        // The only mode that works with a single selected widget.
        AlignToPage = 2,
        AlignToSelectionCenter = 3
    };
    Q_ENUM(AlignType)

    explicit TpPage(QObject* parent = nullptr);
    ~TpPage() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Returns a reference into the page, valid only while the page lives; getName() hands out a
    // copy.
    const QString& name() const { return m_name; }
    QString getName() const { return m_name; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QUrl imageUrl() const { return m_imageUrl; }
    Qt::AspectRatioMode imageFillMode() const { return m_imageFillMode; }
    QSharedPointer<TpImageResource> image() const { return m_image; }
    bool isPublic() const { return m_isPublic; }

    QList<QSharedPointer<User>> users() const { return m_users; }
    // Stores the list without any signal, so dependants have to be told separately.
    void setUsers(const QList<QSharedPointer<User>>& users) { m_users = users; }

    // Asks for a picture file and makes it the background; the picture is registered with
    // the application's picture registry.
    Q_INVOKABLE void openImage();

    // For callers that changed a widget directly: makes views read all roles of its row again.
    void widgetUpdated(int index);

    // Rows.
    QList<QSharedPointer<TpWidget>> widgets() const { return m_widgets; }
    // Does no range check, so the index must be an existing row.
    QSharedPointer<TpWidget> widgetAt(int index) const { return m_widgets.at(index); }
    // Gives -1 for a widget that is not on the page.
    int widgetIndex(const QSharedPointer<TpWidget>& widget) const { return m_widgets.indexOf(widget); }
    void addWidget(QSharedPointer<TpWidget> widget);
    void addWidgets(const QList<QSharedPointer<TpWidget>>& widgets);
    // An index that is not an existing row appends the widget on top.
    void insertWidget(int widgetIndex, QSharedPointer<TpWidget> widget);
    void setWidgets(const QList<QSharedPointer<TpWidget>>& widgets);
    void removeWidgetAtIndex(int widgetIndex);
    void removeWidget(const QSharedPointer<TpWidget>& widget);
    void removeSelectedWidgets();
    void clear();
    void duplicateSelectedWidgets();
    QList<QSharedPointer<TpWidget>> cloneSelectedWidgets(bool actions = true) const;

    // Selection.
    QList<QSharedPointer<TpWidget>> selectedWidgets() const { return m_selection; }
    int selectedWidgetCount() const { return m_selection.size(); }
    QList<int> selectedWidgetIndexes() const;
    QList<QPointF> selectedWidgetsPositions() const;
    QList<QSizeF> selectedWidgetsSizes() const;

    // The caller owns the returned page. Pass false for a page with the same settings but without
    // picture and widgets.
    TpPage* clone(bool deep = true) const;
    void copySelectedWidgetsToClipboard() const;
    void pasteWidgetsFromClipboard();
    QVariantMap createMimeData();

    // Static, so it also measures widgets that are on no page, such as clipboard content.
    static QRect widgetBoundingBox(const QList<QSharedPointer<TpWidget>>& widgets);

public slots:
    void setName(const QString& name);
    void setBackgroundColor(const QColor& color);
    void setImageUrl(const QUrl& url);
    void setImageFillMode(Qt::AspectRatioMode mode);
    void setImage(QSharedPointer<TpImageResource> image);
    void setIsPublic(bool isPublic);

    // Returns how many widgets this call added to the selection, not how many are selected.
    int selectWidgetsForRect(QRectF rect, bool deselectCurrentlySelected);
    void deselectAllWidgets();
    void selectAllWidgets();

    // Placing one widget by row; -1 does nothing.
    void setWidgetX(int widgetIndex, double pos);
    void setWidgetY(int widgetIndex, double pos);
    void setWidgetRightPos(int widgetIndex, double pos);
    void setWidgetHorizontalCenter(int widgetIndex, double pos);
    void setWidgetBottomPos(int widgetIndex, double pos);
    void setWidgetVerticalCenter(int widgetIndex, double pos);
    void setLeft(int widgetIndex, double pos);
    void setRight(int widgetIndex, double pos);
    void setTop(int widgetIndex, double pos);
    void setBottom(int widgetIndex, double pos);
    void setWidgetWidth(int widgetIndex, int width);
    void setWidgetHeight(int widgetIndex, int height);
    void setWidgetRect(int widgetIndex, QRectF rect);
    int widgetX(int widgetIndex) const;
    int widgetY(int widgetIndex) const;

    // Group moves while one selected widget is dragged.
    void setRelativePositions(int widgetIndex);
    // Call at the end of a drag; offsets left behind would pull the old group along in the next
    // group move.
    void clearRelativePositions();
    void setWidgetXGroup(int widgetIndex, double pos);
    void setWidgetYGroup(int widgetIndex, double pos);
    void setWidgetPosGroup(int widgetIndex, QPointF pos);

    void moveLeftSelectedWidgets();
    void moveRightSelectedWidgets();
    void moveUpSelectedWidgets();
    void moveDownSelectedWidgets();

    // Up and down refer to the stacking order, not to the position on the page;
    // moveUpSelectedWidgets() is the one that shifts by a pixel.
    void moveUpWidget(int widgetIndex);
    void moveDownWidget(int widgetIndex);

    void alignLeft(TpPage::AlignType type = AlignToLastSelected);
    void alignHorizontalCenter(TpPage::AlignType type = AlignToLastSelected);
    void alignRight(TpPage::AlignType type = AlignToLastSelected);
    void alignTop(TpPage::AlignType type = AlignToLastSelected);
    void alignVerticalCenter(TpPage::AlignType type = AlignToLastSelected);
    void alignBottom(TpPage::AlignType type = AlignToLastSelected);

    // The distribute calls need at least three selected widgets and otherwise do nothing.
    void distributeLeft();
    void distributeHorizontalCenter();
    void distributeRight();
    void distributeTop();
    void distributeVertivalCenter();
    void distributeBottom();
    // Equalises the free space between widgets, whereas the calls above equalise the distance
    // between edges or centres.
    void distributeHSpace();
    void distributeVSpace();

    QRect selectedWidgetsBoundingBox() const;

signals:
    void nameChanged(QString name);
    void backgroundColorChanged(QColor color);
    void imageUrlChanged(QUrl url);
    void imageFillModeChanged();
    void imageChanged(QSharedPointer<TpImageResource> image);
    void isPublicChanged(bool isPublic);
    // Carries no data; listeners fetch the current selection themselves.
    void widgetSelectionChanged();

private:
    using Key = double (*)(const TpWidget&);
    using Placer = void (TpPage::*)(int, double);

    // The common guard of the row-based methods. It also rejects the -1 that indexOf() returns for
    // a widget not found.
    bool hasRow(int widgetIndex) const { return widgetIndex >= 0 && widgetIndex < m_widgets.size(); }
    void emitRow(int widgetIndex, const QVector<int>& roles);
    void emitAllRows(const QVector<int>& roles);
    void dropFromSelection(const QSharedPointer<TpWidget>& widget);
    void align(Key key, double pageValue, Placer placer, AlignType type);
    // Set subtractSize when key reads a right or bottom edge but placer sets x or y; horizontal
    // then chooses between width and height.
    void distribute(Key key, Placer placer, bool subtractSize, bool horizontal);
    void distributeSpace(bool horizontal);
    void moveSelected(int dx, int dy);

    QString m_name;
    QColor m_backgroundColor;
    QUrl m_imageUrl;
    QSharedPointer<TpImageResource> m_image;
    bool m_isPublic = true;
    QList<QSharedPointer<TpWidget>> m_widgets;
    // In the order of picking, which the align modes for first and last selected rely on. Entries
    // are the same objects as in m_widgets.
    QList<QSharedPointer<TpWidget>> m_selection;
    QList<QSharedPointer<User>> m_users;
    Qt::AspectRatioMode m_imageFillMode = Qt::IgnoreAspectRatio;
    // Offsets from the dragged widget, by row; filled by setRelativePositions() and read by the
    // group setters.
    QHash<int, QPointF> m_relativePositions;
};

// Allows a shared page to travel in a QVariant.
Q_DECLARE_METATYPE(QSharedPointer<TpPage>)
