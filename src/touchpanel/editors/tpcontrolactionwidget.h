#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class QComboBox;
class QStandardItemModel;

// The action of a control widget: the scene, mask, program, show or status it controls.
class TpControlActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    explicit TpControlActionWidget(QWidget* parent = nullptr);

    QComboBox* kindComboBox() const { return m_kindCombo; }
    QComboBox* elementComboBox() const { return m_elementCombo; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private slots:
    void typeIndexChanged(int index);

private:
    QComboBox* m_kindCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QStandardItemModel* m_typeModel = nullptr;
};
