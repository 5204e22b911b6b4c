/*
 * Holds the common part of the scene and mask editors: it builds the controls, fills them from one
 * shown element and carries edits back to the model. An editor derived from it lays out the rows,
 * ends with finishGrid and sets the texts with retranslateCommonTexts. To display something, it
 * sets the edited elements first and then calls showElement, which fills the fields with signals
 * blocked and connects to the element. From then on, user input travels from control to model
 * through undo steps or, for the master value, directly, and model signals travel back into the
 * controls without being taken for input.
 */
#include "configuration/scenes/sceneparamsformbase.h"

#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "editing/formproperties.h"
#include "lists/projectzonecombobox.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectscene.h"
#include "widgets/committedfield.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpacerItem>
#include <QTimeEdit>

#include <memory>
#include <vector>

namespace {

QTimeEdit* makeTimeEdit(const char* name, QWidget* parent)
{
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss.zzz"));
    edit->setMinimumTime(QTime(0, 0));
    edit->setMaximumTime(QTime(23, 59, 59, 999));
    return edit;
}

int msecs(const QTime& time)
{
    // An invalid time counts as zero, so it cannot distort the sum in checkTimes; 00:00:01.500
    // gives 1500.
    return time.isValid() ? QTime(0, 0).msecsTo(time) : 0;
}

} // namespace

SceneParamsFormBase::SceneParamsFormBase(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setAcceptDrops(true);
    // The grid stays empty here. Controls are only created as children of the form, and the
    // derived editor chooses the rows and their order through addRow and its companions.
    m_grid = new QGridLayout(this);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    QPalette palette = m_nameEdit->palette();
    const QColor placeholder = NvStyle::getInstance()->mainColor(3);
    // A palette keeps separate colours for each group, so setting only one would change the
    // placeholder when the window loses focus or the form is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    m_nameEdit->setPalette(palette);

    m_zoneComboBox = new ProjectZoneComboBox(this);
    m_zoneComboBox->setObjectName(QStringLiteral("zoneComboBox"));
    m_groupComboBox = new SceneProgramGroupComboBox(this);
    m_groupComboBox->setObjectName(QStringLiteral("groupComboBox"));
    m_riseTimeEdit = makeTimeEdit("riseTimeEdit", this);
    m_lastTimeEdit = makeTimeEdit("lastTimeEdit", this);
    m_lastTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fallTimeEdit = makeTimeEdit("fallTimeEdit", this);
    m_infTimeCheckBox = new QCheckBox(this);
    m_infTimeCheckBox->setObjectName(QStringLiteral("infTimeCheckBox"));
    m_lastTimeRow = new QWidget(this);
    auto* lastTimeLayout = new QHBoxLayout(m_lastTimeRow);
    lastTimeLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the two controls to this layout makes them children of the row widget, so the editor
    // can place duration and check box as a single cell.
    lastTimeLayout->addWidget(m_lastTimeEdit);
    lastTimeLayout->addWidget(m_infTimeCheckBox);

    m_timesErrorLabel = new QLabel(this);
    m_timesErrorLabel->setObjectName(QStringLiteral("timesErrorLabel"));
    m_timesErrorLabel->setStyleSheet(WidgetUtils::errorLabelStyleSheet());
    m_timesErrorLabel->hide();

    m_masterLabel = new QLabel(this);
    m_masterLabel->setObjectName(QStringLiteral("masterLabel"));
    m_masterLabel1 = new QLabel(QStringLiteral("TextLabel"), this);
    m_masterLabel1->setObjectName(QStringLiteral("masterLabel1"));
    m_masterLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_masterSlider = new QSlider(Qt::Horizontal, this);
    m_masterSlider->setObjectName(QStringLiteral("masterSlider"));
    m_masterSlider->setRange(0, 255);
    // The start value is set before the slider is connected below, so it does not run the edit
    // slots.
    m_masterSlider->setValue(255);

    m_descriptionButton = new QPushButton(this);
    m_descriptionButton->setObjectName(QStringLiteral("descriptionButton"));
    m_descriptionButton->setCheckable(true);
    m_descriptionTextEdit = new QPlainTextEdit(this);
    m_descriptionTextEdit->setObjectName(QStringLiteral("descriptionTextEdit"));
    m_descriptionTextEdit->hide();

    // The button is checkable and clicked carries the new checked state, so each click opens or
    // closes the description.
    connect(m_descriptionButton, &QPushButton::clicked, m_descriptionTextEdit, &QWidget::setVisible);
    // A typed, ticked or chosen value is one undo step once committed: the name and the
    // description of the shown element, the times and the group of every edited one.
    CommittedField::connect(m_nameEdit, this, [this](const QString& name) {
        pushPropertyEdit<FormProperty::Name>(editStack(), m_shown, name);
    });
    CommittedField::connect(m_descriptionTextEdit, this, [this](const QString& text) {
        pushPropertyEdit<FormProperty::Description>(editStack(), m_shown, text);
    });
    connect(m_zoneComboBox, &ProjectZoneComboBox::currentZoneChanged, this, &SceneParamsFormBase::zoneEditChanged);
    connect(m_groupComboBox, &SceneProgramGroupComboBox::currentGroupChanged, this,
            &SceneParamsFormBase::groupEditChanged);
    CommittedField::connect(m_riseTimeEdit, this, [this](QTime time) {
        pushPropertyEdit<FormProperty::SceneRisingTime>(editStack(), m_edited, time);
    });
    CommittedField::connect(m_lastTimeEdit, this, [this](QTime time) {
        pushPropertyEdit<FormProperty::SceneLastTime>(editStack(), m_edited, time);
    });
    CommittedField::connect(m_fallTimeEdit, this, [this](QTime time) {
        pushPropertyEdit<FormProperty::SceneFallingTime>(editStack(), m_edited, time);
    });
    CommittedField::connect(m_infTimeCheckBox, this, [this](bool infinite) {
        pushPropertyEdit<FormProperty::SceneInfiniteTime>(editStack(), m_edited, infinite);
    });
    // The elements are written first and the label is updated second. The label has its own slot
    // because the same update is needed when a value arrives from the model.
    connect(m_masterSlider, &QSlider::valueChanged, this, &SceneParamsFormBase::masterEditChanged);
    connect(m_masterSlider, &QSlider::valueChanged, this, &SceneParamsFormBase::slotMasterChanged);
    for (QTimeEdit* edit : {m_riseTimeEdit, m_lastTimeEdit, m_fallTimeEdit})
        connect(edit, &QTimeEdit::timeChanged, this, &SceneParamsFormBase::checkTimes);
    connect(m_infTimeCheckBox, &QCheckBox::toggled, this, &SceneParamsFormBase::checkTimes);
    // An infinite scene has no use for a duration, so ticking the box locks the duration field.
    // This works only while the box may emit signals; showElement and connectShown have to set the
    // state themselves.
    connect(m_infTimeCheckBox, &QCheckBox::toggled, m_lastTimeEdit, &QWidget::setDisabled);

    // Nothing is shown yet, so the form stays disabled until showElement receives an element.
    setEnabled(false);
}

SceneParamsFormBase::~SceneParamsFormBase()
{
    // The connections must go before the members do. Qt would drop them only in the QObject
    // destructor, when the members that the connected lambdas use are already destroyed.
    disconnectShown();
}

QLabel* SceneParamsFormBase::addRow(const char* labelText, QWidget* editor)
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only the pointer to the text is kept, so it has to outlive the form, as a string literal
    // does. The label stays blank until retranslateCommonTexts translates it.
    m_rowLabels.append({label, labelText});
    m_grid->addWidget(label, m_row, 0);
    // Without an editor the row gets only its label, and the second column stays free for the
    // caller.
    if (editor)
        m_grid->addWidget(editor, m_row, 1);
    ++m_row;
    return label;
}

void SceneParamsFormBase::addSpanningRow(QWidget* widget, Qt::Alignment alignment)
{
    m_grid->addWidget(widget, m_row++, 0, 1, 2, alignment);
}

void SceneParamsFormBase::addMasterRow()
{
    // The value beside its slider: the caption column stays as narrow as the other captions.
    m_masterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* value = new QHBoxLayout;
    // Room for the largest value, so the slider stays put as the value changes.
    m_masterLabel1->setMinimumWidth(m_masterLabel1->fontMetrics().horizontalAdvance(QStringLiteral("255")));
    value->addWidget(m_masterLabel1);
    value->addWidget(m_masterSlider, 1);
    m_grid->addWidget(m_masterLabel, m_row, 0);
    m_grid->addLayout(value, m_row, 1);
    ++m_row;
}

void SceneParamsFormBase::addDescriptionRows(const char* buttonText)
{
    m_descriptionButtonText = buttonText;
    m_grid->addWidget(m_descriptionButton, m_row++, 0);
    // The row counter is not advanced after the text field, so this must be the last content
    // added. With the counter at 7, the button takes row 7 and the text row 8, and a later addRow
    // would land on row 8 too.
    m_grid->addWidget(m_descriptionTextEdit, m_row, 0, 1, 2);
}

void SceneParamsFormBase::finishGrid()
{
    m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    // The spacers sit in a third column, beside the two that hold captions and editors. The first
    // takes up spare width. The second takes up spare height in the current row, which after
    // addDescriptionRows is the row of the description text.
    m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), m_row, 2);
}

void SceneParamsFormBase::retranslateCommonTexts()
{
    // metaObject is virtual, so the context is the class name of the actual editor, and each
    // editor can have its own translations of the shared texts. It also means that the call has to
    // come from the derived class once its rows exist.
    const char* context = metaObject()->className();
    for (const auto& row : qAsConst(m_rowLabels))
        row.first->setText(QCoreApplication::translate(context, row.second));
    m_infTimeCheckBox->setText(QCoreApplication::translate(context, "inf"));
    m_timesErrorLabel->setText(QCoreApplication::translate(context, "Fades and duration are too short"));
    m_masterLabel->setText(QCoreApplication::translate(context, "Master value:"));
    if (m_descriptionButtonText)
        m_descriptionButton->setText(QCoreApplication::translate(context, m_descriptionButtonText));
}

void SceneParamsFormBase::setParams(bool params)
{
    m_params = params;
    // The flag changes the width that sizeForHeight gives, 1000 with parameters and 400 without,
    // so the surrounding layout is told to ask for the size again.
    updateGeometry();
}

QSize SceneParamsFormBase::sizeForHeight(int height) const
{
    return QSize(m_params ? 1000 : 400, height);
}

void SceneParamsFormBase::setDefaultName(const QString& name)
{
    m_defaultName = name;
    m_nameEdit->setPlaceholderText(name);
}

void SceneParamsFormBase::storeProject(Project* project)
{
    // The project is held in a QPointer and turns null when it is deleted, which is why checkTimes
    // and acceptsDrop test it first.
    m_project = project;
    m_zoneComboBox->setProject(project);
    m_groupComboBox->setProject(project);
}

void SceneParamsFormBase::setEditedElements(const QList<QSharedPointer<ProjectScene>>& elements)
{
    // This replaces the list but leaves the fields alone, so showElement has to follow.
    m_edited = elements;
}

void SceneParamsFormBase::disconnectShown()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_shownConnections))
        disconnect(connection);
    m_shownConnections.clear();
}

void SceneParamsFormBase::showElement(const QSharedPointer<ProjectScene>& element)
{
    // The shown element is always among the edited ones. With A and B set and C shown, edits reach
    // A, B and C. The list only grows here, so showing another element without setting the list
    // first would keep the earlier ones as edit targets.
    if (element && !m_edited.contains(element))
        m_edited.append(element);

    QList<QObject*> quiet = {m_zoneComboBox,  m_groupComboBox,   m_riseTimeEdit, m_lastTimeEdit,
                             m_infTimeCheckBox, m_fallTimeEdit, m_masterSlider, m_nameEdit,
                             m_descriptionTextEdit};
    quiet += extraQuietControls();
    // The blockers live until the function returns, including the early return for null. Without
    // them, filling the slider, the zone or the group would count as input and copy the shown
    // element's value into all the edited elements.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : qAsConst(quiet))
        blockers.push_back(std::make_unique<QSignalBlocker>(control));

    // The old element must be disconnected before it is replaced, or its later changes would still
    // be written into fields that now show another element.
    disconnectShown();
    m_shown = element;
    // With no element the fields keep their last contents; only the disabled state shows that they
    // stand for nothing.
    if (!element) {
        setEnabled(false);
        return;
    }
    m_nameEdit->setText(element->getName());
    m_descriptionTextEdit->setPlainText(element->getDescription());
    m_riseTimeEdit->setTime(element->getRisingTime());
    m_lastTimeEdit->setTime(element->getLastTime());
    m_fallTimeEdit->setTime(element->getFallingTime());
    m_infTimeCheckBox->setChecked(element->getInfiniteTime());
    // The check box is blocked, so its toggled signal cannot lock the duration field. The master
    // label below is set by hand for the same reason.
    m_lastTimeEdit->setDisabled(element->getInfiniteTime());
    m_masterSlider->setValue(element->getMasterValue());
    m_masterLabel1->setText(QString::number(element->getMasterValue()));
    m_zoneComboBox->setProjectZone(element->getProjectZone());
    m_groupComboBox->setSceneProgramGroup(element->getProjectSceneProgramGroup());
    fillExtraFields(element);
    // The blocked time fields did not trigger the check, so it runs once here, after all three
    // times and the infinite flag are in place.
    checkTimes();
    connectShown(element);
    setEnabled(true);
}

void SceneParamsFormBase::connectShown(const QSharedPointer<ProjectScene>& element)
{
    // The raw pointer serves only as the sender. The lambdas below capture the form but not the
    // scene, so the connections do not keep the scene alive.
    ProjectScene* scene = element.data();
    // Shows a model value in a control without letting the control report it as an edit.
    auto quietly = [](QObject* control, auto&& apply) {
        const QSignalBlocker blocker(control);
        apply();
    };
    m_shownConnections << connect(scene, &NamedEntity::nameChanged, this, &SceneParamsFormBase::slotNameChanged)
                       << connect(scene, &NamedEntity::descriptionChanged, this,
                                  &SceneParamsFormBase::slotDescriptionChanged)
                       << connect(scene, &ProjectScene::risingTimeChanged, this,
                                  [this, quietly](QTime time) {
                                      quietly(m_riseTimeEdit, [&] { m_riseTimeEdit->setTime(time); });
                                      // Blocking the control also silences the form's own
                                      // timeChanged connection, so the check has to be called
                                      // directly. The other time values and the infinite flag need
                                      // the same call.
                                      checkTimes();
                                  })
                       << connect(scene, &ProjectScene::lastTimeChanged, this,
                                  [this, quietly](QTime time) {
                                      quietly(m_lastTimeEdit, [&] { m_lastTimeEdit->setTime(time); });
                                      checkTimes();
                                  })
                       << connect(scene, &ProjectScene::fallingTimeChanged, this,
                                  [this, quietly](QTime time) {
                                      quietly(m_fallTimeEdit, [&] { m_fallTimeEdit->setTime(time); });
                                      checkTimes();
                                  })
                       << connect(scene, &ProjectScene::infiniteTimeChanged, this,
                                  [this, quietly](bool infinite) {
                                      quietly(m_infTimeCheckBox, [&] { m_infTimeCheckBox->setChecked(infinite); });
                                      // The duration field is locked or released here because the
                                      // blocked check box does not report its change.
                                      m_lastTimeEdit->setDisabled(infinite);
                                      checkTimes();
                                  })
                       << connect(scene, &ProjectScene::masterValueChanged, this,
                                  [this, quietly](int value) {
                                      quietly(m_masterSlider, [&] { m_masterSlider->setValue(value); });
                                      slotMasterChanged(value);
                                  })
                       << connect(scene, &ProjectScene::projectZoneChanged, this,
                                  [this, quietly](QSharedPointer<ProjectZone> zone) {
                                      quietly(m_zoneComboBox, [&] { m_zoneComboBox->setProjectZone(zone); });
                                  })
                       << connect(scene, &ProjectScene::ProjectSceneProgramGroupChanged, this,
                                  [this, quietly](QSharedPointer<ProjectSceneProgramGroup> group) {
                                      quietly(m_groupComboBox,
                                              [&] { m_groupComboBox->setSceneProgramGroup(group); });
                                  });
    connectExtraFields(element);
}

void SceneParamsFormBase::slotNameChanged(const QString& name)
{
    // A name typed in this field comes back through the model with the same text. Setting it again
    // would move the cursor to the end and drop the field's undo history, so equal text is left
    // alone.
    if (m_nameEdit->text() != name) {
        const QSignalBlocker blocker(m_nameEdit);
        m_nameEdit->setText(name);
    }
}

void SceneParamsFormBase::slotDescriptionChanged(const QString& description)
{
    // The comparison spares the cursor position and the editor's own undo history when the
    // committed text returns from the model.
    if (m_descriptionTextEdit->toPlainText() != description) {
        const QSignalBlocker blocker(m_descriptionTextEdit);
        m_descriptionTextEdit->setPlainText(description);
    }
}

void SceneParamsFormBase::groupEditChanged(QSharedPointer<ProjectSceneProgramGroup> group)
{
    pushPropertyEdit<FormProperty::SceneGroup>(editStack(), m_edited, group);
}

QUndoStack* SceneParamsFormBase::editStack() const
{
    return FormProperty::stackFor(m_project, m_shown, m_undoStack);
}

void SceneParamsFormBase::masterEditChanged(int value)
{
    // The value goes straight into the elements, without an undo step, for every value the slider
    // reports. The shown element's change signal then returns to the form, but the slider is
    // blocked and already has that value, so no loop arises.
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_edited)) {
        if (scene)
            scene->setMasterValue(value);
    }
}

void SceneParamsFormBase::slotMasterChanged(int value)
{
    m_masterLabel1->setText(QString::number(value));
}

void SceneParamsFormBase::checkTimes()
{
    // Without a project the threshold is 0, which no sum can fall below, so the warning stays
    // hidden.
    const int threshold = m_project ? ProjectDetails::getMinTimeResolutionMs(m_project->getDriverType()) : 0;
    const int total = msecs(m_riseTimeEdit->time()) + msecs(m_lastTimeEdit->time()) + msecs(m_fallTimeEdit->time());
    // With a threshold of 100 ms, fades of 30 and 20 and no duration give 50 and show the warning,
    // while a sum of exactly 100 does not. An infinite scene is never reported. The check only
    // shows or hides the label and changes no value.
    m_timesErrorLabel->setVisible(!m_infTimeCheckBox->isChecked() && total < threshold);
}

bool SceneParamsFormBase::acceptsDrop(const QMimeData* data, bool groupsAllowed) const
{
    if (!m_project || !m_shown || m_edited.isEmpty())
        return false;
    // The cast gives null for drag data of another type, such as text from another program, and
    // that drag is refused.
    const auto* mime = qobject_cast<const NvMimeData*>(data);
    if (!mime)
        return false;
    // Zones are looked at first and decide alone: two zones with one group are refused even where
    // groups are allowed, and one zone is accepted whatever groups come with it.
    if (mime->hasZones())
        return mime->zones().size() == 1;
    return groupsAllowed && mime->hasConfigElementGroups() && mime->configElementGroups().size() == 1;
}
