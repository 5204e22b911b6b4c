/*
 * Provides the live widget behind the two action buttons: it lays them out in the cell, forwards
 * their clicks as its own signals and paints the same kind of background and grid lines as the
 * cells around it.
 */
#include "controller/rdm/rdmitemactioneditor.h"

#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

RdmItemActionEditor::RdmItemActionEditor(QWidget* parent)
    : QWidget(parent)
    , m_identify(new QPushButton(tr("Identify"), this))
    , m_edit(new QPushButton(tr("Edit"), this))
{
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    // Narrower than the painted buttons' margins, so "Identify" fits a column of ~120 pixels.
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(4);
    layout->addWidget(m_identify);
    layout->addWidget(m_edit);
    // Two buttons share one column: little padding, so their texts fit.
    for (QPushButton* button : {m_identify, m_edit}) {
        button->setStyleSheet(QStringLiteral("padding: 0px 2px;"));
        button->setMinimumWidth(0);
    }
    // Forwarding signal to signal makes this editor, not the button, the sender that the delegate
    // sees. RdmItemActionColumnDelegate::commitWith depends on that, because commitData needs the
    // editor widget.
    connect(m_identify, &QPushButton::clicked, this, &RdmItemActionEditor::identifyClicked);
    connect(m_edit, &QPushButton::clicked, this, &RdmItemActionEditor::editClicked);
}

void RdmItemActionEditor::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed part is filled; the lines below use the whole rect and are clipped to that
    // part by the paint event.
    painter.fillRect(event->rect(), WidgetUtils::skinSurface(NvStyle::getInstance()->grayColor(1)));
    QPen pen(WidgetUtils::skinSurface(NvStyle::getInstance()->grayColor(0)), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QRect r = rect();
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    event->accept();
}

void RdmItemActionEditor::changeEvent(QEvent* event)
{
    // The constructor translated the texts once, so an editor that is open during a language
    // switch has to set them again.
    if (event->type() == QEvent::LanguageChange) {
        m_identify->setText(tr("Identify"));
        m_edit->setText(tr("Edit"));
    }
    QWidget::changeEvent(event);
}
