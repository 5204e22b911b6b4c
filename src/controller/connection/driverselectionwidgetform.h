#pragma once

// The form of the controller selection bar of the send dialog.

#include "widgets/editlinewithcheckbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

class Ui_DriverSelectionWidget
{
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* controllerLabel = nullptr;
    QComboBox* controllerComboBox = nullptr;
    QPushButton* infoButton = nullptr;
    QLabel* userLabel = nullptr;
    EditLineWithCheckBox* userLineEdit = nullptr;
    QLabel* passwordLabel = nullptr;
    EditLineWithCheckBox* passwordLineEdit = nullptr;
    QCheckBox* rememberCheckBox = nullptr;
    QPushButton* defaultButton = nullptr;
    QLabel* loginLabel = nullptr;
    QPushButton* logoutButton = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("DriverSelectionWidget"));
        form->resize(661, 67);
        horizontalLayout = new QHBoxLayout(form);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        auto add = [&](auto* widget, const char* name, Qt::Alignment alignment = Qt::Alignment()) {
            widget->setObjectName(QLatin1String(name));
            horizontalLayout->addWidget(widget, 0, alignment);
            return widget;
        };
        controllerLabel = add(new QLabel(form), "controllerLabel");
        controllerComboBox = add(new QComboBox(form), "controllerComboBox");
        controllerComboBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        infoButton = add(new QPushButton(form), "infoButton");
        userLabel = add(new QLabel(form), "userLabel");
        userLineEdit = add(new EditLineWithCheckBox(form), "userLineEdit", Qt::AlignVCenter);
        passwordLabel = add(new QLabel(form), "passwordLabel");
        passwordLineEdit = add(new EditLineWithCheckBox(form), "passwordLineEdit", Qt::AlignVCenter);
        rememberCheckBox = add(new QCheckBox(form), "rememberCheckBox");
        defaultButton = add(new QPushButton(form), "defaultButton");
        loginLabel = add(new QLabel(form), "loginLabel");
        logoutButton = add(new QPushButton(form), "logoutButton");
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("DriverSelectionWidget", "Form"));
        controllerLabel->setText(QCoreApplication::translate("DriverSelectionWidget", "Controller:"));
        infoButton->setText(QCoreApplication::translate("DriverSelectionWidget", "Info"));
        userLabel->setText(QCoreApplication::translate("DriverSelectionWidget", "User:"));
        passwordLabel->setText(QCoreApplication::translate("DriverSelectionWidget", "Password:"));
        rememberCheckBox->setText(QCoreApplication::translate("DriverSelectionWidget", "remember"));
        defaultButton->setText(QCoreApplication::translate("DriverSelectionWidget", "Default"));
        loginLabel->setText(QString());
        logoutButton->setText(QCoreApplication::translate("DriverSelectionWidget", "logout"));
    }
};

namespace Ui {
class DriverSelectionWidget : public Ui_DriverSelectionWidget
{
};
} // namespace Ui
