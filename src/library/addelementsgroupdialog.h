#pragma once

#include "model/hardware/fixture.h"
#include "model/hardware/projectelementgroup.h"

#include <QDialog>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Turns one library fixture into a template group: a line, a grid or circles of it,
// under a group name and a device name. The plan then places the group.
class AddElementsGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddElementsGroupDialog(QWidget* parent = nullptr);

    void setFixture(const Fixture& fixture);
    // A new group the caller owns.
    ProjectElementGroup* getElementsGroup() const;
    ProjectElementGroup::Shape shape() const { return m_shape; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotShapeChanged();

private:
    void retranslateUi();

    Fixture m_fixture;
    bool m_hasFixture = false;
    ProjectElementGroup::Shape m_shape = ProjectElementGroup::Line;
    QGridLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_deviceNameLabel = nullptr;
    QLineEdit* m_deviceNameEdit = nullptr;
    QLabel* m_shapeLabel = nullptr;
    QRadioButton* m_lineButton = nullptr;
    QRadioButton* m_rectangleButton = nullptr;
    QRadioButton* m_ellipseButton = nullptr;
    QLabel* m_countXLabel = nullptr;
    QSpinBox* m_countX = nullptr;
    QLabel* m_countYLabel = nullptr;
    QSpinBox* m_countY = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
