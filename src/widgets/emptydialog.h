#pragma once

#include <QDialog>

class QDialogButtonBox;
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

private:
    QGridLayout* m_layout = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QWidget* m_widget = nullptr;
};
