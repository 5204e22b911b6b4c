#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class QComboBox;
class QStandardItemModel;

// The action of a timer widget: the time event whose schedule it shows and edits.
class TpTimerActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    explicit TpTimerActionWidget(QWidget* parent = nullptr);

    QComboBox* comboBox() const { return m_comboBox; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private:
    QComboBox* m_comboBox = nullptr;
    QStandardItemModel* m_model = nullptr;
};
