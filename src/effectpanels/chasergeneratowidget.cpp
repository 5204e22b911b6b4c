/*
 * Builds the chaser generator's panel as collapsible pages above an "Apply" button and passes user
 * input on as signals. One constructor makes the widgets and wires them to the panel's signals;
 * the other delegates to it with a new player widget and then connects those signals to a
 * generator. Picked elements go into the list model, which reports the resulting list. A change of
 * project refills the scene box and then resets the list and the scene choice.
 */
#include "effectpanels/chasergeneratowidget.h"

#include "effectpanels/effectplayerwidget.h"
#include "effects/chaserelementsmodel.h"
#include "effects/chasergenerator.h"
#include "lists/projectscenecombobox.h"
#include "model/hardware/projectelement.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTimeEdit>
#include <QVBoxLayout>

ChaserGeneratoWidget::ChaserGeneratoWidget(QWidget* playerWidget, QWidget* parent)
    : QWidget(parent)
{
    m_selectElementsButton = new NvButton(tr("Select elements"));
    m_selectElementsButton->setCheckable(true);
    m_editValuesButton = new NvButton(tr("Edit values"));
    m_applyButton = new NvButton(tr("Apply"));
    m_cancelButton = new NvButton(tr("Cancel"));
    m_removeButton = new NvButton(tr("Remove"));
    // A view does not take ownership of its model, so the panel is made the parent.
    m_elementsModel = new ChaserElementsModel(this);
    m_elementsView = new QListView;
    m_elementsView->setObjectName(QStringLiteral("chaserElementsView"));
    m_elementsView->setModel(m_elementsModel);
    m_elementsView->setDragDropMode(QAbstractItemView::DragDrop);
    // With move as the default action, dragging inside the list reorders elements instead of
    // copying them.
    m_elementsView->setDefaultDropAction(Qt::MoveAction);
    m_elementsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_incrementalCheckBox = new QCheckBox(tr("incremental"));
    m_pushValuesCheckBox = new QCheckBox(tr("push values"));
    // Matches the unticked incremental box; from then on the connection between the two boxes
    // keeps them in step. Unticking incremental only disables this box: its tick stays and
    // pushValuesChanged is not emitted.
    m_pushValuesCheckBox->setEnabled(false);
    m_riseTimeEdit = new QTimeEdit;
    m_riseTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    m_riseTimeEdit->setTime(QTime(0, 0));
    m_lastTimeEdit = new QTimeEdit;
    m_lastTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    // 300 milliseconds. Both times are set before the signals are connected below, so these
    // starting values are not reported.
    m_lastTimeEdit->setTime(QTime(0, 0, 0, 300));
    m_sceneComboBox = new ProjectSceneComboBox;
    m_sceneComboBox->setNoneScene(true);

    // Widgets created without a parent get one when a layout or the tool box takes them in, which
    // also settles who deletes them.
    auto* values = new QWidget;
    auto* valuesLayout = new QVBoxLayout(values);
    valuesLayout->addWidget(m_sceneComboBox);
    valuesLayout->addWidget(m_editValuesButton);
    valuesLayout->addWidget(m_cancelButton);
    auto* elements = new QWidget;
    auto* elementsLayout = new QVBoxLayout(elements);
    elementsLayout->addWidget(m_selectElementsButton);
    elementsLayout->addWidget(m_elementsView);
    elementsLayout->addWidget(m_removeButton);
    auto* parameters = new QWidget;
    auto* parametersLayout = new QVBoxLayout(parameters);
    parametersLayout->addWidget(m_incrementalCheckBox);
    parametersLayout->addWidget(m_pushValuesCheckBox);
    auto* times = new QGridLayout;
    times->addWidget(new QLabel(tr("Rise time")), 0, 0);
    times->addWidget(m_riseTimeEdit, 0, 1);
    times->addWidget(new QLabel(tr("Last time")), 1, 0);
    times->addWidget(m_lastTimeEdit, 1, 1);
    parametersLayout->addLayout(times);

    auto* toolBox = new MultiToolBox;
    toolBox->addItem(values, tr("Values"), QIcon());
    toolBox->addItem(elements, tr("Elements"), QIcon());
    toolBox->addItem(parameters, tr("Parameters"), QIcon());
    // Without a player widget the panel simply has no preview page.
    if (playerWidget)
        toolBox->addItem(playerWidget, tr("Preview"), QIcon());
    // Pages start closed; the first one open shows where to begin instead of bare headers.
    toolBox->expandItem(values);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolBox);
    layout->addWidget(m_applyButton);
    layout->addStretch();

    connect(m_sceneComboBox, &ProjectSceneComboBox::ProjectSceneChanged, this, &ChaserGeneratoWidget::activeScene);
    connect(m_cancelButton, &QPushButton::clicked, this, &ChaserGeneratoWidget::slotCancel);
    connect(m_removeButton, &QPushButton::clicked, this, &ChaserGeneratoWidget::slotRemoveSelected);
    connect(m_incrementalCheckBox, &QCheckBox::toggled, this, &ChaserGeneratoWidget::incrementalChanged);
    connect(m_incrementalCheckBox, &QCheckBox::toggled, m_pushValuesCheckBox, &QCheckBox::setEnabled);
    connect(m_applyButton, &QPushButton::clicked, this, &ChaserGeneratoWidget::accepted);
    connect(m_editValuesButton, &QPushButton::clicked, this, &ChaserGeneratoWidget::begin);
    connect(m_elementsModel, &ChaserElementsModel::elementsChanged, this, &ChaserGeneratoWidget::elementsChanged);
    connect(m_pushValuesCheckBox, &QCheckBox::toggled, this, &ChaserGeneratoWidget::pushValuesChanged);
    connect(m_riseTimeEdit, &QTimeEdit::timeChanged, this, &ChaserGeneratoWidget::switchInTimeChanged);
    connect(m_lastTimeEdit, &QTimeEdit::timeChanged, this, &ChaserGeneratoWidget::stepTimeChanged);
}

// The player is created inside the delegating call, so it is on its page before this body runs.
// The generator must not be null, as it is used at once.
ChaserGeneratoWidget::ChaserGeneratoWidget(ChaserGenerator* effect, QWidget* parent)
    : ChaserGeneratoWidget(new EffectPlayerWidget, parent)
{
    // No pointer to the new player was kept, so it is searched for among the descendants. This
    // depends on the tool box having made the player part of this widget's tree.
    auto* player = findChild<EffectPlayerWidget*>();
    player->setPlayer(effect->getPlayer());
    player->showMovieButton(false);
    using G = ChaserGenerator;
    connect(this, &ChaserGeneratoWidget::begin, effect, &G::slotBegin);
    connect(this, &ChaserGeneratoWidget::incrementalChanged, effect, &G::setIncremental);
    connect(this, &ChaserGeneratoWidget::pushValuesChanged, effect, &G::setPushValues);
    connect(this, &ChaserGeneratoWidget::accepted, effect, &G::createSaveProgram);
    connect(this, &ChaserGeneratoWidget::elementsChanged, effect, &G::setChaserElements);
    connect(this, &ChaserGeneratoWidget::switchInTimeChanged, effect, &G::setSwitchInTime);
    connect(this, &ChaserGeneratoWidget::stepTimeChanged, effect, &G::setStepTime);
    connect(this, &ChaserGeneratoWidget::activeScene, effect, &G::setRefScene);
    // The generator announces a project change itself, and the panel then reloads its scenes.
    connect(effect, &G::projectReset, this, &ChaserGeneratoWidget::setProject);
    // Runs after all connections are made, so that whatever the scene box and the list report
    // while being reset reaches the generator.
    if (effect->getProject())
        setProject(effect->getProject());
}

ChaserGeneratoWidget::~ChaserGeneratoWidget() = default;

QList<QSharedPointer<ProjectElement>> ChaserGeneratoWidget::getElements() const { return m_elementsModel->elements(); }

// Adds an element only while "Select elements" is pressed and exactly one element is selected.
// Clicking three elements in turn sends three to the model in that order, while selecting all
// three at once adds none.
void ChaserGeneratoWidget::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection)
{
    if (m_selectElementsButton->isChecked() && newSelection.size() == 1)
        m_elementsModel->slotAppendElement(newSelection.first());
}

void ChaserGeneratoWidget::slotCancel()
{
    m_elementsModel->slotClear();
    // Index 0 is the first entry of the box; an empty box gets -1, which means no current entry.
    // The check boxes and the times keep their state.
    m_sceneComboBox->setCurrentIndex(m_sceneComboBox->count() > 0 ? 0 : -1);
}

void ChaserGeneratoWidget::setProject(Project* project)
{
    // The scenes have to be loaded first, because slotCancel() picks its index from the number of
    // entries.
    m_sceneComboBox->setProject(project);
    slotCancel();
}

// Collects plain row numbers before anything is removed, since removing rows one at a time would
// shift those still waiting. They come in the selection's order, which need not be ascending: the
// list may be 4, 1 as well as 1, 4.
void ChaserGeneratoWidget::slotRemoveSelected()
{
    QList<int> rows;
    for (const QModelIndex& index : m_elementsView->selectionModel()->selectedIndexes())
        rows.append(index.row());
    m_elementsModel->slotRemoveIndexes(rows);
}
