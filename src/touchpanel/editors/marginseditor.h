/*
 * Declares a margin form that exposes a number and a unit for each side plus one flag, all as Qt
 * properties. The widgets are the only store, held in two arrays indexed by Side. The nine values
 * are independent: the flag does not alter what the side getters return, so a user of the form
 * reads the flag together with the margins.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QStandardItemModel;
class TpItemMargin;

// Editor of a look's four inner margins, each in pixels or percent; with "The same" set the
// top margin stands for all four sides.
class MarginsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged)
    Q_PROPERTY(int bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
    Q_PROPERTY(int topMarginUnits READ topMarginUnits WRITE setTopMarginUnits NOTIFY topMarginUnitsChanged)
    Q_PROPERTY(int bottomMarginUnits READ bottomMarginUnits WRITE setBottomMarginUnits NOTIFY bottomMarginUnitsChanged)
    Q_PROPERTY(int leftMarginUnits READ leftMarginUnits WRITE setLeftMarginUnits NOTIFY leftMarginUnitsChanged)
    Q_PROPERTY(int rightMarginUnits READ rightMarginUnits WRITE setRightMarginUnits NOTIFY rightMarginUnitsChanged)
    Q_PROPERTY(bool theSameMargins READ theSameMargins WRITE setTheSameMargins NOTIFY theSameMarginsChanged)

public:
    // The values index m_spinBoxes and m_comboBoxes and the tables in the constructor, so they
    // must stay 0 to 3 without gaps, and a new order has to be carried into those tables.
    enum Side {
        Top = 0,
        Bottom = 1,
        Left = 2,
        Right = 3
    };

    explicit MarginsEditor(QWidget* parent = nullptr);

    int topMargin() const;
    int bottomMargin() const;
    int leftMargin() const;
    int rightMargin() const;
    // Units are row numbers of the shared units model: 0 for pixels, 1 for percent.
    int topMarginUnits() const;
    int bottomMarginUnits() const;
    int leftMarginUnits() const;
    int rightMarginUnits() const;
    bool theSameMargins() const;

    // Copies from the item once and keeps no link to it; null is ignored.
    void copyFromMarginItem(TpItemMargin* margins);

    // The side is used as an array index without a check, so only the four enum values may be
    // passed.
    QSpinBox* spinBox(Side side) const { return m_spinBoxes[side]; }
    QComboBox* comboBox(Side side) const { return m_comboBoxes[side]; }
    QCheckBox* theSameCheckBox() const { return m_theSameCheckBox; }

public slots:
    void setTopMargin(int value);
    void setBottomMargin(int value);
    void setLeftMargin(int value);
    void setRightMargin(int value);
    void setTopMarginUnits(int units);
    void setBottomMarginUnits(int units);
    void setLeftMarginUnits(int units);
    void setRightMarginUnits(int units);
    void setTheSameMargins(bool theSame);

signals:
    void topMarginChanged(int value);
    void bottomMarginChanged(int value);
    void leftMarginChanged(int value);
    void rightMarginChanged(int value);
    void topMarginUnitsChanged(int units);
    void bottomMarginUnitsChanged(int units);
    void leftMarginUnitsChanged(int units);
    void rightMarginUnitsChanged(int units);
    void theSameMarginsChanged(bool theSame);

protected slots:
    // Enables the bottom, left and right inputs when unchecked and disables them when checked.
    void theSameToggled(bool checked);

private:
    QSpinBox* m_spinBoxes[4] = {};
    QComboBox* m_comboBoxes[4] = {};
    QCheckBox* m_theSameCheckBox = nullptr;
    QStandardItemModel* m_unitsModel = nullptr;
};
