#pragma once

#include "model/hardware/multidriverinfo.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class NvLayoutItem;
class QHBoxLayout;
#include "connection/linktypes.h"

// The name cell of a device table: the name, elided at the right, the remote marker at
// the right end of a remote row, and " (user)" after the device the session is logged
// in to.
class DriverSearchNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(Upgrader* upgrader READ upgrader WRITE setUpgrader NOTIFY upgraderChanged)

public:
    explicit DriverSearchNameDelegate(QObject* parent = nullptr);
    ~DriverSearchNameDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    Upgrader* upgrader() const { return m_upgrader; }
    // The send's master row, in a table of its slaves: the session serves it first.
    void setMasterRow(std::function<MultiDriverInfo()> masterRow) { m_masterRow = std::move(masterRow); }
    // The text the cell shows.
    virtual QString displayText(const QModelIndex& index) const;
    using QStyledItemDelegate::displayText;

public slots:
    void setUpgrader(Upgrader* upgrader);

signals:
    void upgraderChanged(Upgrader* upgrader);

protected:
    // The role that tells a remote row.
    virtual int remoteRole() const;

private:
    QPointer<Upgrader> m_upgrader;
    std::function<MultiDriverInfo()> m_masterRow;
    QHBoxLayout* m_layout;
    NvLayoutItem* m_textItem;
    NvLayoutItem* m_iconItem;
};
