/*
 * Connects the stop bar, a colour editor and the shared preset list. The bar owns the working
 * stops: choosing a stop there loads its colour into the editor, and a colour change is written
 * back to the bar's selected stop. Presets are copied into the bar on Load, and the bar's stops
 * reach a preset only through the overwrite and save buttons, both of which then write the presets
 * to the user's file.
 */
#include "effectpanels/gradienteditwidget.h"

#include "core/userprompts.h"
#include "effectpanels/gradientbareditwidget.h"
#include "effectpanels/gradientcombobox.h"
#include "effects/effectstops.h"
#include "effects/gradientlistmodel.h"
#include "effectpanels/rgbgradientdelegate.h"
#include "widgets/coloreditor.h"
#include "model/gradient.h"
#include "widgets/monocoloreditor.h"
#include "widgets/newnamedentitydialog.h"
#include "widgets/nvbutton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

GradientEditWidget::GradientEditWidget(AbstractGradient::GradientType type, QWidget* parent)
    : QWidget(parent)
    , m_type(type)
{
    m_bar = new GradientBarEditWidget(type, this);
    // Both editors are used through AbstractColorEditor, so the rest of the class need not know
    // which one it has.
    if (type == AbstractGradient::RGB_GradientType)
        m_editor = new ColorEditor(this);
    else
        m_editor = new MonoColorEditor(type, this);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_comboBox = new GradientComboBox(type, this);
    m_comboBox->setIconSize(QSize(50, 25));
    m_comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The box shows the very list that the slots below ask for presets, so its current index
    // serves directly as a row there.
    m_comboBox->setModel(GradientListModel::getInstance());
    m_comboBox->setItemDelegate(new RgbGradientDelegate(type, m_comboBox));

    m_loadButton = new NvButton(tr("Load"), this);
    m_loadButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_overwriteButton = new NvButton(tr("Overwrite current gradient"), this);
    m_saveAsButton = new NvButton(tr("Save gradient as"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_comboBox);
    top->addWidget(m_loadButton);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    layout->addWidget(m_editor);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_overwriteButton);
    bottom->addWidget(m_saveAsButton);
    layout->addLayout(bottom);

    connect(m_bar, &GradientBarEditWidget::stepChoosen, this, &GradientEditWidget::stepChanged);
    connect(m_editor, &AbstractColorEditor::colorChanged, this, &GradientEditWidget::colorChanged);
    connect(m_loadButton, &QAbstractButton::clicked, this, &GradientEditWidget::loadGradient);
    connect(m_saveAsButton, &QAbstractButton::clicked, this, &GradientEditWidget::addGradient);
    connect(m_overwriteButton, &QAbstractButton::clicked, this, &GradientEditWidget::overwriteGradient);
    // This picks an entry in the box only; the bar keeps its initial stops until Load is pressed.
    if (m_comboBox->count() > 0)
        m_comboBox->setCurrentIndex(0);
}

GradientStops GradientEditWidget::getGradientStops() { return m_bar->getGradientStops(); }

void GradientEditWidget::setGradientStops(GradientStops stops) { m_bar->setGradientStops(stops, -1); }

// Receives -1 when the selected stop was removed or none is selected; the editor then keeps its
// last colour.
void GradientEditWidget::stepChanged(int step)
{
    if (step == -1)
        return;
    const GradientStops stops = m_bar->getGradientStops();
    if (step < 0 || step >= stops.size())
        return;
    // Without the block, setColor() could come back through colorChanged() as an edit. On a double
    // click the bar emits stepChoosen before it stores the new selection, so such an edit would
    // recolour the stop selected before. The former block state is put back, not simply cleared.
    const bool blocked = m_editor->blockSignals(true);
    m_editor->setColor(stops.at(step).second);
    m_editor->blockSignals(blocked);
}

// Reads the whole list, replaces one colour and hands the list back. With no stop selected the
// change is dropped. For a type other than RGB the list read here is already grey, so the bar gets
// greys back for the other stops too.
void GradientEditWidget::colorChanged(QColor color)
{
    GradientStops stops = m_bar->getGradientStops();
    const int selected = m_bar->getSelectedStep();
    if (selected < 0 || selected >= stops.size())
        return;
    stops[selected].second = color;
    m_bar->setGradientStops(stops, -1);
}

void GradientEditWidget::loadGradient()
{
    const int row = m_comboBox->currentIndex();
    const QSharedPointer<AbstractGradient> preset = GradientListModel::getInstance()->gradientAt(row);
    if (row < 0 || !preset)
        return;
    // The bar takes its own copy, so later edits leave the preset alone until it is overwritten.
    m_bar->setGradientStops(preset->getGradientStops(), -1);
}

void GradientEditWidget::overwriteGradient()
{
    const int row = m_comboBox->currentIndex();
    GradientListModel* presets = GradientListModel::getInstance();
    const QSharedPointer<AbstractGradient> preset = presets->gradientAt(row);
    if (row < 0 || !preset)
        return;
    UserPrompts* prompts = UserPrompts::instance();
    // Presets that are not editable are refused before the question is asked.
    if (!preset->isEditable()) {
        prompts->warning(this, tr("Overwrite"), tr("This gradient cannot be modified. Choose another one or save as new"),
                         UserPrompts::Ok);
        return;
    }
    // No is the default button, and an answer other than Yes leaves the preset as it was.
    if (prompts->question(this, tr("Overwrite"), tr("Do you want to overwrite selected gradient?"),
                          UserPrompts::Yes | UserPrompts::No, UserPrompts::No)
        != UserPrompts::Yes)
        return;
    // Changes the existing preset in place, then refreshes the model and saves, so the file gets
    // the new stops. In an editor of a type other than RGB these stops are greys.
    preset->setGradientStops(m_bar->getGradientStops());
    presets->updateModel();
    saveGradients();
}

void GradientEditWidget::addGradient()
{
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("New Gradient"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QSharedPointer<AbstractGradient> gradient(new Gradient);
    gradient->setName(dialog.getName());
    gradient->setDescription(dialog.getDescription());
    // Marks the new preset as one that overwriteGradient() accepts.
    gradient->setEditable(true);
    gradient->setGradientStops(m_bar->getGradientStops());
    GradientListModel* presets = GradientListModel::getInstance();
    presets->addGradient(gradient);
    saveGradients();
    // Relies on the new preset being the last row: with 8 rows after the addition, row 7 is
    // chosen. Overwrite then acts on this preset.
    m_comboBox->setCurrentIndex(presets->rowCount() - 1);
}

// Called after the list has changed. Warns in two cases: the save failed, or it succeeded but an
// earlier file was set aside under the name in kept.
void GradientEditWidget::saveGradients()
{
    QString error;
    QString kept;
    if (!GradientListModel::getInstance()->saveGradients(&error, &kept)) {
        // The presets stay in the list for this run; only the file is behind.
        UserPrompts::instance()->warning(this, tr("Save gradients"),
                                         tr("The gradients could not be saved to %1:\n%2")
                                             .arg(GradientListModel::userGradientsPath, error),
                                         UserPrompts::Ok);
    } else if (!kept.isEmpty()) {
        UserPrompts::instance()->warning(this, tr("Save gradients"),
                                         tr("The gradients file %1 could not be read whole. It was kept as %2, "
                                            "and the gradients of this session were saved in a new file.")
                                             .arg(GradientListModel::userGradientsPath, kept),
                                         UserPrompts::Ok);
    }
}

// The result comes straight from EffectStops::colorAt(); trace has no effect.
QColor GradientEditWidget::getGradientColorAt(float position, GradientStops stops, bool wrap, bool trace)
{
    Q_UNUSED(trace)
    return EffectStops::colorAt(position, stops, wrap);
}
