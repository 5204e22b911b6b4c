#pragma once

#include "model/hardware/digitalmodule.h"

#include <QSharedPointer>
#include <QWidget>

#include <memory>

class InputKeysAddressDelegate;
class InputKeysModel;
class InputKeysRepetitiveDelegate;
class InputKeysRepetitiveTimeDelegate;
class InputKeysTypeDelegate;
class IntputKeysTableView;

// One input keys table over a digital input module; with `addressEditing` (external
// inputs) addresses are edited and sorted.
class InputKeysConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InputKeysConfigWidget(bool addressEditing, QWidget* parent = nullptr);
    ~InputKeysConfigWidget() override;

    void setDigitalModule(QSharedPointer<DigitalModule> module);
    QSharedPointer<DigitalModule> digitalModule() const { return m_module; }
    IntputKeysTableView* view() const { return m_view; }
    InputKeysModel* model() const { return m_model.get(); }

public slots:
    void addInput();
    void removeInput();
    void editSelected();

private:
    const bool m_addressEditing;
    std::unique_ptr<InputKeysModel> m_model;
    IntputKeysTableView* m_view = nullptr;
    std::unique_ptr<InputKeysTypeDelegate> m_typeDelegate;
    std::unique_ptr<InputKeysRepetitiveDelegate> m_repetitiveDelegate;
    std::unique_ptr<InputKeysRepetitiveTimeDelegate> m_repeatTimeDelegate;
    std::unique_ptr<InputKeysAddressDelegate> m_addressDelegate;
    QSharedPointer<DigitalModule> m_module;
};
