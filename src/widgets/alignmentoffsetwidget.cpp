/*
 * Places an alignment picker beside two offset rows and passes the picker's alignment on as its
 * own property. The picker holds the value and this class keeps no copy, so getter, setter and
 * signal all go through m_alignmentWidget.
 */
#include "widgets/alignmentoffsetwidget.h"

#include "widgets/alignmentwidget.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>

AlignmentOffsetWidget::AlignmentOffsetWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    m_alignmentWidget = new AlignmentWidget(this);
    // One model serves both unit boxes. It is parented to this widget because setModel does not
    // take ownership; each box still has its own current row.
    auto* units = new QStandardItemModel(this);
    units->appendRow(new QStandardItem(QStringLiteral("px")));
    units->appendRow(new QStandardItem(QStringLiteral("%")));

    layout->addWidget(new QLabel(tr("Position"), this), 0, 0, 2, 1);
    layout->addWidget(m_alignmentWidget, 0, 1, 2, 1);
    const QString captions[] = {tr("Horizontal offset:"), tr("Vertical offset:")};
    for (int row = 0; row < 2; ++row) {
        layout->addWidget(new QLabel(captions[row], this), row, 2);
        layout->addWidget(new NvSpinBox(this), row, 3);
        auto* unit = new NvComboBox(this);
        unit->setModel(units);
        layout->addWidget(unit, row, 4);
    }
    // Connected signal to signal, so a click in the picker and a call to setAlignment are reported
    // by the same route.
    connect(m_alignmentWidget, &AlignmentWidget::alignmentChanged, this, &AlignmentOffsetWidget::alignmentChanged);
}

Qt::Alignment AlignmentOffsetWidget::alignment() const { return m_alignmentWidget->alignment(); }

void AlignmentOffsetWidget::setAlignment(const Qt::Alignment& alignment) { m_alignmentWidget->setAlignment(alignment); }
