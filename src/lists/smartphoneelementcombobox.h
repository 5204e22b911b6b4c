#pragma once

#include <QComboBox>
#include <QSharedPointer>

class ProjectConfigElement;

// Shows the element a phone-page item operates; its owner sets a SmartphoneElementModel
// as the model.
class SmartphoneElementComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SmartphoneElementComboBox(QWidget* parent = nullptr);

    int findProjectElement(QSharedPointer<ProjectConfigElement> element) const;
    // No row is current when the element is not offered.
    void setCurrentElemnt(QSharedPointer<ProjectConfigElement> element);
};
