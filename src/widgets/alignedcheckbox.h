/*
 * Declares a check box widget whose form sits behind a forward-declared Ui class, so code
 * including this header needs no definition of that form.
 */
#pragma once

#include <QWidget>

namespace Ui {
class AlignedCheckBox;
}

// A single check box placed with a chosen alignment inside its cell.
class AlignedCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit AlignedCheckBox(QWidget* parent = nullptr);
    AlignedCheckBox(Qt::Alignment alignment, QWidget* parent = nullptr);
    ~AlignedCheckBox() override;

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    bool isChecked() const;
    void setChecked(bool checked);
    QString text() const;
    void setText(const QString& text);
    // QWidget::setFocusPolicy is not virtual: a call through a QWidget pointer runs the base
    // version, not this one.
    void setFocusPolicy(Qt::FocusPolicy policy);
    void makeConnections();


signals:
    void toggled(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::AlignedCheckBox* m_ui;
};
