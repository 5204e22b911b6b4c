/*
 * Declares a form that holds the user's edits in its widgets until OK, so Cancel leaves the model
 * as it was. setData() has to run before the dialog is shown.
 */
#pragma once

#include <QDialog>
#include <QModelIndexList>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Edit digital inputs": the wiring, press repeat, repeat time and label of one or many
// inputs; OK writes only the fields the user touched, to every row.
class InputKeysEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InputKeysEditDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setWidgetsData();

    QComboBox* typeBox() const { return m_type; }
    QCheckBox* repetitiveBox() const { return m_repetitive; }
    QSpinBox* repeatTimeBox() const { return m_repeatTime; }
    QLineEdit* labelEdit() const { return m_label; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void setData(QAbstractItemModel* model, QModelIndexList selectedRows);
    void accept() override;

protected slots:
    void slotTypeChanged();
    void slotRepetitveChanged();
    void slotRepetitveTimeChanged();
    void slotLabelChanged();

private:
    QAbstractItemModel* m_model = nullptr;
    // Plain, not persistent, indexes: the model must not insert, remove or reset rows between
    // setData() and accept().
    QList<QModelIndex> m_rows;
    // One flag per field, raised by its slot and lowered nowhere, so each edit takes a new dialog,
    // as in IntputKeysTableView::editSelected().
    bool m_typeChanged = false;
    bool m_repetitiveChanged = false;
    bool m_repeatTimeChanged = false;
    bool m_labelChanged = false;
    QTableWidget* m_table = nullptr;
    QComboBox* m_type = nullptr;
    QCheckBox* m_repetitive = nullptr;
    QSpinBox* m_repeatTime = nullptr;
    QLineEdit* m_label = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
