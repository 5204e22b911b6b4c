#pragma once

#include <QDialog>

namespace Ui {
class NewNamedEntityDialog;
}

// Asks for the name and description of a new or edited project item.
class NewNamedEntityDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewNamedEntityDialog(QWidget* parent = nullptr);
    ~NewNamedEntityDialog() override;

    QString getName() const;
    void setName(const QString& name);
    QString getDescription() const;
    void setDescription(const QString& description);

    // Puts an extra widget right below the name field.
    void setWidget(QWidget* widget);
    QWidget* getWidget() const { return m_widget; }

    void setAllowEmptyName(bool allow) { m_allowEmptyName = allow; }


public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::NewNamedEntityDialog* m_ui;
    QWidget* m_widget = nullptr;
    bool m_allowEmptyName = false;
};
