#pragma once

#include <QWidget>

class NvButton;
class QCheckBox;
class QLabel;
class QLineEdit;

// The login form under the search dialog's tables: user name, password, remember,
// auto login and "Default".
class DriverLoginWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DriverLoginWidget(QWidget* parent = nullptr);

    QString login() const;
    void setLogin(const QString& login);
    QString password() const;
    void setPassword(const QString& password);
    bool remember() const;
    void setRemember(bool remember);
    bool autoLogin() const;
    void setAutoLogin(bool autoLogin);
    void setAutoLoginVisible(bool visible);

signals:
    void defaultButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    // Auto login needs a remembered login: it checks and locks "remember".
    void autologinToggled(bool toggled);

private:
    void retranslateUi();

    QLabel* m_loginLabel;
    QLineEdit* m_loginEdit;
    NvButton* m_defaultButton;
    QLabel* m_passwordLabel;
    QLineEdit* m_passwordEdit;
    QCheckBox* m_rememberBox;
    QCheckBox* m_autoLoginBox;
};
