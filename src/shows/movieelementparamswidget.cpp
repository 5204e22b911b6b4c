/*
 * Shows the properties of one selected show element in a form and turns the user's changes into
 * undo steps. The show's selection signals lead through setActiveElement() to setMovieElement(),
 * which fills the fields with their signals blocked and then connects the element. An edited time
 * goes to setBegin(), setEnd() and the like, which try it on a copy, let the layer validate it and
 * push a command; options and the blend mode are pushed as property edits. Changes of the element
 * come back through slots such as setTimeParams(). The form switches between one and two columns
 * with its width.
 */
#include "shows/movieelementparamswidget.h"

#include "editing/formproperties.h"
#include "model/movieelementtimecommands.h"
#include "model/movielayer.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "widgets/committedfield.h"
#include "widgets/movietimeedit.h"
#include "widgets/widgetutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QPair>
#include <QResizeEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QUndoStack>

namespace {

struct BlendModeRow
{
    // Source text, not yet translated: retranslate() passes it to tr() whenever the language
    // changes.
    const char* text;
    AbstractMovieElement::MergeType merge;
};

// The combo box gets one item per row in this order, and retranslate() finds the text by item
// index, so rows and items must stay aligned. The merge type travels as item data.
const BlendModeRow blendModeRows[] = {
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Opaque"), AbstractMovieElement::Opaque},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Big wins (HTP)"), AbstractMovieElement::BigWins},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Alpha"), AbstractMovieElement::Alpha},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Light"), AbstractMovieElement::Light},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Water"), AbstractMovieElement::Water},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Color"), AbstractMovieElement::Color},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Brightness"), AbstractMovieElement::Brightness},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "White balance"), AbstractMovieElement::WhiteBalance},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Add"), AbstractMovieElement::Add},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Subtract"), AbstractMovieElement::Subtract},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Multiply"), AbstractMovieElement::Multiply},
    {QT_TRANSLATE_NOOP("MovieElementParamsWidget", "Mask"), AbstractMovieElement::Mask},
};

QLabel* elementParamsCaption()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

MovieTimeEdit* elementParamsTimeField()
{
    auto* field = new MovieTimeEdit;
    // 120 pixels, or what the time needs in a larger font.
    field->setMaximumWidth(qMax(120, field->sizeHint().width()));
    // A typed time is one edit once committed (Return, leaving the field), not one per key.
    field->setKeyboardTracking(false);
    return field;
}

} // namespace

MovieElementParamsWidget::MovieElementParamsWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    m_grid = new QGridLayout(this);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_typeCaption = elementParamsCaption();
    m_typeLabel = new QLabel;
    m_layerCaption = elementParamsCaption();
    m_layer = new QSpinBox;
    m_layer->setRange(1, 10);
    // Disabled: the layer number is shown here, not edited.
    m_layer->setEnabled(false);
    m_layer->setMaximumWidth(120);
    m_startCaption = elementParamsCaption();
    m_start = elementParamsTimeField();
    m_endCaption = elementParamsCaption();
    m_end = elementParamsTimeField();
    m_durationCaption = elementParamsCaption();
    m_duration = elementParamsTimeField();
    // The field takes no duration below 1 ms; this minimum is also what it shows when no element
    // is set.
    m_duration->setMinimum(1);
    m_fadeInCaption = elementParamsCaption();
    m_fadeIn = elementParamsTimeField();
    m_fadeOutCaption = elementParamsCaption();
    m_fadeOut = elementParamsTimeField();
    m_lockScaleBox = new QCheckBox;
    m_proportionalBox = new QCheckBox;
    m_loopBox = new QCheckBox;
    m_loopBox->setChecked(false);
    m_mergeCaption = elementParamsCaption();
    m_mergeCombo = new QComboBox;
    // Items start without text. retranslate() fills it in below, and the width limit is taken
    // after that, since empty items would measure too narrow.
    for (const BlendModeRow& row : blendModeRows)
        m_mergeCombo->addItem(QString(), int(row.merge));
    // Both spacers must exist before arrange(), which puts them into the grid.
    m_rightSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_bottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    arrange(true);
    m_typeLabel->setText(tr("Scene"));
    retranslate();
    m_mergeCombo->setMaximumWidth(qMax(120, m_mergeCombo->sizeHint().width()));

    const auto unique = Qt::UniqueConnection;
    // A blend mode chosen or an option ticked is one undo step; the blend mode reaches the
    // whole selection.
    CommittedField::connect(m_mergeCombo, this, [this](int index) { mergeComboChanged(index); });
    // These lambdas read the undo stack and the element when they run, so connections made once
    // serve whichever element is shown.
    CommittedField::connect(m_lockScaleBox, this, [this](bool lock) {
        pushPropertyEdit<FormProperty::ElementLockScale>(m_undoStack, m_movieElement, lock);
    });
    CommittedField::connect(m_proportionalBox, this, [this](bool proportional) {
        pushPropertyEdit<FormProperty::ElementProportionalScale>(m_undoStack, m_movieElement, proportional);
    });
    CommittedField::connect(m_loopBox, this, [this](bool loop) {
        pushPropertyEdit<FormProperty::ElementLoop>(m_undoStack, m_movieElement, loop);
    });
    connect(this, &MovieElementParamsWidget::proportionalScalingChanged, m_proportionalBox, &QCheckBox::setChecked,
            unique);
    for (MovieTimeEdit* field : {m_start, m_duration, m_end})
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &MovieElementParamsWidget::updateLayersWidget,
                unique);
    connect(m_loopBox, &QCheckBox::toggled, this, &MovieElementParamsWidget::updateLayersWidget, unique);
    // valueChanged also follows a setValue() from code, so whoever refreshes a time field while an
    // element is shown must block its signals first, or the refresh is taken as an edit.
    connect(m_start, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int ms) { setBegin(MovieTime(ms)); });
    connect(m_fadeIn, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int ms) { setFadeIn(MovieTime(ms)); });
    connect(m_duration, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int ms) { setDuration(MovieTime(ms)); });
    connect(m_fadeOut, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int ms) { setFadeOut(MovieTime(ms)); });
    connect(m_end, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int ms) { setEnd(MovieTime(ms)); });
    hideAllWidgets();
}

MovieElementParamsWidget::~MovieElementParamsWidget()
{
    if (m_movieElement)
        disconnect(m_movieElement.data(), nullptr, this, nullptr);
}

Project* MovieElementParamsWidget::project() const { return m_project; }

void MovieElementParamsWidget::retranslate()
{
    m_typeCaption->setText(tr("Element type:"));
    m_layerCaption->setText(tr("Layer:"));
    m_startCaption->setText(tr("Start:"));
    m_endCaption->setText(tr("End:"));
    m_durationCaption->setText(tr("Duration:"));
    m_fadeInCaption->setText(tr("Fade in:"));
    m_fadeOutCaption->setText(tr("Fade out:"));
    m_lockScaleBox->setText(tr("Lock scale"));
    m_proportionalBox->setText(tr("Scale proportional"));
    m_loopBox->setText(tr("Loop"));
    m_mergeCaption->setText(tr("Blend mode:"));
    for (int i = 0; i < m_mergeCombo->count(); ++i)
        m_mergeCombo->setItemText(i, tr(blendModeRows[i].text));
    // The type label joins a translated prefix and the element's name, so setType() builds it
    // anew. Without an element the form stays hidden and needs no label.
    if (m_movieElement)
        setType(m_type);
}

// Places the widgets in the grid for two columns or one. With two, end shares row 2 with start,
// duration stands in row 3 and both fades share row 4, so the options begin in row 5. With one,
// start, end, duration, fade in and fade out take rows 2 to 6 and the options begin in row 7.
void MovieElementParamsWidget::arrange(bool beside)
{
    m_beside = beside;
    // The widgets' items go (their widgets stay); the spacers come back below.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        // takeAt() hands the item over: a widget's item is deleted here, while the spacers are
        // still held by their members and are added again.
        if (item->widget())
            delete item;
    }
    // End, duration and fade out beside start and fade in, or under them, one column.
    const int end = beside ? 2 : 3;
    const int duration = beside ? 3 : 4;
    const int fadeIn = beside ? 4 : 5;
    const int fadeOut = beside ? 4 : 6;
    const int column = beside ? 2 : 0;
    const int below = beside ? 5 : 7;
    m_grid->addWidget(m_typeCaption, 0, 0);
    m_grid->addWidget(m_typeLabel, 0, 1, 1, beside ? 3 : 1);
    m_grid->addItem(m_rightSpacer, 0, 4);
    m_grid->addWidget(m_layerCaption, 1, 0);
    m_grid->addWidget(m_layer, 1, 1);
    m_grid->addWidget(m_startCaption, 2, 0);
    m_grid->addWidget(m_start, 2, 1);
    m_grid->addWidget(m_endCaption, end, column);
    m_grid->addWidget(m_end, end, column + 1);
    m_grid->addWidget(m_durationCaption, duration, column);
    m_grid->addWidget(m_duration, duration, column + 1);
    m_grid->addWidget(m_fadeInCaption, fadeIn, 0);
    m_grid->addWidget(m_fadeIn, fadeIn, 1);
    m_grid->addWidget(m_fadeOutCaption, fadeOut, column);
    m_grid->addWidget(m_fadeOut, fadeOut, column + 1);
    m_grid->addWidget(m_lockScaleBox, below, 1, Qt::AlignLeft);
    m_grid->addWidget(m_proportionalBox, below + 1, 1, Qt::AlignLeft);
    m_grid->addWidget(m_loopBox, below + 2, 1, Qt::AlignLeft);
    m_grid->addWidget(m_mergeCaption, below + 3, 0);
    m_grid->addWidget(m_mergeCombo, below + 3, 1);
    // Takes the spare height below the last row, so the rows stay together at the top.
    m_grid->addItem(m_bottomSpacer, below + 4, 0);
}

QSize MovieElementParamsWidget::minimumSizeHint() const
{
    // What one column needs, the captions beside their fields one under the other: a dock
    // narrower than both columns still holds the form.
    const QList<QPair<QWidget*, QWidget*>> rows = {
        {m_typeCaption, m_typeLabel},   {m_layerCaption, m_layer},       {m_startCaption, m_start},
        {m_endCaption, m_end},          {m_durationCaption, m_duration}, {m_fadeInCaption, m_fadeIn},
        {m_fadeOutCaption, m_fadeOut},  {nullptr, m_lockScaleBox},       {nullptr, m_proportionalBox},
        {nullptr, m_loopBox},           {m_mergeCaption, m_mergeCombo}};
    // The smallest size a widget can take: an explicit minimum comes before the hint, and the
    // maximum caps both. A missing or hidden widget gives an invalid size of -1 by -1.
    const auto least = [](const QWidget* widget) {
        if (!widget || widget->isHidden())
            return QSize();
        const QSize hint = widget->minimumSizeHint();
        return QSize(widget->minimumWidth() > 0 ? widget->minimumWidth() : hint.width(),
                     widget->minimumHeight() > 0 ? widget->minimumHeight() : hint.height())
            .boundedTo(widget->maximumSize());
    };
    int captions = 0;
    int fields = 0;
    int height = 0;
    int shown = 0;
    for (const auto& row : rows) {
        const QSize caption = least(row.first);
        const QSize field = least(row.second);
        // A row hidden as a whole costs neither height nor a gap. A row without a caption still
        // counts, since qMax() passes over the caption's -1.
        if (!caption.isValid() && !field.isValid())
            continue;
        captions = qMax(captions, caption.width());
        fields = qMax(fields, field.width());
        height += qMax(caption.height(), field.height());
        ++shown;
    }
    int left, top, right, bottom;
    m_grid->getContentsMargins(&left, &top, &right, &bottom);
    // With margins of 9, a gap of 6, captions 80 wide and fields 120 wide, the width below is 9 +
    // 80 + 12 + 120 + 9 = 230. Ten shown rows have nine gaps between them.
    const int across = WidgetUtils::gridGap(m_grid, Qt::Horizontal, this);
    const int down = WidgetUtils::gridGap(m_grid, Qt::Vertical, this);
    // A gap before the fields and one before the spacer column at the right.
    return QSize(left + captions + 2 * across + fields + right, top + height + down * qMax(0, shown - 1) + bottom);
}

// The width two columns need can be measured only while they are in place; in one column the last
// measured value is kept. If a text grew meanwhile, going back to two columns measures it again
// and the next call corrects the choice.
void MovieElementParamsWidget::fitColumns()
{
    // Side by side where the dock has room for both columns, one column where it has not:
    // the dock gives way instead of widening the window.
    if (m_beside)
        m_besideWidth = m_grid->minimumSize().width();
    const bool beside = width() >= m_besideWidth;
    // Without this check each layout request caused by arrange() would lead to another arrange().
    if (beside != m_beside)
        arrange(beside);
}

void MovieElementParamsWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

bool MovieElementParamsWidget::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    // A text set (the element's type) changes the room the columns need.
    if (event->type() == QEvent::LayoutRequest)
        fitColumns();
    return done;
}

void MovieElementParamsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Visibility

void MovieElementParamsWidget::hideAllWidgets()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_typeCaption, m_typeLabel, m_layerCaption, m_layer, m_startCaption, m_start, m_endCaption, m_end,
             m_durationCaption, m_duration, m_fadeInCaption, m_fadeIn, m_fadeOutCaption, m_fadeOut, m_lockScaleBox,
             m_proportionalBox, m_loopBox, m_mergeCaption, m_mergeCombo})
        widget->hide();
}

void MovieElementParamsWidget::showSceneWidgets()
{
    // The loop box is left out here; showProgramWidgets() adds it for programs and streams.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_typeCaption, m_typeLabel, m_layerCaption, m_layer, m_startCaption, m_start, m_endCaption, m_end,
             m_durationCaption, m_duration, m_fadeInCaption, m_fadeIn, m_fadeOutCaption, m_fadeOut, m_lockScaleBox,
             m_proportionalBox, m_mergeCaption, m_mergeCombo})
        widget->show();
}

void MovieElementParamsWidget::showProgramWidgets()
{
    showSceneWidgets();
    m_loopBox->show();
}

QString MovieElementParamsWidget::typePrefix() const
{
    switch (m_type) {
    case AbstractMovieElement::MovieSceneType: return tr("Scene - ");
    case AbstractMovieElement::MovieProgramType: return tr("Program - ");
    case AbstractMovieElement::MovieStreamType: return tr("Stream - ");
    default: return QString();
    }
}

void MovieElementParamsWidget::setType(AbstractMovieElement::MovieElementType type)
{
    // Stored first, because typePrefix() reads m_type and not the argument.
    m_type = type;
    // Painting is held back while the widgets are hidden and shown again, so the form does not
    // flicker.
    setUpdatesEnabled(false);
    hideAllWidgets();
    const QString name = m_movieElement ? m_movieElement->getName() : QString();
    switch (type) {
    case AbstractMovieElement::MovieSceneType:
        m_typeLabel->setText(typePrefix() + name);
        showSceneWidgets();
        break;
    case AbstractMovieElement::MovieProgramType:
    case AbstractMovieElement::MovieStreamType:
        m_typeLabel->setText(typePrefix() + name);
        showProgramWidgets();
        break;
    // Other types leave the whole form hidden, this label included.
    default: m_typeLabel->setText(tr("Undefined")); break;
    }
    setUpdatesEnabled(true);
}

// Show and selection

void MovieElementParamsWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // Selection signals of the former show must not reach the list kept for the new one.
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    // The former show's elements are dropped before the new one's are taken over, so none of them
    // can be edited under the new show.
    m_selectedElements.clear();
    setActiveElement({});
    m_movie = movie;
    if (m_movie) {
        // Elements may be selected in the show already; the last of them is shown, as if it had
        // been selected while connected.
        setSelectedElements(m_movie->selectedElements());
        if (!m_selectedElements.isEmpty())
            setActiveElement(m_selectedElements.last());
        connect(m_movie.data(), &ProjectMovie::elementSelected, this, &MovieElementParamsWidget::elementSelected,
                Qt::UniqueConnection);
        connect(m_movie.data(), &ProjectMovie::elementDeselected, this, &MovieElementParamsWidget::elementDeselected,
                Qt::UniqueConnection);
    }
    emit movieChanged(movie);
}

void MovieElementParamsWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    emit projectChanged(project);
}

void MovieElementParamsWidget::setUndoStack(QUndoStack* undoStack)
{
    if (undoStack == m_undoStack)
        return;
    m_undoStack = undoStack;
    emit undoStackChanged(undoStack);
}

void MovieElementParamsWidget::elementSelected(QSharedPointer<AbstractMovieElement> element)
{
    // A repeated signal neither lists the element twice nor makes it the shown one again.
    if (m_selectedElements.contains(element))
        return;
    m_selectedElements.append(element);
    setActiveElement(element);
}

void MovieElementParamsWidget::elementDeselected(QSharedPointer<AbstractMovieElement> element)
{
    // With no selection listed, the element can still be the shown one, set through
    // setActiveElement() directly.
    if (m_selectedElements.isEmpty()) {
        if (element == m_activeElement)
            setActiveElement({});
        return;
    }
    if (!m_selectedElements.contains(element))
        return;
    m_selectedElements.removeAll(element);
    // Falls back to the most recently selected of the rest: with A, B and C selected and C shown,
    // dropping C shows B, while dropping A leaves C in place.
    if (element == m_activeElement)
        setActiveElement(m_selectedElements.isEmpty() ? QSharedPointer<AbstractMovieElement>()
                                                      : m_selectedElements.last());
}

void MovieElementParamsWidget::setSelectedElements(QList<QSharedPointer<AbstractMovieElement>> elements)
{
    if (elements == m_selectedElements)
        return;
    m_selectedElements = elements;
    emit selectedElementsChanged(elements);
}

void MovieElementParamsWidget::setActiveElement(QSharedPointer<AbstractMovieElement> element)
{
    if (element == m_activeElement)
        return;
    m_activeElement = element;
    // Done before the signal, so listeners find the form already filled.
    setMovieElement(element);
    emit activeElementChanged(element);
}

void MovieElementParamsWidget::slotMovieElementDestroyed() { setMovieElement({}); }

// Showing an element

void MovieElementParamsWidget::setMovieElement(QSharedPointer<AbstractMovieElement> element)
{
    if (element == m_movieElement)
        return;
    if (m_movieElement) {
        AbstractMovieElement* old = m_movieElement.data();
        disconnect(old, nullptr, this, nullptr);
        disconnect(this, nullptr, old, nullptr);
        // The lambda on beginChanged below has m_start as its context, so disconnecting the
        // element from this form does not remove it; it takes a call that names m_start.
        disconnect(old, nullptr, m_start, nullptr);
        disconnect(old, nullptr, m_duration, nullptr);
        disconnect(m_start, nullptr, old, nullptr);
        disconnect(m_duration, nullptr, old, nullptr);
        disconnect(m_end, nullptr, old, nullptr);
    }
    // Set before the fields are reset for null, so the edit handlers that their valueChanged
    // signals call find no element and return.
    m_movieElement = element;
    if (!element) {
        hideAllWidgets();
        m_start->setValue(0);
        m_end->setValue(0);
        m_duration->setValue(m_duration->minimum());
        emit movieElementChanged(element);
        return;
    }
    QWidget* const blocked[] = {m_start, m_fadeIn, m_duration, m_fadeOut, m_end, m_layer, m_lockScaleBox};
    // The former state is kept and put back, so a field that a caller had blocked stays blocked.
    bool wasBlocked[7];
    for (int i = 0; i < 7; ++i)
        wasBlocked[i] = blocked[i]->blockSignals(true);

    // Called before the element is connected below, so the signals these setters emit are not yet
    // passed to the element's own setters.
    setKeepOrginalTimes(element->keepOrginalTimes());
    setProportionalScaling(element->proportionalScale());
    setMerge(element->merge());
    // Takes the name from m_movieElement, which is the new element by now.
    setType(element->type());
    if (element->loop() != m_loop) {
        m_loop = element->loop();
        const QSignalBlocker loopBlocker(m_loopBox);
        m_loopBox->setChecked(m_loop);
        emit loopChanged(m_loop);
    }
    refillFields();
    // The index counts from 0, the field from 1.
    m_layer->setValue(element->layerIndex() + 1);
    m_lockScaleBox->setChecked(element->lockScale());
    setProportionalScaling(element->proportionalScale());
    {
        // Set whether or not m_loop changed, so the box agrees with the element in either case.
        const QSignalBlocker loopBlocker(m_loopBox);
        m_loopBox->setChecked(element->loop());
    }
    // A locked scale disables the duration field; setLockScale() does the same for later changes.
    if (element->lockScale() != m_lockScale) {
        m_lockScale = element->lockScale();
        m_duration->setEnabled(!m_lockScale);
        emit lockScaleChanged(m_lockScale);
    }

    AbstractMovieElement* e = element.data();
    const auto unique = Qt::UniqueConnection;
    connect(e, &QObject::destroyed, this, &MovieElementParamsWidget::slotMovieElementDestroyed, unique);
    connect(e, &AbstractMovieElement::keepOrginalTimesChanged, this, &MovieElementParamsWidget::setKeepOrginalTimes,
            unique);
    connect(e, &AbstractMovieElement::proportionalScaleChanged, this,
            &MovieElementParamsWidget::setProportionalScaling, unique);
    connect(e, &AbstractMovieElement::mergeChanged, this, &MovieElementParamsWidget::setMerge, unique);
    connect(e, &AbstractMovieElement::lockScaleChanged, this, &MovieElementParamsWidget::setLockScale, unique);
    connect(e, &AbstractMovieElement::loopChanged, this, &MovieElementParamsWidget::setLoop, unique);
    connect(e, &AbstractMovieElement::timeParamsChanged, this, &MovieElementParamsWidget::setTimeParams, unique);
    connect(e, &AbstractMovieElement::layerChanged, this, &MovieElementParamsWidget::layerChanged, unique);
    // These two properties run both ways between form and element. The form's setters return on an
    // unchanged value, so a value coming back is not sent out again.
    connect(this, &MovieElementParamsWidget::keepOrginalTimesChanged, e, &AbstractMovieElement::setKeepOrginalTimes,
            unique);
    connect(this, &MovieElementParamsWidget::proportionalScalingChanged, e,
            &AbstractMovieElement::setProportionalScale, unique);
    connect(e, &AbstractMovieElement::beginChanged, m_start, [this](MovieTime t) { m_start->setValue(t.ms()); });

    for (int i = 0; i < 7; ++i)
        blocked[i]->blockSignals(wasBlocked[i]);
    emit movieElementChanged(element);
}

// Does not block signals itself: the caller must, as setMovieElement() does, or each changed field
// would be taken as an edit.
void MovieElementParamsWidget::refillFields()
{
    if (!m_movieElement)
        return;
    const AbstractMovieElement& e = *m_movieElement;
    m_start->setValue(e.begin().ms());
    m_fadeIn->setValue(e.risingTime().ms());
    // The full length, fades included: fades of 500 and 1500 around 3000 make 5000.
    m_duration->setValue(e.risingTime().ms() + e.lastTime().ms() + e.fallingTime().ms());
    m_fadeOut->setValue(e.fallingTime().ms());
    m_end->setValue(e.end().ms());
}

// Shows times the element reports. All five fields are silent meanwhile, else showing a change
// would push it as a new one. A begin of 2000 with 500, 3000 and 1500 gives a duration of 5000 and
// an end of 7000.
void MovieElementParamsWidget::setTimeParams(MovieTime begin, MovieTime rising, MovieTime last, MovieTime falling)
{
    const QSignalBlocker b1(m_start);
    const QSignalBlocker b2(m_fadeIn);
    const QSignalBlocker b3(m_duration);
    const QSignalBlocker b4(m_fadeOut);
    const QSignalBlocker b5(m_end);
    m_start->setValue(begin.ms());
    m_fadeIn->setValue(rising.ms());
    m_duration->setValue(rising.ms() + last.ms() + falling.ms());
    m_fadeOut->setValue(falling.ms());
    m_end->setValue(begin.ms() + rising.ms() + last.ms() + falling.ms());
}

void MovieElementParamsWidget::layerChanged(MovieLayer* layer)
{
    // Without a layer there is no number to show, so the last one stays.
    if (!layer)
        return;
    const QSignalBlocker blocker(m_layer);
    m_layer->setValue(layer->index() + 1);
}

MovieLayer* MovieElementParamsWidget::getLayer() const { return m_movieElement ? m_movieElement->layer() : nullptr; }

bool MovieElementParamsWidget::validateElement(QSharedPointer<AbstractMovieElement> updatedElement) const
{
    MovieLayer* layer = getLayer();
    // With no element or no layer there is nothing to check against, so the change counts as
    // allowed.
    if (!m_movieElement || !layer)
        return true;
    return layer->validateElement(m_movieElement, updatedElement);
}

// Properties

void MovieElementParamsWidget::setKeepOrginalTimes(bool keep)
{
    if (keep == m_keepOrginalTimes)
        return;
    m_keepOrginalTimes = keep;
    emit keepOrginalTimesChanged(keep);
}

void MovieElementParamsWidget::setProportionalScaling(bool proportional)
{
    if (proportional == m_proportionalScaling)
        return;
    m_proportionalScaling = proportional;
    emit proportionalScalingChanged(proportional);
}

void MovieElementParamsWidget::setMerge(AbstractMovieElement::MergeType merge)
{
    {
        // Done even when m_merge stays the same, so the combo box shows the element's mode
        // whatever was picked in it. A mode missing from the list gives index -1, which leaves the
        // box without a choice.
        const QSignalBlocker blocker(m_mergeCombo);
        m_mergeCombo->setCurrentIndex(m_mergeCombo->findData(int(merge)));
    }
    if (merge == m_merge)
        return;
    m_merge = merge;
    emit mergeChanged(merge);
}

void MovieElementParamsWidget::mergeComboChanged(int index)
{
    if (index < 0 || !m_movieElement)
        return;
    // Read from the item data, so the order of the rows is free of the enum's values.
    const auto merge = AbstractMovieElement::MergeType(m_mergeCombo->itemData(index).toInt());
    // The shown element and the rest of the selection, as one step.
    QList<QSharedPointer<AbstractMovieElement>> elements = {m_movieElement};
    for (const QSharedPointer<AbstractMovieElement>& element : qAsConst(m_selectedElements)) {
        // The shown element can be in the selection as well; a second entry would list it twice in
        // one edit.
        if (element && !elements.contains(element))
            elements.append(element);
    }
    pushPropertyEdit<FormProperty::ElementMerge>(m_undoStack, elements, merge);
}

void MovieElementParamsWidget::setLockScale(bool lock)
{
    {
        // The box is set before the comparison, because it can differ from the element even when
        // m_lockScale does not.
        const QSignalBlocker blocker(m_lockScaleBox);
        m_lockScaleBox->setChecked(lock);
    }
    if (lock == m_lockScale)
        return;
    m_lockScale = lock;
    m_duration->setEnabled(!lock);
    emit lockScaleChanged(lock);
}

void MovieElementParamsWidget::setLoop(bool loop)
{
    if (loop == m_loop)
        return;
    m_loop = loop;
    {
        const QSignalBlocker blocker(m_loopBox);
        m_loopBox->setChecked(loop);
    }
    emit loopChanged(loop);
}

// Time edits: tried on a copy, clamped at the neighbours, applied as undo steps.

void MovieElementParamsWidget::setBegin(MovieTime time)
{
    if (!m_movieElement)
        return;
    // Both fields are written again at the end; blocked, that does not start another edit.
    const QSignalBlocker b1(m_start);
    const QSignalBlocker b2(m_end);
    const QSharedPointer<AbstractMovieElement> copy = m_movieElement->copy();
    // The move is tried on the copy, so a refused time leaves the element untouched.
    copy->setPosition(time);
    if (validateElement(copy)) {
        if (m_undoStack)
            m_undoStack->push(new SetMovieElementPositionCommand(m_movieElement, time, AbstractMovieElement::AlignBegin));
    } else if (copy->begin() < m_movieElement->minBegin()) {
        // Too early: the element is placed at the earliest begin it may have. With that limit at
        // 1000, typing 400 gives 1000.
        if (m_undoStack)
            m_undoStack->push(new SetMovieElementPositionCommand(m_movieElement, m_movieElement->minBegin(),
                                                                 AbstractMovieElement::AlignBegin));
    } else if (copy->end() > m_movieElement->maxEnd()) {
        // Too late: the element is placed by its end instead. One that is 3000 long, with a latest
        // end of 10000, would end at 11000 if begun at 8000, so it begins at 7000.
        if (m_undoStack)
            m_undoStack->push(new SetMovieElementPositionCommand(m_movieElement, m_movieElement->maxEnd(),
                                                                 AbstractMovieElement::AlignEnd));
    }
    // push() runs the command at once, so this reads the result, clamped or not. Without an undo
    // stack, or when the time was refused, the fields return to the old values.
    m_start->setValue(m_movieElement->begin().ms());
    m_end->setValue(m_movieElement->end().ms());
}

// Tries the new end on a copy and hands the command that whole copy, where setBegin() hands over a
// position.
void MovieElementParamsWidget::setEnd(MovieTime time)
{
    if (!m_movieElement)
        return;
    const QSignalBlocker b1(m_start);
    const QSignalBlocker b2(m_end);
    const QSignalBlocker b3(m_duration);
    const QSharedPointer<AbstractMovieElement> copy = m_movieElement->copy();
    copy->setEnd(time, true);
    bool apply = validateElement(copy);
    if (!apply && copy->end() > m_movieElement->maxEnd()) {
        // An end past the limit is cut to it: with 10000 allowed, 12000 becomes 10000. A copy
        // refused for another reason is discarded, and the fields below show the old times.
        copy->setEnd(m_movieElement->maxEnd(), true);
        apply = true;
    }
    if (apply && m_undoStack)
        m_undoStack->push(new SetMovieElementParamsCommand(m_movieElement, m_movieElement, copy));
    m_start->setValue(m_movieElement->begin().ms());
    m_end->setValue(m_movieElement->end().ms());
}

void MovieElementParamsWidget::setDuration(MovieTime time)
{
    if (!m_movieElement)
        return;
    const QSharedPointer<AbstractMovieElement> copy = m_movieElement->copy();
    copy->setDuration(time);
    if (validateElement(copy)) {
        if (m_undoStack)
            m_undoStack->push(new SetMovieElementDurationCommand(m_movieElement, time, AbstractMovieElement::AlignBegin));
    } else if (copy->end() > m_movieElement->maxEnd()) {
        // The element would run past its limit, so its end is set to the limit instead: begun at
        // 2000 with a latest end of 6000, a duration of 5000 would reach 7000, and the end becomes
        // 6000.
        if (m_undoStack)
            m_undoStack->push(new SetMovieElementEndCommand(m_movieElement, m_movieElement->maxEnd()));
    }
}

void MovieElementParamsWidget::setFadeIn(MovieTime time)
{
    if (!m_movieElement)
        return;
    // A fade can move the end too, so the end and duration fields are silenced along with it.
    const QSignalBlocker b1(m_fadeIn);
    const QSignalBlocker b2(m_end);
    const QSignalBlocker b3(m_duration);
    const QSharedPointer<AbstractMovieElement> copy = m_movieElement->copy();
    copy->setRisingTime2(time);
    // What reaches past the latest end is taken off the fade: a fade of 3000 on a copy that ends
    // at 11000, with a limit of 10000, becomes 2000. Both figures are read from the copy before it
    // is changed again.
    if (!validateElement(copy))
        copy->setRisingTime2(MovieTime(copy->risingTime().ms() - (copy->end().ms() - m_movieElement->maxEnd().ms())));
    if (m_undoStack)
        m_undoStack->push(new SetMovieElementParamsCommand(m_movieElement, copy));
    // Shows what the element took, which may be less than was typed.
    m_fadeIn->setValue(m_movieElement->risingTime().ms());
}

void MovieElementParamsWidget::setFadeOut(MovieTime time)
{
    if (!m_movieElement)
        return;
    const QSignalBlocker b1(m_fadeOut);
    const QSignalBlocker b2(m_end);
    const QSignalBlocker b3(m_duration);
    const QSharedPointer<AbstractMovieElement> copy = m_movieElement->copy();
    copy->setFallingTime2(time);
    // The same cut as in setFadeIn(): a fade out of 2500 that makes the copy end 500 past the
    // limit becomes 2000.
    if (!validateElement(copy))
        copy->setFallingTime2(
            MovieTime(copy->fallingTime().ms() - (copy->end().ms() - m_movieElement->maxEnd().ms())));
    if (m_undoStack)
        m_undoStack->push(new SetMovieElementParamsCommand(m_movieElement, copy));
    // Read after push() has run the command; without an undo stack this puts the old fade back
    // into the field.
    m_fadeOut->setValue(m_movieElement->fallingTime().ms());
}
