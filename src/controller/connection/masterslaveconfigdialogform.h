#pragma once

// The form of the master and slave choice dialog.

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>

class Ui_MasterSlaveConfigDialog
{
public:
    QGridLayout* gridLayout = nullptr;
    QRadioButton* masteRadio = nullptr;
    QSpinBox* slavesCount = nullptr;
    QLabel* slavesCountLabel = nullptr;
    QRadioButton* slaveRadio = nullptr;
    QSpinBox* slaveNumber = nullptr;
    QLabel* slaveNumberLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("MasterSlaveConfigDialog"));
        dialog->resize(213, 139);
        gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        masteRadio = new QRadioButton(dialog);
        masteRadio->setObjectName(QStringLiteral("masteRadio"));
        masteRadio->setChecked(true);
        gridLayout->addWidget(masteRadio, 0, 0);
        slavesCount = new QSpinBox(dialog);
        slavesCount->setObjectName(QStringLiteral("slavesCount"));
        slavesCount->setRange(0, 7);
        gridLayout->addWidget(slavesCount, 0, 1);
        slavesCountLabel = new QLabel(dialog);
        slavesCountLabel->setObjectName(QStringLiteral("slavesCountLabel"));
        gridLayout->addWidget(slavesCountLabel, 0, 2);
        slaveRadio = new QRadioButton(dialog);
        slaveRadio->setObjectName(QStringLiteral("slaveRadio"));
        gridLayout->addWidget(slaveRadio, 1, 0);
        slaveNumber = new QSpinBox(dialog);
        slaveNumber->setObjectName(QStringLiteral("slaveNumber"));
        slaveNumber->setRange(1, 7);
        slaveNumber->setEnabled(false);
        gridLayout->addWidget(slaveNumber, 1, 1);
        slaveNumberLabel = new QLabel(dialog);
        slaveNumberLabel->setObjectName(QStringLiteral("slaveNumberLabel"));
        slaveNumberLabel->setEnabled(false);
        gridLayout->addWidget(slaveNumberLabel, 1, 2);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        gridLayout->addWidget(buttonBox, 3, 0, 1, 3);

        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        for (QWidget* widget : {static_cast<QWidget*>(slavesCount), static_cast<QWidget*>(slavesCountLabel)})
            QObject::connect(masteRadio, &QRadioButton::toggled, widget, &QWidget::setEnabled);
        for (QWidget* widget : {static_cast<QWidget*>(slaveNumber), static_cast<QWidget*>(slaveNumberLabel)})
            QObject::connect(slaveRadio, &QRadioButton::toggled, widget, &QWidget::setEnabled);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("MasterSlaveConfigDialog", "Dialog"));
        masteRadio->setText(QCoreApplication::translate("MasterSlaveConfigDialog", "Master driver"));
        slavesCountLabel->setText(QCoreApplication::translate("MasterSlaveConfigDialog", "Slaves count"));
        slaveRadio->setText(QCoreApplication::translate("MasterSlaveConfigDialog", "Slave driver"));
        slaveNumberLabel->setText(QCoreApplication::translate("MasterSlaveConfigDialog", "Slave number"));
    }
};

namespace Ui {
class MasterSlaveConfigDialog : public Ui_MasterSlaveConfigDialog
{
};
} // namespace Ui
