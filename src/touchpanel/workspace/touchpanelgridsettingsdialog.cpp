/*
 * Builds the grid settings form and moves values between it and a workspace. The constructor only
 * creates the controls; setWorkspace then fills them from the workspace, and accept writes them
 * back when OK is pressed. Until then edits live in the controls alone, so Cancel leaves the
 * workspace as it was. The line style travels as an integer in the combo box's item data, which
 * both directions rely on.
 */
#include "touchpanel/workspace/touchpanelgridsettingsdialog.h"

#include "effectpanels/colorview.h"
#include "touchpanel/workspace/tpworkspace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>

TouchpanelGridSettingsDialog::TouchpanelGridSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TouchpanelGridSettingsDialog"));
    setWindowTitle(tr("Grid settings"));
    resize(305, 237);
    auto* grid = new QGridLayout(this);
    const auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_colorView = new ColorView(this);
    m_styleComboBox = new QComboBox(this);
    m_styleComboBox->setIconSize(QSize(100, 20));
    // Each entry has an icon but no text, so the pen style stored as its item data is what
    // identifies it to setWorkspace and accept.
    for (Qt::PenStyle style : { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine }) {
        QPixmap pixmap(100, 20);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QPen pen(QColor(200, 200, 200), 2, style);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(0, 10, 100, 10);
        // The painter has to let go of the pixmap before the pixmap is copied into the icon.
        painter.end();
        m_styleComboBox->addItem(QIcon(pixmap), QString(), int(style));
    }
    m_horizontalSpacing = new QSpinBox(this);
    m_horizontalSpacing->setRange(5, 5000);
    m_horizontalSpacing->setSuffix(QStringLiteral(" px"));
    m_verticalSpacing = new QSpinBox(this);
    // The spin box clamps what it is given: a workspace spacing of 1 is shown as 2, and OK then
    // stores 2.
    m_verticalSpacing->setRange(2, 5000);
    m_verticalSpacing->setSuffix(QStringLiteral(" px"));
    grid->addWidget(label(tr("Color:")), 0, 0);
    grid->addWidget(m_colorView, 0, 1);
    grid->addWidget(label(tr("Style:")), 2, 0);
    grid->addWidget(m_styleComboBox, 2, 1);
    grid->addWidget(label(tr("Horizontal spacing:")), 3, 0);
    grid->addWidget(m_horizontalSpacing, 3, 1);
    grid->addWidget(label(tr("Vertical spacing:")), 4, 0);
    grid->addWidget(m_verticalSpacing, 4, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, 6, 0, 1, 2);
    // Goes to the override, which stores the values before it closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &TouchpanelGridSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colorView, &ColorView::clicked, this, &TouchpanelGridSettingsDialog::onColorClicked);
}

void TouchpanelGridSettingsDialog::setWorkspace(TpWorkspace* workspace)
{
    m_workspace = workspace;
    if (!workspace)
        return;
    m_horizontalSpacing->setValue(workspace->horizontalGridSpacing());
    m_verticalSpacing->setValue(workspace->verticalGridSpacing());
    // findData gives -1 for a style that is not in the list, such as Qt::NoPen; the first entry,
    // the solid line, is then selected.
    const int row = m_styleComboBox->findData(int(workspace->gridLineStyle()));
    m_styleComboBox->setCurrentIndex(row < 0 ? 0 : row);
    m_colorView->setColor(workspace->gridColor());
}

void TouchpanelGridSettingsDialog::accept()
{
    // With no workspace there is nowhere to write, so the call ends here and the dialog stays
    // open.
    if (!m_workspace)
        return;
    m_workspace->setHorizotnalGridSpacing(m_horizontalSpacing->value());
    m_workspace->setVerticalGridSpacing(m_verticalSpacing->value());
    bool ok = false;
    const int style = m_styleComboBox->currentData().toInt(&ok);
    // The conversion fails when no entry is current, because the data is then an invalid variant;
    // the grid gets Qt::NoPen in that case.
    m_workspace->setGridLineStyle(ok ? Qt::PenStyle(style) : Qt::NoPen);
    m_workspace->setGridColor(m_colorView->color());
    QDialog::accept();
}

void TouchpanelGridSettingsDialog::onColorClicked() { m_colorView->openColorDialog(); }
