#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QGridLayout;

// A modal dialog of one content widget above Ok and Cancel.
class EmptyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EmptyDialog(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    QWidget* getWidget() const { return m_widget; }
    QDialogButtonBox* getButtonBox() const { return m_buttons; }
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    // Gives the keyboard focus to that button of the box; nothing when the box has none.
    void setDefaultButton(QDialogButtonBox::StandardButton button);

public slots:
    // Commits the field being typed in first: what it holds is part of what is accepted.
    void accept() override;

private:
    QGridLayout* m_layout = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QWidget* m_widget = nullptr;
};
