#pragma once

#include <QLineEdit>
#include <QWidget>

namespace Ui {
class EditLineWithCheckBox;
}

// A line edit with an optional show-password button and an optional check box that can
// lock the field (for "copy from master" style cells).
class EditLineWithCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit EditLineWithCheckBox(QWidget* parent = nullptr);
    EditLineWithCheckBox(bool disableEditOnCheck, QWidget* parent = nullptr);
    ~EditLineWithCheckBox() override;

    QLineEdit* lineEdit() const;
    QString text() const;
    void setText(const QString& text);
    void setEditLineEnabled(bool enabled);
    void setEchoMode(QLineEdit::EchoMode mode);

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    bool isChecked() const;
    void setChecked(bool checked);
    void setCheckEnabled(bool enabled);
    void setCheckVisible(bool visible);
    void setCheckToolTip(const QString& toolTip);
    void setCheckFocusPolicy(Qt::FocusPolicy policy);

    bool disableEditOnCheck() const { return m_disableEditOnCheck; }
    void setDisableEditOnCheck(bool disable);

    // The show-password button; hidden until asked for.
    void setModeVisible(bool visible);


signals:
    void textChanged(QString text);
    void editingFinished();
    void toggled(bool checked);

private slots:
    void slotEditEnabled(int state);
    void echoModeToggled(bool value);

private:
    void setup();

    Ui::EditLineWithCheckBox* m_ui;
    bool m_disableEditOnCheck = false;
};
