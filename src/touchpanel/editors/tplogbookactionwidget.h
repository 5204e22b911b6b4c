#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class LogBookActionListView;
class QPushButton;
class TpLogSettingsModel;

// The action of a log book: which elements it records, with the message and colour of
// each one's ON and OFF entries. Works on copies of the action's settings.
class TpLogBookActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    explicit TpLogBookActionWidget(QWidget* parent = nullptr);

    TpLogSettingsModel* settingsModel() const { return m_model; }
    LogBookActionListView* listView() const { return m_listView; }
    QPushButton* addButton() const { return m_addButton; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private:
    LogBookActionListView* m_listView = nullptr;
    TpLogSettingsModel* m_model = nullptr;
    QPushButton* m_addButton = nullptr;
};
