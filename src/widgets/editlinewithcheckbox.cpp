/*
 * Combines a line edit, a check box and a show-password button into one widget. setup() passes the
 * signals of the line edit and check box on as the widget's own and ties the button to the echo
 * mode, while many of the other methods hand their call to a single child. On request the check
 * box also governs whether the line edit is enabled, through a connection that
 * setDisableEditOnCheck() makes and removes.
 */
#include "widgets/editlinewithcheckbox.h"

#include "ui_editlinewithcheckbox.h"
#include "widgets/iconloader.h"

#include <QSignalBlocker>

EditLineWithCheckBox::EditLineWithCheckBox(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::EditLineWithCheckBox)
{
    m_ui->setupUi(this);
    setup();
}

EditLineWithCheckBox::EditLineWithCheckBox(bool disableEditOnCheck, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::EditLineWithCheckBox)
{
    m_ui->setupUi(this);
    // Needs the children, so it follows setupUi().
    setDisableEditOnCheck(disableEditOnCheck);
    setup();
}

EditLineWithCheckBox::~EditLineWithCheckBox()
{
    // The line edit loses focus while the children are destroyed; forward nothing then.
    disconnect(m_ui->lineEdit, nullptr, this, nullptr);
    disconnect(m_ui->checkBox_Edit, nullptr, this, nullptr);
    disconnect(m_ui->pushButton, nullptr, this, nullptr);
    // Deleted after the disconnects, which read it. It only holds pointers; the child widgets
    // themselves are destroyed by the QWidget base.
    delete m_ui;
}

void EditLineWithCheckBox::setup()
{
    m_ui->pushButton->setIcon(IconLoader::getInstance()->getIcon(QStringLiteral("show_passwd")));
    // Stays hidden until setModeVisible(true).
    m_ui->pushButton->hide();
    connect(m_ui->pushButton, &QPushButton::toggled, this, &EditLineWithCheckBox::echoModeToggled);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &EditLineWithCheckBox::textChanged);
    connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &EditLineWithCheckBox::editingFinished);
    connect(m_ui->checkBox_Edit, &QCheckBox::toggled, this, &EditLineWithCheckBox::toggled);
}

QLineEdit* EditLineWithCheckBox::lineEdit() const { return m_ui->lineEdit; }
QString EditLineWithCheckBox::text() const { return m_ui->lineEdit->text(); }
// A differing text emits textChanged() as typing does, but not editingFinished().
void EditLineWithCheckBox::setText(const QString& text) { m_ui->lineEdit->setText(text); }
// While the check box governs the line edit, its next state change overrides this.
void EditLineWithCheckBox::setEditLineEnabled(bool enabled) { m_ui->lineEdit->setEnabled(enabled); }

void EditLineWithCheckBox::setEchoMode(QLineEdit::EchoMode mode)
{
    {
        // Without the blocker, moving the button would call echoModeToggled() and set the mode a
        // first time. Modes other than Normal and Password leave the button as it stands.
        const QSignalBlocker blocker(m_ui->pushButton);
        if (mode == QLineEdit::Normal)
            m_ui->pushButton->setChecked(true);
        else if (mode == QLineEdit::Password)
            m_ui->pushButton->setChecked(false);
    }
    m_ui->lineEdit->setEchoMode(mode);
}

void EditLineWithCheckBox::echoModeToggled(bool value)
{
    // A pressed button means readable text.
    m_ui->lineEdit->setEchoMode(value ? QLineEdit::Normal : QLineEdit::Password);
}

Qt::CheckState EditLineWithCheckBox::checkState() const { return m_ui->checkBox_Edit->checkState(); }
void EditLineWithCheckBox::setCheckState(Qt::CheckState state) { m_ui->checkBox_Edit->setCheckState(state); }
bool EditLineWithCheckBox::isChecked() const { return m_ui->checkBox_Edit->isChecked(); }
// A change made here reaches toggled() just as a click does.
void EditLineWithCheckBox::setChecked(bool checked) { m_ui->checkBox_Edit->setChecked(checked); }
void EditLineWithCheckBox::setCheckEnabled(bool enabled) { m_ui->checkBox_Edit->setEnabled(enabled); }
void EditLineWithCheckBox::setCheckVisible(bool visible) { m_ui->checkBox_Edit->setVisible(visible); }
void EditLineWithCheckBox::setCheckToolTip(const QString& toolTip) { m_ui->checkBox_Edit->setToolTip(toolTip); }
void EditLineWithCheckBox::setCheckFocusPolicy(Qt::FocusPolicy policy) { m_ui->checkBox_Edit->setFocusPolicy(policy); }

void EditLineWithCheckBox::setDisableEditOnCheck(bool disable)
{
    if (disable == m_disableEditOnCheck)
        return;
    m_disableEditOnCheck = disable;
    if (disable) {
        // Applied at once, because the connection below reports only later changes.
        m_ui->lineEdit->setEnabled(m_ui->checkBox_Edit->checkState() == Qt::Unchecked);
        // stateChanged also reports a move between partly and fully checked, which toggled does
        // not.
        connect(m_ui->checkBox_Edit, &QCheckBox::stateChanged, this, &EditLineWithCheckBox::slotEditEnabled,
                Qt::UniqueConnection);
    } else {
        // The line edit keeps its present state, so one disabled by the check box stays disabled
        // until setEditLineEnabled(true).
        disconnect(m_ui->checkBox_Edit, &QCheckBox::stateChanged, this, &EditLineWithCheckBox::slotEditEnabled);
    }
}

// A partly checked box disables the line edit as a checked one does.
void EditLineWithCheckBox::slotEditEnabled(int state) { m_ui->lineEdit->setEnabled(state == Qt::Unchecked); }

// Shows or hides the button without touching the echo mode.
void EditLineWithCheckBox::setModeVisible(bool visible) { m_ui->pushButton->setVisible(visible); }
