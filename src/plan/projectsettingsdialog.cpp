/*
 * Edits a project's rectangle, grid size and background in a form, converting between scene
 * lengths and the chosen unit. The caller fills the form through the setters and reads the results
 * back through the getters; nothing is written to a project here. The setters divide by the unit's
 * value and the getters multiply by it, so the unit must be set before the sizes and stay the same
 * until they are read. The background is kept twice, as the original bytes and as a decoded pixmap
 * for the preview.
 */
#include "plan/projectsettingsdialog.h"

#include "core/preferences.h"
#include "core/apppaths.h"
#include "core/userprompts.h"
#include "ui_projectsettingsdialog.h"
#include "widgets/nvbutton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>

namespace {

// Links one radio button to the alignment values it stands for. The button is a pointer to a
// member of the form class, so one static table serves every dialog and is resolved with
// m_ui->*entry.button.
struct AlignmentButton
{
    QRadioButton* Ui::ProjectSettingsDialog::*button;
    // Also listed in accepted, so a value read from the dialog selects the same button when it is
    // passed to setBackground again.
    int returned;
    // No value occurs in two entries, so the order of the table doesn't affect which button is
    // found.
    QList<int> accepted;
};

// The nine positions, in the order the dialog reads them back.
const QList<AlignmentButton>& alignmentButtons()
{
    using U = Ui::ProjectSettingsDialog;
    static const QList<AlignmentButton> buttons = {
        {&U::TL, 0x21, {0x21}},        {&U::T, 0x24, {0x20, 0x24}}, {&U::L, 0x81, {0x01, 0x81}},
        {&U::BL, 0x41, {0x41}},        {&U::BR, 0x42, {0x42}},      {&U::B, 0x44, {0x40, 0x44}},
        {&U::R, 0x82, {0x02, 0x82}},   {&U::TR, 0x22, {0x22}},      {&U::C, 0x84, {0x84}},
    };
    return buttons;
}

// When true, the form shows the rectangle's lower edge with its sign turned instead of the top.
// setProjectRect and getProjectRect both ask, so the preference must not change between them.
bool yPointsUp()
{
    return !Preferences::getInstance()->startCoordsAtTopLeft();
}

} // namespace

ProjectSettingsDialog::ProjectSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ProjectSettingsDialog)
    , m_unit(Preferences::getInstance()->getPrimaryUnit())
{
    // Creates the form's widgets, so it has to run before any other use of m_ui.
    m_ui->setupUi(this);
    // A view doesn't own its scene; the dialog as parent deletes it. The scene must be in place
    // before slotClearBackgroundClicked draws the placeholder into it.
    m_ui->graphicsView->setScene(new QGraphicsScene(this));
    connect(m_ui->backgroundButton, &QPushButton::clicked, this, &ProjectSettingsDialog::slotBackgroundClicked);
    connect(m_ui->clearBackgroundButton, &QPushButton::clicked, this,
            &ProjectSettingsDialog::slotClearBackgroundClicked);
    setVariableTexts();
    slotClearBackgroundClicked();
    // Two groups keep the nine positions and the two aspect modes exclusive separately, so a
    // choice in one never unchecks the other.
    auto* alignment = new QButtonGroup(this);
    for (const AlignmentButton& entry : alignmentButtons())
        alignment->addButton(m_ui->*entry.button);
    auto* aspect = new QButtonGroup(this);
    aspect->addButton(m_ui->keepAspectButton);
    aspect->addButton(m_ui->stretchButton);
    m_ui->C->setChecked(true);
    m_ui->keepAspectButton->setChecked(true);
    setUnit(Preferences::getInstance()->getPrimaryUnit());
}

ProjectSettingsDialog::~ProjectSettingsDialog()
{
    // Frees only the struct of pointers; the widgets themselves are children of the dialog and go
    // with it.
    delete m_ui;
}

QString ProjectSettingsDialog::placeholderPath()
{
    return AppPaths::installationDir() + QStringLiteral("/assets/icons/nofixtureimage.png");
}

void ProjectSettingsDialog::setVariableTexts()
{
    if (yPointsUp())
        m_ui->topLabel->setText(tr("Bottom:"));
    const QString unit = GraphicProjectRuler::getUnitAbb(m_unit);
    for (QLabel* label : {m_ui->unitLabel1, m_ui->unitLabel2, m_ui->unitLabel3, m_ui->unitLabel4, m_ui->unitLabel5,
                          m_ui->unitLabel6})
        label->setText(unit);
    // The buttons' common minimum width must not cut their (translated) texts.
    for (QPushButton* button : {static_cast<QPushButton*>(m_ui->backgroundButton),
                                static_cast<QPushButton*>(m_ui->clearBackgroundButton)})
        NvButton::fitToText(button);
}

// Changes the unit and the labels but not the numbers in the fields. A 25 entered before the call
// is read as 25 of the new unit afterwards, so call this before setProjectRect and setGridSize.
void ProjectSettingsDialog::setUnit(GraphicProjectRuler::Unit unit)
{
    m_unit = unit;
    setVariableTexts();
}

void ProjectSettingsDialog::setProjectRect(QRectF rect)
{
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    m_ui->sizeWspin->setValue(rect.width() / u);
    m_ui->sizeHspin->setValue(rect.height() / u);
    m_ui->leftSpin->setValue(rect.left() / u);
    // With y up, a top of -30 and a height of 20 at unit value 1 give -(-30 + 20) = 10, the lower
    // edge.
    m_ui->topSpin->setValue(yPointsUp() ? -(rect.top() + rect.height()) / u : rect.top() / u);
}

QRectF ProjectSettingsDialog::getProjectRect() const
{
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    double top = m_ui->topSpin->value();
    if (yPointsUp())
        top = -top - m_ui->sizeHspin->value();
    return QRectF(m_ui->leftSpin->value() * u, top * u, m_ui->sizeWspin->value() * u, m_ui->sizeHspin->value() * u);
}

void ProjectSettingsDialog::setGridSize(QSizeF size)
{
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    m_ui->gridWspin->setValue(size.width() / u);
    m_ui->gridHspin->setValue(size.height() / u);
}

QSizeF ProjectSettingsDialog::getGridSize() const
{
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    return QSizeF(m_ui->gridWspin->value() * u, m_ui->gridHspin->value() * u);
}

// Empty or undecodable data shows the placeholder, though m_imageData keeps whatever bytes were
// passed. A mode other than the two tested, or an alignment absent from the table, leaves the
// current button checked.
void ProjectSettingsDialog::setBackground(const QByteArray& imageData, Qt::AspectRatioMode mode,
                                          Qt::Alignment alignment, QColor color)
{
    m_imageData = imageData;
    m_pixmap = QPixmap();
    if (!m_imageData.isEmpty())
        m_pixmap.loadFromData(m_imageData);
    showPicture(m_pixmap.isNull() ? QPixmap(placeholderPath()) : m_pixmap);
    if (mode == Qt::KeepAspectRatio)
        m_ui->keepAspectButton->setChecked(true);
    else if (mode == Qt::IgnoreAspectRatio)
        m_ui->stretchButton->setChecked(true);
    for (const AlignmentButton& entry : alignmentButtons()) {
        // Several values can select one button: 0x20 and 0x24 check the same one, and
        // getBackgroundImageAlignment then returns 0x24 for both.
        if (entry.accepted.contains(int(alignment))) {
            (m_ui->*entry.button)->setChecked(true);
            break;
        }
    }
    m_ui->colorEditor->setColor(color);
}

Qt::AspectRatioMode ProjectSettingsDialog::getBackgroundImageAcpectRatioMode() const
{
    return m_ui->keepAspectButton->isChecked() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
}

Qt::Alignment ProjectSettingsDialog::getBackgroundImageAlignment() const
{
    for (const AlignmentButton& entry : alignmentButtons()) {
        if ((m_ui->*entry.button)->isChecked())
            return Qt::Alignment(entry.returned);
    }
    // Equals the value of the button that the constructor checks by default.
    return Qt::Alignment(0x84);
}

QColor ProjectSettingsDialog::getBackgroundColor() const
{
    return m_ui->colorEditor->getColor();
}

void ProjectSettingsDialog::showPicture(const QPixmap& picture)
{
    QGraphicsScene* scene = m_ui->graphicsView->scene();
    // Deletes the previous picture's item, so pictures don't pile up in the scene.
    scene->clear();
    if (!picture.isNull())
        scene->addPixmap(picture);
    // Left to itself, a scene's rectangle only grows, so after a large picture a smaller one would
    // keep the old scroll area.
    scene->setSceneRect(scene->itemsBoundingRect());
}

void ProjectSettingsDialog::slotBackgroundClicked()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(
        this, tr("Open Image"), QString(), tr("Image Files (*.png *.jpg *.bmp *.svg)"));
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    file.close();
    // A file that is no picture leaves the background as it was.
    QPixmap picture;
    if (!picture.loadFromData(data))
        return;
    m_imageData = data;
    m_pixmap = picture;
    showPicture(m_pixmap);
}

void ProjectSettingsDialog::slotClearBackgroundClicked()
{
    // The placeholder goes only to the preview and is never stored, so an empty m_imageData still
    // means no background.
    m_pixmap = QPixmap();
    m_imageData.clear();
    showPicture(QPixmap(placeholderPath()));
}

void ProjectSettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi has just reset the labels to the form's own texts, so the unit names and
        // the bottom label must be set again after it.
        setVariableTexts();
    }
}
