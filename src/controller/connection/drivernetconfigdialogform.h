#pragma once

// The form of the controller network settings dialog.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

class Ui_DriverNetConfigDialog
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* macEdit = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* ipEdit = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* maskEdit = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* gatewayEdit = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* dnsEdit = nullptr;
    QCheckBox* dhcpCheckBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("DriverNetConfigDialog"));
        dialog->resize(236, 210);
        gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        auto row = [&](int r, QLabel*& labelOut, const char* labelName, QLineEdit*& editOut, const char* editName) {
            labelOut = new QLabel(dialog);
            labelOut->setObjectName(QLatin1String(labelName));
            labelOut->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
            gridLayout->addWidget(labelOut, r, 0);
            editOut = new QLineEdit(dialog);
            editOut->setObjectName(QLatin1String(editName));
            gridLayout->addWidget(editOut, r, 1);
        };
        row(0, label, "label", macEdit, "macEdit");
        macEdit->setReadOnly(true);
        row(1, label_2, "label_2", ipEdit, "ipEdit");
        row(2, label_4, "label_4", maskEdit, "maskEdit");
        row(3, label_3, "label_3", gatewayEdit, "gatewayEdit");
        row(4, label_5, "label_5", dnsEdit, "dnsEdit");
        dhcpCheckBox = new QCheckBox(dialog);
        dhcpCheckBox->setObjectName(QStringLiteral("dhcpCheckBox"));
        gridLayout->addWidget(dhcpCheckBox, 5, 1);
        gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        gridLayout->addWidget(buttonBox, 7, 0, 1, 2);

        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("DriverNetConfigDialog", "Network settings"));
        label->setText(QCoreApplication::translate("DriverNetConfigDialog", "MAC:"));
        label_2->setText(QCoreApplication::translate("DriverNetConfigDialog", "IP:"));
        label_4->setText(QCoreApplication::translate("DriverNetConfigDialog", "Mask:"));
        label_3->setText(QCoreApplication::translate("DriverNetConfigDialog", "Gateway:"));
        label_5->setText(QCoreApplication::translate("DriverNetConfigDialog", "DNS:"));
        dhcpCheckBox->setText(QCoreApplication::translate("DriverNetConfigDialog", "DHCP"));
    }
};

namespace Ui {
class DriverNetConfigDialog : public Ui_DriverNetConfigDialog
{
};
} // namespace Ui
