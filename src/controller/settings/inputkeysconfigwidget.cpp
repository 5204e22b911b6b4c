#include "controller/settings/inputkeysconfigwidget.h"

#include "controller/settings/inputkeysaddressdelegate.h"
#include "controller/settings/inputkeysmodel.h"
#include "controller/settings/inputkeysrepetitivedelegate.h"
#include "controller/settings/inputkeysrepetitivetimedelegate.h"
#include "controller/settings/inputkeystypedelegate.h"
#include "controller/settings/intputkeystableview.h"

#include <QGridLayout>
#include <QHeaderView>

InputKeysConfigWidget::InputKeysConfigWidget(bool addressEditing, QWidget* parent)
    : QWidget(parent)
    , m_addressEditing(addressEditing)
    , m_model(std::make_unique<InputKeysModel>(addressEditing))
    , m_typeDelegate(std::make_unique<InputKeysTypeDelegate>())
    , m_repetitiveDelegate(std::make_unique<InputKeysRepetitiveDelegate>())
    , m_repeatTimeDelegate(std::make_unique<InputKeysRepetitiveTimeDelegate>())
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new IntputKeysTableView(this);
    layout->addWidget(m_view, 0, 0);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setItemDelegateForColumn(InputKeysModel::TypeColumn, m_typeDelegate.get());
    m_view->setItemDelegateForColumn(InputKeysModel::RepetitiveColumn, m_repetitiveDelegate.get());
    m_view->setItemDelegateForColumn(InputKeysModel::RepeatTimeColumn, m_repeatTimeDelegate.get());
    if (m_addressEditing) {
        m_addressDelegate = std::make_unique<InputKeysAddressDelegate>();
        m_view->setItemDelegateForColumn(InputKeysModel::AddressColumn, m_addressDelegate.get());
    }
    m_view->setModel(m_model.get());
    if (m_addressEditing) {
        // No sort until the user asks for one: showing the table keeps the module's order.
        m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        m_view->setSortingEnabled(true);
    }
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setColumnWidth(InputKeysModel::TypeColumn, 150);
    m_view->resizeColumnToContents(InputKeysModel::RepetitiveColumn);
    m_view->setColumnWidth(InputKeysModel::RepeatTimeColumn,
                           qMax(110, m_view->horizontalHeader()->sectionSizeHint(InputKeysModel::RepeatTimeColumn)));
}

InputKeysConfigWidget::~InputKeysConfigWidget()
{
    // The view goes first: it still refers to the model and the delegates.
    delete m_view;
}

void InputKeysConfigWidget::setDigitalModule(QSharedPointer<DigitalModule> module)
{
    m_module = module;
    m_model->setDigitalModule(module);
}

void InputKeysConfigWidget::addInput()
{
    if (m_module)
        m_module->addInput();
}

void InputKeysConfigWidget::removeInput()
{
    if (m_module)
        m_module->removeInput();
}

void InputKeysConfigWidget::editSelected()
{
    m_view->editSelected();
}
