/*
 * Declares an action editor whose type combo governs a kind combo, an element combo and a channel
 * spin box. The three combos report to the single slot indexChanged(), and the two public slots
 * carry the state from and to a TpAction.
 */
#pragma once

#include "touchpanel/editors/tpabstractactionwidget.h"

class QComboBox;
class QIdentityProxyModel;
class QSpinBox;
class QStandardItemModel;

// The action of an indicator: the master level of a scene, program, show or zone, the
// speed of a program or show, or the value of one DMX channel.
class TpIndicatorActionWidget : public TpAbstractActionWidget
{
    Q_OBJECT

public:
    // The values are also the row numbers of the type combo, so a new entry needs its row at the
    // same position.
    enum ActionTypeIndex { NoneActionIndex = 0, MasterIndex = 1, SpeedIndex = 2, DmxChannelIndex = 3 };
    Q_ENUM(ActionTypeIndex)

    explicit TpIndicatorActionWidget(QWidget* parent = nullptr);

    // Looks in the currently selected kind only; set type and kind first.
    void setCurrentElement(QSharedPointer<ProjectConfigElement> element);
    QSharedPointer<ProjectConfigElement> currentElement() const;

    QComboBox* typeComboBox() const { return m_typeCombo; }
    QComboBox* elementTypeComboBox() const { return m_elementTypeCombo; }
    QComboBox* elementComboBox() const { return m_elementCombo; }
    QSpinBox* channelSpinBox() const { return m_channelSpinBox; }

public slots:
    void updateAction(QSharedPointer<TpAction> action) override;
    void updateFromAction(QSharedPointer<TpAction> action) override;

private slots:
    void indexChanged();

private:
    ActionTypeIndex currentChoice() const;

    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_elementTypeCombo = nullptr;
    QComboBox* m_elementCombo = nullptr;
    QSpinBox* m_channelSpinBox = nullptr;
    QStandardItemModel* m_typeModel = nullptr;
    QStandardItemModel* m_masterKinds = nullptr;
    QStandardItemModel* m_speedKinds = nullptr;
    // The kind and element combos keep these proxies as their models for good; only the source
    // models behind them change.
    QIdentityProxyModel* m_kindProxy = nullptr;
    QIdentityProxyModel* m_elementProxy = nullptr;
};
