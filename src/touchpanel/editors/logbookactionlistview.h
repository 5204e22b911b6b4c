#pragma once

#include <QListView>
#include <QSharedPointer>

class LogBookActionDelegate;
class TpLogSettingsItem;

// The rows of a log book action: one persistent row editor per setting.
class LogBookActionListView : public QListView
{
    Q_OBJECT

public:
    explicit LogBookActionListView(QWidget* parent = nullptr);

signals:
    // The user changed a row (element, entries) or removed one.
    void edited();

public slots:
    void reset() override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void configureClicked(QSharedPointer<TpLogSettingsItem> item);
    void removeClicked(QSharedPointer<TpLogSettingsItem> item);

private:
    LogBookActionDelegate* m_delegate = nullptr;
};
