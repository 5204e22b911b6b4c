/*
 * Shows and edits the position and rotation that the selected fixtures share, converting between
 * stored lengths and the preferred unit. Values flow out through recalc(), which fills the fields
 * with signals blocked, and back in through setValues(), which pushes commands onto the undo
 * stack. An element's change signal leads back to recalc(), so a move made here, by undo or
 * elsewhere refreshes the fields in the same way. While the window is hidden these refreshes are
 * skipped, and showEvent() catches up. Without an undo stack nothing is moved.
 */
#include "plan/setdevicexyangledialog.h"

#include "core/preferences.h"
#include "editing/planelementcommands.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "plan/mydoublespinbox.h"
#include "ui_setdevicexyangledialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QUndoStack>

#include <algorithm>

namespace {

// Scene y grows downwards. Unless the preference puts the origin at the top left, the fields show
// y negated, so a stored y of -3 reads as 3. Each place that reads or writes a y field must apply
// the same flip, or values would change sign on the way back.
bool fieldsShowYUp()
{
    return !Preferences::getInstance()->startCoordsAtTopLeft();
}

// A cleared spin box still returns a number from value(), so only its text tells whether the
// fixtures disagree. cleanText() leaves out the suffix, which stays in a blank field.
bool isBlank(const QDoubleSpinBox* field)
{
    return field->cleanText().isEmpty();
}

// The spin box's own range before a plan gives one.
constexpr double kDefaultMinimum = 0.0;
constexpr double kDefaultMaximum = 99.99;

} // namespace

SetDeviceXYAngleDialog::SetDeviceXYAngleDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::SetDeviceXYAngleDialog)
{
    m_ui->setupUi(this);
    m_ui->xSpinBox->setSuffix(GraphicProjectRuler::getUnitAbb(m_unit));
    m_ui->ySpinBox->setSuffix(GraphicProjectRuler::getUnitAbb(m_unit));
    m_ui->rSpinBox->setSuffix(QStringLiteral("\u00b0"));

    // m_unit starts as METER, and the suffixes above already match that. Only another primary unit
    // needs the step and suffixes set again; no project is attached yet and the window is hidden,
    // so unitsChanged() touches nothing else here.
    const GraphicProjectRuler::Unit primary = Preferences::getInstance()->getPrimaryUnit();
    const GraphicProjectRuler::Unit secondary = Preferences::getInstance()->getSecondaryUnit();
    if (primary != m_unit) {
        m_unit = primary;
        setStep(primary, secondary);
        unitsChanged();
    }

    // A braced list needs one element type, hence the casts to the common base. All five buttons
    // share one slot, which tells them apart by sender().
    for (QPushButton* button : {static_cast<QPushButton*>(m_ui->xButton), static_cast<QPushButton*>(m_ui->yButton),
                                static_cast<QPushButton*>(m_ui->rButton), static_cast<QPushButton*>(m_ui->xyButton),
                                static_cast<QPushButton*>(m_ui->xyrButton)})
        connect(button, &QPushButton::clicked, this, &SetDeviceXYAngleDialog::slotButtonPressed);
    for (MyDoubleSpinBox* field : {m_ui->xSpinBox, m_ui->ySpinBox, m_ui->rSpinBox}) {
        // Following, a typed value moves the fixtures once committed (Return, leaving the
        // field), as one step; the arrows and the wheel still move them at each step.
        field->setKeyboardTracking(false);
        connect(field, &MyDoubleSpinBox::returnPressed, this, &SetDeviceXYAngleDialog::slotReturnPressed);
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &SetDeviceXYAngleDialog::slotValueChanged);
    }
    connect(m_ui->closeWindowButton, &QPushButton::clicked, this, &QDialog::close);
    // Return in a field applies that field alone, never a default button as well.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The shortcuts do nothing until setUndoStack() connects them to a stack. They are created
    // before the event filter is installed because the filter reads their keys.
    m_undoShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this);
    m_undoShortcut->setContext(Qt::WindowShortcut);
    m_redoShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), this);
    m_redoShortcut->setContext(Qt::WindowShortcut);
    for (MyDoubleSpinBox* field : {m_ui->xSpinBox, m_ui->ySpinBox, m_ui->rSpinBox})
        field->installEventFilter(this);
}

SetDeviceXYAngleDialog::~SetDeviceXYAngleDialog()
{
    delete m_ui;
}

// Detaches from the old project before taking the new one, so a plan that is no longer shown
// cannot change the ranges. The signal only reports later changes, so the current rectangle is
// fetched once by hand. With null, the last plan range stays in use.
void SetDeviceXYAngleDialog::setProject(Project* project)
{
    if (m_project) {
        disconnect(m_project.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_project.data(), nullptr);
    }
    m_project = project;
    if (m_project) {
        connect(m_project.data(), &Project::projectRectChanged, this, &SetDeviceXYAngleDialog::projectRectChanged);
        projectRectChanged(m_project->getProjectRect());
    }
}

// Rewires the two shortcuts. If the old connections stayed, one Ctrl+Z would undo on both stacks.
void SetDeviceXYAngleDialog::setUndoStack(QUndoStack* undoStack)
{
    if (m_undoStack) {
        disconnect(m_undoShortcut, nullptr, m_undoStack.data(), nullptr);
        disconnect(m_redoShortcut, nullptr, m_undoStack.data(), nullptr);
    }
    m_undoStack = undoStack;
    if (m_undoStack) {
        connect(m_undoShortcut, &QShortcut::activated, m_undoStack.data(), &QUndoStack::undo);
        connect(m_redoShortcut, &QShortcut::activated, m_undoStack.data(), &QUndoStack::redo);
    }
}

// Replaces the selection. The old elements are disconnected first, as they may live on elsewhere
// and would keep triggering recalc() for fixtures no longer selected. Null entries are allowed and
// are skipped wherever the list is walked.
void SetDeviceXYAngleDialog::setProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (element) {
            disconnect(element.data(), nullptr, this, nullptr);
            disconnect(this, nullptr, element.data(), nullptr);
        }
    }
    m_elements = elements;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (!element)
            continue;
        connect(element.data(), &ProjectElement::positionChanged, this,
                &SetDeviceXYAngleDialog::positionRotationChanged);
        connect(element.data(), &ProjectElement::rotationChanged, this,
                &SetDeviceXYAngleDialog::positionRotationChanged);
    }
    if (isVisible())
        recalc();
}

// The unit must be stored before unitsChanged() runs, because the suffix, the plan range and the
// field values are all computed from m_unit.
void SetDeviceXYAngleDialog::setUnits(GraphicProjectRuler::Unit primaryUnit, GraphicProjectRuler::Unit secondaryUnit)
{
    if (primaryUnit == m_unit)
        return;
    m_unit = primaryUnit;
    setStep(primaryUnit, secondaryUnit);
    unitsChanged();
}

void SetDeviceXYAngleDialog::setStep(GraphicProjectRuler::Unit primaryUnit, GraphicProjectRuler::Unit secondaryUnit)
{
    const float a = GraphicProjectRuler::getUnitValue(secondaryUnit);
    const float b = GraphicProjectRuler::getUnitValue(primaryUnit);
    // One arrow click moves by one secondary unit, expressed in primary units: with unit values
    // 0.01 and 1 the step is 0.01. If the secondary unit is not the smaller one, the step is one
    // whole primary unit.
    const float step = (a < b && b != 0) ? a / b : 1.0f;
    m_ui->xSpinBox->setSingleStep(step);
    m_ui->ySpinBox->setSingleStep(step);
}

void SetDeviceXYAngleDialog::unitsChanged()
{
    m_ui->xSpinBox->setSuffix(GraphicProjectRuler::getUnitAbb(m_unit));
    m_ui->ySpinBox->setSuffix(GraphicProjectRuler::getUnitAbb(m_unit));
    if (m_project)
        projectRectChanged(m_project->getProjectRect());
    if (isVisible())
        recalc();
}

// Converts the plan rectangle to field units. Flipping y swaps the edges, so the smallest field
// value comes from the scene's bottom edge: with u = 1, top 2 and height 10, scene y runs from 2
// to 12 and the field from -12 to -2.
void SetDeviceXYAngleDialog::projectRectChanged(QRectF rect)
{
    rect = rect.normalized();
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    const double top = fieldsShowYUp() ? -(rect.top() + rect.height()) / u : rect.top() / u;
    m_planRange = QRectF(rect.left() / u, top, rect.width() / u, rect.height() / u);
    m_hasPlanRange = true;
    applyRanges();
}

void SetDeviceXYAngleDialog::applyRanges()
{
    // The fields hold the plan and every selected fixture as it stands, so a fixture off
    // the plan or turned past a full turn is shown, and written back, unchanged.
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    const bool up = fieldsShowYUp();
    double x0 = !m_hasPlanRange ? kDefaultMinimum : m_planRange.left();
    double x1 = !m_hasPlanRange ? kDefaultMaximum : m_planRange.right();
    double y0 = !m_hasPlanRange ? kDefaultMinimum : m_planRange.top();
    double y1 = !m_hasPlanRange ? kDefaultMaximum : m_planRange.bottom();
    double r0 = -360;
    double r1 = 360;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (!element)
            continue;
        const double x = element->getPosition().x() / u;
        const double y = up ? -element->getPosition().y() / u : element->getPosition().y() / u;
        const double r = element->getRotation();
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
    }
    const QList<QPair<MyDoubleSpinBox*, QPair<double, double>>> ranges = {
        {m_ui->xSpinBox, {x0, x1}}, {m_ui->ySpinBox, {y0, y1}}, {m_ui->rSpinBox, {r0, r1}}};
    for (const auto& range : ranges) {
        // setRange() clamps the current value and may emit valueChanged. With following switched
        // on, that would move the fixtures merely because a limit changed, so signals stay
        // blocked.
        const bool blocked = range.first->blockSignals(true);
        // setRange() can write the number back into a blank field, which would then look like a
        // value shared by all fixtures. The blank state is noted before and restored after.
        const bool blank = isBlank(range.first);
        range.first->setRange(range.second.first, range.second.second);
        if (blank)
            range.first->clear();
        // Puts back the earlier state instead of false, so a caller that had already blocked the
        // signals keeps them blocked.
        range.first->blockSignals(blocked);
    }
}

void SetDeviceXYAngleDialog::positionRotationChanged()
{
    if (isVisible())
        recalc();
}

bool SetDeviceXYAngleDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A field would take Ctrl+Z and Ctrl+Y for its own text; in this window they undo and
    // redo the moves.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(int(key->modifiers()) | key->key());
        if (pressed == m_undoShortcut->key() || pressed == m_redoShortcut->key()) {
            // An ignored ShortcutOverride tells Qt to go on and treat the key as a shortcut.
            // Returning true keeps the event from the field, which would accept it and edit its
            // own text.
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SetDeviceXYAngleDialog::showEvent(QShowEvent* event)
{
    recalc();
    QDialog::showEvent(event);
}

void SetDeviceXYAngleDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

// Rebuilds all three fields from the elements. The first element is the reference and each later
// one is compared with it exactly, per field: fixtures at (1, 2) and (1, 5) show x = 1 and a blank
// y. With no elements the flags stay false and all fields go blank.
void SetDeviceXYAngleDialog::recalc()
{
    // What the fields show now is the fixtures' own.
    m_followed = nullptr;
    bool any = false;
    bool xAgrees = false;
    bool yAgrees = false;
    bool rAgrees = false;
    QPointF reference;
    float rotation = 0;
    for (const QSharedPointer<ProjectElement>& element : qAsConst(m_elements)) {
        if (!element)
            continue;
        if (!any) {
            any = true;
            reference = element->getPosition();
            rotation = element->getRotation();
            xAgrees = yAgrees = rAgrees = true;
            continue;
        }
        xAgrees = xAgrees && element->getPosition().x() == reference.x();
        yAgrees = yAgrees && element->getPosition().y() == reference.y();
        rAgrees = rAgrees && element->getRotation() == rotation;
    }
    // The ranges must be widened before the values are set, since setValue() clamps to the range
    // and a fixture off the plan would be shown at its edge.
    applyRanges();
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    // Filling a field is not an edit. Unblocked, setValue() would reach slotValueChanged() and,
    // with following on, push new moves.
    const bool bx = m_ui->xSpinBox->blockSignals(true);
    const bool by = m_ui->ySpinBox->blockSignals(true);
    const bool br = m_ui->rSpinBox->blockSignals(true);
    if (xAgrees)
        m_ui->xSpinBox->setValue(reference.x() / u);
    else
        m_ui->xSpinBox->clear();
    if (yAgrees)
        m_ui->ySpinBox->setValue(fieldsShowYUp() ? -reference.y() / u : reference.y() / u);
    else
        m_ui->ySpinBox->clear();
    if (rAgrees)
        m_ui->rSpinBox->setValue(rotation);
    else
        m_ui->rSpinBox->clear();
    m_ui->xSpinBox->blockSignals(bx);
    m_ui->ySpinBox->blockSignals(by);
    m_ui->rSpinBox->blockSignals(br);
}

// Applies the chosen fields as a single undo step. A blank field is left out even if its flag is
// set, so fixtures that differ in x keep their own x when the x, y and rotation button is pressed.
void SetDeviceXYAngleDialog::setValues(bool xOk, bool yOk, bool rOk)
{
    const bool applyX = xOk && !isBlank(m_ui->xSpinBox);
    const bool applyY = yOk && !isBlank(m_ui->ySpinBox);
    const bool applyR = rOk && !isBlank(m_ui->rSpinBox);
    const double u = GraphicProjectRuler::getUnitValue(m_unit);
    // All values are read before the first push, because a moved element makes recalc() rewrite
    // the fields while the later parts are still to be applied.
    const double x = m_ui->xSpinBox->value() * u;
    const double typedY = m_ui->ySpinBox->value() * u;
    const double y = fieldsShowYUp() ? -typedY : typedY;
    const double r = m_ui->rSpinBox->value();
    if (!m_undoStack)
        return;
    const bool anyElement =
        std::any_of(m_elements.cbegin(), m_elements.cend(), [](const auto& element) { return !element.isNull(); });
    // Nothing to move: no empty step on the stack.
    if (!anyElement || !(applyX || applyY || applyR))
        return;
    // The setters open macros of their own; nested inside this one they become part of one step,
    // so a single undo takes back x, y and rotation together.
    m_undoStack->beginMacro(tr("setting pos"));
    if (applyX)
        setX(x);
    if (applyY)
        setY(y);
    if (applyR)
        setR(r);
    m_undoStack->endMacro();
}

// Pushes one command per element, taking the flagged coordinates from the arguments and the rest
// from the element itself. QUndoStack::push() runs the command at once, so when setY() follows
// setX() it reads the position that setX() left and keeps the new x. Inside this method the flags
// hide the slots of the same names.
void SetDeviceXYAngleDialog::pushPlacements(const QString& text, double x, double y, double r, bool setX, bool setY,
                                            bool setR)
{
    if (!m_undoStack)
        return;
    // Pushing sets off change signals whose receivers might replace the selection. The copy keeps
    // the loop's list, and the elements in it, alive until the end.
    const QList<QSharedPointer<ProjectElement>> elements = m_elements;
    m_undoStack->beginMacro(text);
    for (const QSharedPointer<ProjectElement>& element : elements) {
        if (!element)
            continue;
        const QPointF position = element->getPosition();
        m_undoStack->push(new MoveRotateProjectElement(element,
                                                       QPointF(setX ? x : position.x(), setY ? y : position.y()),
                                                       setR ? float(r) : element->getRotation()));
    }
    m_undoStack->endMacro();
}

void SetDeviceXYAngleDialog::setX(double x)
{
    pushPlacements(tr("setting x"), x, 0, 0, true, false, false);
}

void SetDeviceXYAngleDialog::setY(double y)
{
    pushPlacements(tr("setting y"), 0, y, 0, false, true, false);
}

void SetDeviceXYAngleDialog::setR(double r)
{
    pushPlacements(tr("setting r"), 0, 0, r, false, false, true);
}

void SetDeviceXYAngleDialog::slotButtonPressed()
{
    const QObject* button = sender();
    if (button == m_ui->xButton)
        setValues(true, false, false);
    else if (button == m_ui->yButton)
        setValues(false, true, false);
    else if (button == m_ui->rButton)
        setValues(false, false, true);
    else if (button == m_ui->xyButton)
        setValues(true, true, false);
    else if (button == m_ui->xyrButton)
        setValues(true, true, true);
}

// Applies the field in which Return was pressed, unless the value change just before it has
// already done so.
void SetDeviceXYAngleDialog::slotReturnPressed()
{
    const QObject* field = sender();
    // Return commits the typed value first: following, that change has moved the fixtures
    // already, and a second step would do nothing.
    const bool followed = m_followed == field;
    // The mark covers one Return only. Pressing Return again without a new value applies the field
    // as usual.
    m_followed = nullptr;
    if (followed)
        return;
    setValues(field == m_ui->xSpinBox, field == m_ui->ySpinBox, field == m_ui->rSpinBox);
}

// Runs for committed typing and for arrow or wheel steps, but not for the fields' own refreshes,
// which block signals. Without following, a change just stays in the field until Return or a
// button applies it.
void SetDeviceXYAngleDialog::slotValueChanged()
{
    m_followed = nullptr;
    if (!m_ui->followCheckBox->isChecked())
        return;
    const QObject* field = sender();
    setValues(field == m_ui->xSpinBox, field == m_ui->ySpinBox, field == m_ui->rSpinBox);
    // Must come after setValues(): the moves made there can trigger recalc(), which clears the
    // mark.
    m_followed = field;
}
