/*
 * Lets the user describe a new group of elements by name, device name, shape and one or two
 * counts, and builds the group from the input. The radio buttons lead to slotShapeChanged(), which
 * stores the shape and fits the count labels to it. setFixture() has to be called before
 * getElementsGroup(), which passes the stored fixture on to the group. A language change sets the
 * texts again through retranslateUi() and slotShapeChanged(), without touching what the user
 * typed.
 */
#include "library/addelementsgroupdialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// The range starts at 1, so the group is not created with a count of zero.
QSpinBox* countBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, 512);
    box->setValue(10);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return box;
}

// The expanding spacer takes the spare width, so the widget does not stretch across the column.
// The row is created without a parent; addLayout() in the constructor takes it over.
QHBoxLayout* withSpacer(QWidget* widget, const QString& name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(name);
    row->addWidget(widget);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace

AddElementsGroupDialog::AddElementsGroupDialog(QWidget* parent)
    : QDialog(parent)
{
    resize(417, 448);
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout_2"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    m_nameLabel = new QLabel(this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_deviceNameLabel = new QLabel(this);
    m_deviceNameEdit = new QLineEdit(this);
    m_deviceNameEdit->setObjectName(QStringLiteral("deviceNameEdit"));
    m_shapeLabel = new QLabel(this);
    m_lineButton = new QRadioButton(this);
    m_lineButton->setObjectName(QStringLiteral("lineRadioButton"));
    // Gives slotShapeChanged() a defined shape at the end of the constructor. The three buttons
    // share a parent, so Qt keeps just one of them checked.
    m_lineButton->setChecked(true);
    m_rectangleButton = new QRadioButton(this);
    m_rectangleButton->setObjectName(QStringLiteral("rectangleRadioButton"));
    m_ellipseButton = new QRadioButton(this);
    m_ellipseButton->setObjectName(QStringLiteral("ellypseRadioButton"));
    m_countXLabel = new QLabel(this);
    m_countXLabel->setObjectName(QStringLiteral("countXLabel"));
    m_countX = countBox(this, QStringLiteral("countXspinBox"));
    m_countYLabel = new QLabel(this);
    m_countYLabel->setObjectName(QStringLiteral("countYLabel"));
    m_countY = countBox(this, QStringLiteral("countYspinBox"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));

    m_layout->addWidget(m_title, 0, 0);
    m_layout->addWidget(m_nameLabel, 1, 0);
    m_layout->addWidget(m_nameEdit, 1, 1);
    m_layout->addWidget(m_deviceNameLabel, 2, 0);
    m_layout->addWidget(m_deviceNameEdit, 2, 1);
    m_layout->addWidget(m_shapeLabel, 3, 0);
    m_layout->addWidget(m_lineButton, 3, 1);
    m_layout->addWidget(m_rectangleButton, 4, 1);
    m_layout->addWidget(m_ellipseButton, 5, 1);
    m_layout->addWidget(m_countXLabel, 6, 0);
    m_layout->addLayout(withSpacer(m_countX, QStringLiteral("horizontalLayout")), 6, 1);
    m_layout->addWidget(m_countYLabel, 7, 0);
    m_layout->addLayout(withSpacer(m_countY, QStringLiteral("horizontalLayout_2")), 7, 1);
    // Takes the spare height when the dialog grows, which keeps the buttons at the bottom.
    m_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0);
    m_layout->addWidget(m_buttons, 10, 0, 1, 2);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // clicked() comes from the user and not from setChecked(), so the constructor has to call the
    // slot itself for the initial state.
    for (QRadioButton* button : {m_lineButton, m_rectangleButton, m_ellipseButton})
        connect(button, &QRadioButton::clicked, this, &AddElementsGroupDialog::slotShapeChanged);
    retranslateUi();
    // Set here and not in retranslateUi(), where a language change would overwrite a name already
    // typed.
    m_nameEdit->setText(tr("unnamed group"));
    slotShapeChanged();
}

// Leaves out the two count labels, whose texts depend on the shape. slotShapeChanged() has to
// follow each call to fill them.
void AddElementsGroupDialog::retranslateUi()
{
    setWindowTitle(tr("Add elements group"));
    // The flag lets the title keep naming the fixture's model after a language change.
    m_title->setText(m_hasFixture ? tr("New group of ") + m_fixture.getModel() : tr("TextLabel"));
    m_nameLabel->setText(tr("Name:"));
    m_deviceNameLabel->setText(tr("Device name:"));
    m_shapeLabel->setText(tr("Shape:"));
    m_lineButton->setText(tr("Line"));
    m_rectangleButton->setText(tr("Grid"));
    m_ellipseButton->setText(tr("Circles"));
}

void AddElementsGroupDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        slotShapeChanged();
    }
}

void AddElementsGroupDialog::setFixture(const Fixture& fixture)
{
    m_fixture = fixture;
    m_hasFixture = true;
    m_title->setText(tr("New group of ") + fixture.getModel());
}

// Reads the shape from the buttons, not from the sender, so it can also be called directly. With
// neither Grid nor Circles checked the shape is a line.
void AddElementsGroupDialog::slotShapeChanged()
{
    if (m_rectangleButton->isChecked()) {
        m_shape = ProjectElementGroup::Rectangle;
        m_countXLabel->setText(tr("Columns:"));
        m_countYLabel->setText(tr("Rows:"));
    } else if (m_ellipseButton->isChecked()) {
        m_shape = ProjectElementGroup::Ellipse;
        m_countXLabel->setText(tr("Beams:"));
        m_countYLabel->setText(tr("Rings:"));
    } else {
        m_shape = ProjectElementGroup::Line;
        m_countXLabel->setText(tr("Count:"));
        m_countYLabel->setText(tr("Count:"));
    }
    // A line needs one count. The second box is only hidden and keeps its value, so
    // getElementsGroup() passes that value on for a line too.
    const bool second = m_shape != ProjectElementGroup::Line;
    m_countYLabel->setVisible(second);
    m_countY->setVisible(second);
}

// Each call creates a new group and the dialog keeps no pointer to it, so the caller has to take
// care of it. A grid with 4 columns and 3 rows passes 4 and 3 as the counts.
ProjectElementGroup* AddElementsGroupDialog::getElementsGroup() const
{
    // The points are set when the plan places the group; the unnamed values are layout
    // options the group does not keep.
    return new ProjectElementGroup(m_fixture, m_shape, m_countX->value(), m_countY->value(), QPointF(0, 0),
                                   QPointF(0, 0), 1, 1, 1, 1, 1, 1, false, false, 1, true, 90.0f,
                                   m_nameEdit->text(), m_deviceNameEdit->text());
}
