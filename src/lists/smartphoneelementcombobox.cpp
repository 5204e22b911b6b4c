#include "lists/smartphoneelementcombobox.h"

#include "lists/smartphoneelementlistmodel.h"

SmartphoneElementComboBox::SmartphoneElementComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

int SmartphoneElementComboBox::findProjectElement(QSharedPointer<ProjectConfigElement> element) const
{
    const auto* elements = qobject_cast<const SmartphoneElementListModel*>(model());
    return elements ? elements->configElementIndex(element) : -1;
}

void SmartphoneElementComboBox::setCurrentElemnt(QSharedPointer<ProjectConfigElement> element)
{
    setCurrentIndex(findProjectElement(element));
}
