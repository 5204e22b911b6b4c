#include "controller/connection/driverloginwidget.h"

#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

DriverLoginWidget::DriverLoginWidget(QWidget* parent)
    : QWidget(parent)
    , m_loginLabel(new QLabel(this))
    , m_loginEdit(new QLineEdit(this))
    , m_defaultButton(new NvButton(this))
    , m_passwordLabel(new QLabel(this))
    , m_passwordEdit(new QLineEdit(this))
    , m_rememberBox(new QCheckBox(this))
    , m_autoLoginBox(new QCheckBox(this))
{
    m_loginEdit->setObjectName(QStringLiteral("loginEdit"));
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_rememberBox->setObjectName(QStringLiteral("rememberCheckBox"));
    m_autoLoginBox->setObjectName(QStringLiteral("autoLoginCheckBox"));
    m_defaultButton->setObjectName(QStringLiteral("defaultButton"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_loginLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_passwordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_loginLabel, 0, 0);
    layout->addWidget(m_loginEdit, 0, 1);
    layout->addWidget(m_defaultButton, 0, 3);
    layout->addWidget(m_passwordLabel, 1, 0);
    layout->addWidget(m_passwordEdit, 1, 1);
    layout->addWidget(m_rememberBox, 2, 1);
    layout->addWidget(m_autoLoginBox, 3, 1);

    setTabOrder(m_loginEdit, m_passwordEdit);
    setTabOrder(m_passwordEdit, m_rememberBox);
    setTabOrder(m_rememberBox, m_autoLoginBox);
    setTabOrder(m_autoLoginBox, m_defaultButton);

    connect(m_defaultButton, &QPushButton::clicked, this, &DriverLoginWidget::defaultButtonClicked);
    connect(m_autoLoginBox, &QCheckBox::toggled, this, &DriverLoginWidget::autologinToggled);
    autologinToggled(m_autoLoginBox->isChecked());
    retranslateUi();
}

QString DriverLoginWidget::login() const
{
    return m_loginEdit->text();
}

void DriverLoginWidget::setLogin(const QString& login)
{
    m_loginEdit->setText(login);
}

QString DriverLoginWidget::password() const
{
    return m_passwordEdit->text();
}

void DriverLoginWidget::setPassword(const QString& password)
{
    m_passwordEdit->setText(password);
}

bool DriverLoginWidget::remember() const
{
    return m_rememberBox->isChecked();
}

void DriverLoginWidget::setRemember(bool remember)
{
    m_rememberBox->setChecked(remember);
}

bool DriverLoginWidget::autoLogin() const
{
    return m_autoLoginBox->isChecked();
}

void DriverLoginWidget::setAutoLogin(bool autoLogin)
{
    m_autoLoginBox->setChecked(autoLogin);
}

void DriverLoginWidget::setAutoLoginVisible(bool visible)
{
    m_autoLoginBox->setVisible(visible);
}

void DriverLoginWidget::autologinToggled(bool toggled)
{
    if (toggled)
        m_rememberBox->setChecked(true);
    m_rememberBox->setEnabled(!toggled);
}

void DriverLoginWidget::retranslateUi()
{
    m_loginLabel->setText(tr("Login"));
    m_passwordLabel->setText(tr("Password"));
    m_rememberBox->setText(tr("remember"));
    m_autoLoginBox->setText(tr("auto login"));
    m_defaultButton->setText(tr("Default"));
}

void DriverLoginWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
