/*
 * Lets the user pick one effect from a combo box and shows that effect's parameter panel below it.
 * The effects are built on first show or first access; until then the project, undo stack and
 * elements are merely stored, and makeEffects() hands them on. Row i of the combo stands for
 * m_effects[i], and slotEffectsComboIndexChanged() relies on that to show one effect, hide the
 * others and swap the panel. Hiding the widget hides the effects and withdraws the plan's preview
 * if it shows one of them.
 */
#include "effectpanels/effectswidget.h"

#include "effectpanels/chasergeneratowidget.h"
#include "effectpanels/effectpanelfactory.h"
#include "effects/abstracteffect.h"
#include "effects/dropseffect.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "widgets/iconloader.h"
#include "widgets/nvscrollarea.h"
#include "widgets/widgetutils.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EffectsWidget::EffectsWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new NvScrollArea(QSize(380, 16777215), this);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    // As narrow as the chosen effect's panel allows: the dock shares the window's width
    // with the plan and the element editors.
    auto* page = new QWidget;
    m_paramsLayout = new QVBoxLayout(page);
    scroll->setWidget(page);
    WidgetUtils::keepContentWidth(scroll);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_effectsCombo = new QComboBox(page);
    m_effectsCombo->setFixedWidth(280);
    m_effectsCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_resetButton = new QPushButton(page);
    const QIcon resetIcon = IconLoader::getInstance()->getIcon(QStringLiteral("reset"));
    if (resetIcon.isNull())
        m_resetButton->setText(tr("R"));
    else
        m_resetButton->setIcon(resetIcon);
    m_resetButton->setMaximumWidth(30);
    m_resetButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    top->addWidget(m_effectsCombo);
    top->addWidget(m_resetButton);
    top->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_paramsLayout->addLayout(top);
    // Takes the spare height. The panel goes in at index 1, between the top row and this spacer,
    // and so stays at the top.
    m_paramsLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslate();

    connect(m_effectsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EffectsWidget::slotEffectsComboIndexChanged);
    connect(m_resetButton, &QPushButton::clicked, this, &EffectsWidget::slotReset);
}

void EffectsWidget::ensureEffects() const
{
    // The effects and their panels are made when the panel is first shown or asked for:
    // the window starts without it in view.
    if (m_effectsMade)
        return;
    // The const accessors come through here too, hence the cast.
    const_cast<EffectsWidget*>(this)->makeEffects();
}

void EffectsWidget::makeEffects()
{
    // Set before the building starts, so an accessor called meanwhile returns at once instead of
    // starting a second build.
    m_effectsMade = true;
    m_effects = EffectPanelFactory::makeListedEffects();
    // Reset scatters the circles anew.
    for (const auto& effect : qAsConst(m_effects)) {
        if (auto* circles = qobject_cast<DropsEffect*>(effect.data()))
            connect(this, &EffectsWidget::refresh, circles, &DropsEffect::recalculateAll);
    }

    {
        // Chosen as at the panel's start: no project takes the first effect as its active
        // element here.
        const QSignalBlocker comboBlocker(m_effectsCombo);
        // With m_project null the slot below skips setActiveConfigElement(); the pointer is put
        // back at the end of the block.
        Project* project = m_project;
        m_project = nullptr;
        for (const auto& effect : qAsConst(m_effects)) {
            m_effectsCombo->addItem(iconOf(*effect), effect->getName());
            m_effectsCombo->setItemData(m_effectsCombo->count() - 1, effect->getDescription(), Qt::ToolTipRole);
            connect(effect.data(), &AbstractEffect::activeScene, this, &EffectsWidget::activeScene);
            connect(effect.data(), &AbstractEffect::activeListScene, this, &EffectsWidget::activeListScene);
        }
        if (!m_effects.isEmpty()) {
            m_effectsCombo->setCurrentIndex(0);
            // The combo's signals are blocked, and addItem() has already made row 0 current, so
            // the slot has to be called by hand.
            slotEffectsComboIndexChanged(0);
        } else {
            slotEffectsComboIndexChanged(-1);
        }
        // Undoes the show(false) made by the slot, so building the list leaves the effects hidden.
        for (const auto& effect : qAsConst(m_effects))
            effect->hide();
        m_project = project;
    }

    // What the window handed over before the effects were made.
    for (const auto& effect : qAsConst(m_effects)) {
        // Connected after the first selection, so a showRequested raised during it is not passed
        // on to the plan.
        connect(effect.data(), &AbstractEffect::showRequested, this, &EffectsWidget::effectShowRequested);
        if (m_undoStack)
            effect->setUndoStack(m_undoStack);
        if (m_project)
            effect->setProject(m_project);
        // The flag tells an empty list that was handed over from no list at all.
        if (m_elementsGiven)
            effect->setProjectElements(m_elements);
    }
    // Lets go of the shared elements; from now on setProjectElements() passes its list straight to
    // the effects.
    m_elements.clear();
}

void EffectsWidget::showEvent(QShowEvent* event)
{
    ensureEffects();
    QWidget::showEvent(event);
}

QList<QSharedPointer<AbstractEffect>> EffectsWidget::effects() const
{
    ensureEffects();
    return m_effects;
}

QComboBox* EffectsWidget::effectsCombo() const
{
    ensureEffects();
    return m_effectsCombo;
}

QWidget* EffectsWidget::paramsWidget() const
{
    ensureEffects();
    return m_paramsWidget;
}

EffectsWidget::~EffectsWidget()
{
    // The parameter panels belong to the effects; take the shown one out of the page first.
    if (m_paramsWidget) {
        m_paramsLayout->removeWidget(m_paramsWidget);
        // Without a parent the panel is no longer deleted as a child of the page.
        m_paramsWidget->setParent(nullptr);
    }
    // Runs while the page still exists: QWidget deletes the child widgets after this body has
    // finished.
    m_effects.clear();
}

void EffectsWidget::retranslate()
{
    m_effectsCombo->setStatusTip(tr("Select effect"));
    m_resetButton->setToolTip(tr("Reset effect"));
    m_resetButton->setStatusTip(tr("Reset effect"));
    // The letter stands in for a missing icon, so it is set again just in that case.
    if (m_resetButton->icon().isNull())
        m_resetButton->setText(tr("R"));
}

void EffectsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // Before the effects are made both counts are 0 and there is nothing to rename.
    for (int i = 0; i < m_effects.size() && i < m_effectsCombo->count(); ++i)
        m_effectsCombo->setItemText(i, m_effects.at(i)->getName());
}

void EffectsWidget::setGraphicsScene(CustomGraphicsScene* scene) { m_graphicsScene = scene; }

void EffectsWidget::setUndoStack(QUndoStack* undoStack)
{
    // Kept as well as passed on: with no effects yet the loop does nothing, and makeEffects()
    // reads the member later.
    m_undoStack = undoStack;
    for (const auto& effect : qAsConst(m_effects))
        effect->setUndoStack(undoStack);
}

void EffectsWidget::setProject(Project* project)
{
    // Also read by the combo and reset slots, which make the chosen effect the project's active
    // element.
    m_project = project;
    for (const auto& effect : qAsConst(m_effects))
        effect->setProject(project);
}

void EffectsWidget::setProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    if (!m_effectsMade) {
        // A further call before the effects are made replaces this list.
        m_elements = elements;
        m_elementsGiven = true;
        return;
    }
    for (const auto& effect : qAsConst(m_effects))
        effect->setProjectElements(elements);
}

void EffectsWidget::slotPlanSelectionChanged(QList<QSharedPointer<ProjectElement>> elements)
{
    for (const auto& effect : qAsConst(m_effects)) {
        // A chaser panel picks elements on the plan while its button is down; none made, none down.
        if (auto* chaser = qobject_cast<ChaserGeneratoWidget*>(EffectPanelFactory::madePanelFor(effect.data())))
            chaser->slotSelectionChanged(elements);
    }
}

void EffectsWidget::stopAllEffects()
{
    // Reads m_effects directly, so stopping does not cause the effects to be built.
    for (const auto& effect : qAsConst(m_effects))
        effect->hide();
}

// Runs from the combo's signal and from makeEffects(). An index of -1 or past the end hides the
// effects and leaves no panel.
void EffectsWidget::slotEffectsComboIndexChanged(int index)
{
    if (index != -1 && m_project && index < m_effects.size())
        m_project->setActiveConfigElement(m_effects.at(index));
    if (m_paramsWidget) {
        m_paramsWidget->hide();
        // Taking the panel out of the layout does not change its parent: it remains a hidden child
        // of the page.
        m_paramsLayout->removeWidget(m_paramsWidget);
    }
    for (int i = 0; i < m_effects.size(); ++i) {
        if (i == index)
            m_effects.at(i)->show(false);
        else
            m_effects.at(i)->hide();
    }
    if (index < 0 || index >= m_effects.size()) {
        m_paramsWidget = nullptr;
        return;
    }
    m_paramsWidget = EffectPanelFactory::panelFor(m_effects.at(index).data());
    // Without a panel the page keeps just its top row.
    if (m_paramsWidget) {
        m_paramsLayout->insertWidget(1, m_paramsWidget);
        m_paramsWidget->show();
    }
}

void EffectsWidget::slotReset()
{
    const int index = m_effectsCombo->currentIndex();
    if (index < 0 || index >= m_effects.size())
        return;
    // Passes true where a plain selection passes false.
    m_effects.at(index)->show(true);
    if (m_project)
        m_project->setActiveConfigElement(m_effects.at(index));
    // Reaches each DropsEffect through the connections made in makeEffects(), whichever effect is
    // selected.
    emit refresh();
}

void EffectsWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (const auto& effect : qAsConst(m_effects)) {
        // An effect from elsewhere, not in this list, is left on the plan.
        effect->hide();
        // The plan shows the effect's scene through the tab's preview while it shows the effect.
        if (m_graphicsScene && m_graphicsScene->getAbstractEffect() == effect.data())
            emit effectShowRequested(nullptr, true);
    }
}

// Gives a null icon when the file does not exist, so the combo row shows its text alone.
QIcon EffectsWidget::iconOf(const AbstractEffect& effect)
{
    const QString path = IconLoader::getInstance()->getIconPath(QStringLiteral("effectsIcons/") + effect.getIconName());
    if (QFileInfo::exists(path))
        return QIcon(path);
    return QIcon();
}
