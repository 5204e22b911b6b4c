/*
 * Wraps the add-widget form in a scroll area above OK and Cancel buttons and passes calls straight
 * through to it. The dialog keeps no widget values of its own, so the new widget has to be fetched
 * while the dialog still exists. The window geometry travels through a static byte array, read in
 * the constructor and written when the dialog closes.
 */
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"

#include "touchpanel/editors/touchpaneladdwidget.h"

#include <QDialogButtonBox>
#include <QScrollArea>
#include <QVBoxLayout>

// Empty until the first add or edit dialog closes, and in memory only, so it starts empty at each
// program start.
QByteArray TouchpanelAddWidgetDialog::m_geometry;

TouchpanelAddWidgetDialog::TouchpanelAddWidgetDialog(TpConfig* config, QWidget* parent)
    : QDialog(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("TouchpanelAddWidgetDialog"));
    resize(445, 495);
    setMinimumSize(0, 0);
    setWindowTitle(tr("Add widget"));
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    m_form = new TouchpanelAddWidget(config, content);
    contentLayout->addWidget(m_form);
    // The stretch takes up spare height, so the form stays at the top of a tall window.
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(scroll);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With nothing remembered yet, the 445 by 495 size set above stands.
    if (!m_geometry.isEmpty())
        restoreGeometry(m_geometry);
}

TpWidget::WidgetType TouchpanelAddWidgetDialog::widgetType() const
{
    return m_form->widgetType();
}

int TouchpanelAddWidgetDialog::tpWidgetWidth() const
{
    return m_form->tpWidgetWidth();
}

int TouchpanelAddWidgetDialog::tpWidgetHeight() const
{
    return m_form->tpWidgetHeight();
}

Qt::Orientation TouchpanelAddWidgetDialog::tpWidgetOrientation() const
{
    return m_form->tpWidgetOrientation();
}

QSharedPointer<TpWidget> TouchpanelAddWidgetDialog::createWidget()
{
    return m_form->createWidget();
}

void TouchpanelAddWidgetDialog::setActionGroupBoxVisible(bool visible)
{
    m_form->setActionGroupBoxVisible(visible);
}

void TouchpanelAddWidgetDialog::setPositionVisible(bool visible)
{
    m_form->setPositionVisible(visible);
}

void TouchpanelAddWidgetDialog::setTargetPosition(int x, int y)
{
    m_form->setTargetX(x);
    m_form->setTargetY(y);
}

// QDialog's accept and reject both end here, so the geometry is kept after Cancel as well as OK.
void TouchpanelAddWidgetDialog::done(int r)
{
    m_geometry = saveGeometry();
    QDialog::done(r);
}
