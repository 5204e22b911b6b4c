#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class QComboBox;
class QStackedWidget;
class QStandardItemModel;
class TpConfig;

// The action of a push button: none, go to another page of the configuration, return to
// the panel's main menu, or send an internal event.
class TpButtonActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    enum ActionType { NoneAction = 0, GoToPage = 1, ReturnToMenu = 2, SendEvent = 3 };
    Q_ENUM(ActionType)

    TpButtonActionWidget(TpConfig* config, QWidget* parent = nullptr);

    // The configuration's pages without the one open in the workspace; null without a
    // configuration.
    QStandardItemModel* createPageModel(QObject* parent) const;

    QComboBox* typeComboBox() const { return m_typeCombo; }
    QComboBox* pageComboBox() const { return m_pageCombo; }
    QComboBox* eventComboBox() const { return m_eventCombo; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private slots:
    void indexChanged(int index);

private:
    TpConfig* m_config = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QStackedWidget* m_targetStack = nullptr;
    QComboBox* m_pageCombo = nullptr;
    QComboBox* m_eventCombo = nullptr;
    QStandardItemModel* m_pageModel = nullptr;
    QStandardItemModel* m_eventModel = nullptr;
};
