#pragma once

#include <QIcon>
#include <QTreeView>

class QVBoxLayout;
class NvLayoutItem;
class RdmItemActionColumnDelegate;
class RdmItemDelegate;
class RdmPersonalityDelegate;

// The RDM device tree of one DMX line, with the Actions column's buttons on each device
// and a hint to search while it is empty.
class RdmTreeView : public QTreeView
{
    Q_OBJECT

public:
    enum ColumnId {
        NumberColumn = 0,
        DeviceLabelColumn = 1,
        UidColumn = 2,
        ManufacturerColumn = 3,
        DeviceModelColumn = 4,
        RdmProductCategoryColumn = 5,
        DmxAddressColumn = 6,
        FootprintColumn = 7,
        PersonalityColumn = 8,
        BootloaderVersionColumn = 9,
        FirmwareVersionColumn = 10,
        ActionsColumn = 11
    };
    Q_ENUM(ColumnId)

    enum CmdType {
        DeviceLabelCmd = 1,
        UidCmd = 2,
        ManufacturerCmd = 4,
        DeviceModelCmd = 8,
        RdmProductCategoryCmd = 16,
        DmxAddressCmd = 32,
        FootprintCmd = 64,
        PersonalityCmd = 128,
        BootloaderVersionCmd = 256,
        FirmwareVersionCmd = 512
    };
    Q_ENUM(CmdType)

    explicit RdmTreeView(QWidget* parent = nullptr);
    ~RdmTreeView() override;

    void setModel(QAbstractItemModel* model) override;
    RdmPersonalityDelegate* personalityDelegate() const { return m_personalityDelegate; }

    // The two lines shown while the tree is empty; empty texts bring back the hint to search.
    void setHint(const QString& first, const QString& second);
    QString hintFirstLine() const { return m_firstText; }
    QString hintSecondLine() const { return m_secondText; }

public slots:
    void reset() override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    int sizeHintForColumn(int column) const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void openActionEditors(int start, int end);
    // The width the column's title and values need.
    int neededWidth(int column) const;

    RdmItemDelegate* m_itemDelegate;
    RdmPersonalityDelegate* m_personalityDelegate;
    RdmItemActionColumnDelegate* m_actionDelegate;
    QIcon m_hintIcon;
    QVBoxLayout* m_hintLayout;
    NvLayoutItem* m_firstLine;
    NvLayoutItem* m_iconItem;
    NvLayoutItem* m_secondLine;
    QString m_firstText;
    QString m_secondText;
};
