#pragma once

#include <QComboBox>

// The device editor's personality list: asks for the missing descriptions each time it opens.
class RdmPersonalityComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit RdmPersonalityComboBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void updatePersonalityList();
};
