/*
 * Holds the state of a form and the widgets that show it as two parallel sets: element, flags,
 * blend mode, movie, project, undo stack and selection on one side, labels, time fields, boxes and
 * a combo on the other. State enters through the public slots, and the signals give listeners a
 * change notice for the main values. Shared pointers hold the elements and the movie, so the form
 * keeps them alive for as long as it refers to them. The grid has two arrangements, chosen by the
 * available width.
 */
#pragma once

#include "model/abstractmovieelement.h"
#include "model/movietime.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

// Forward declarations are enough for types used only through pointers here. The element header
// has to be included, because MergeType and MovieElementType are nested in its class and cannot be
// declared ahead.
class QGridLayout;
class QSpacerItem;

class MovieLayer;
class MovieTimeEdit;
class Project;
class ProjectMovie;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QUndoStack;

// The parameters of the active element of the show in the timeline editor. Time edits
// are tried on a copy, clamped at the neighbours and applied as undo steps, a typed time
// once committed; the blend mode (for the whole selection) and each option are one undo
// step too.
class MovieElementParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MovieElementParamsWidget(QWidget* parent = nullptr);
    ~MovieElementParamsWidget() override;

    // A parent layout normally will not shrink the form below this size, so it limits how narrow
    // the form can get and whether the stacked arrangement can be reached.
    QSize minimumSizeHint() const override;

    QSharedPointer<AbstractMovieElement> movieElement() const { return m_movieElement; }
    bool keepOrginalTimes() const { return m_keepOrginalTimes; }
    bool proportionalScaling() const { return m_proportionalScaling; }
    AbstractMovieElement::MergeType merge() const { return m_merge; }
    bool lockScale() const { return m_lockScale; }
    bool loop() const { return m_loop; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    // Defined out of line because reading a Project* from the QPointer needs the complete type.
    // The result is null once the project has been destroyed.
    Project* project() const;
    QUndoStack* undoStack() const { return m_undoStack; }
    // The list is a copy, so adding or removing entries leaves the selection alone, but its
    // entries point to the same elements the form holds.
    QList<QSharedPointer<AbstractMovieElement>> selectedElements() const { return m_selectedElements; }
    QSharedPointer<AbstractMovieElement> activeElement() const { return m_activeElement; }

    MovieLayer* getLayer() const;
    bool validateElement(QSharedPointer<AbstractMovieElement> updatedElement) const;

    // These accessors hand out the live widgets, not their values: a change made through one shows
    // in the form.
    MovieTimeEdit* startField() const { return m_start; }
    MovieTimeEdit* endField() const { return m_end; }
    MovieTimeEdit* durationField() const { return m_duration; }
    MovieTimeEdit* fadeInField() const { return m_fadeIn; }
    MovieTimeEdit* fadeOutField() const { return m_fadeOut; }
    QComboBox* mergeCombo() const { return m_mergeCombo; }
    QLabel* typeLabel() const { return m_typeLabel; }
    QSpinBox* layerNumber() const { return m_layer; }
    QCheckBox* loopBox() const { return m_loopBox; }

public slots:
    void setMovieElement(QSharedPointer<AbstractMovieElement> element);
    void setActiveElement(QSharedPointer<AbstractMovieElement> element);
    void setSelectedElements(QList<QSharedPointer<AbstractMovieElement>> elements);
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setKeepOrginalTimes(bool keep);
    void setProportionalScaling(bool proportional);
    void setMerge(AbstractMovieElement::MergeType merge);
    void setLockScale(bool lock);
    void setLoop(bool loop);
    void setBegin(MovieTime time);
    void setEnd(MovieTime time);
    void setDuration(MovieTime time);
    void setFadeIn(MovieTime time);
    void setFadeOut(MovieTime time);
    // All four parameters have the same type, so the compiler will not catch swapped arguments;
    // keep the order begin, rising, last, falling.
    void setTimeParams(MovieTime begin, MovieTime rising, MovieTime last, MovieTime falling);
    void layerChanged(MovieLayer* layer);
    // The index is a row of the combo, not a MergeType value, and Qt passes -1 when no row is
    // current.
    void mergeComboChanged(int index);
    void setType(AbstractMovieElement::MovieElementType type);
    void slotMovieElementDestroyed();

signals:
    void movieElementChanged(QSharedPointer<AbstractMovieElement> element);
    void keepOrginalTimesChanged(bool keep);
    void proportionalScalingChanged(bool proportional);
    void mergeChanged(AbstractMovieElement::MergeType merge);
    void lockScaleChanged(bool lock);
    void loopChanged(bool loop);
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void projectChanged(Project* project);
    void undoStackChanged(QUndoStack* undoStack);
    void selectedElementsChanged(QList<QSharedPointer<AbstractMovieElement>> elements);
    void activeElementChanged(QSharedPointer<AbstractMovieElement> element);
    void updateLayersWidget();

protected slots:
    // Takes a single element, whereas setSelectedElements takes the whole list.
    void elementSelected(QSharedPointer<AbstractMovieElement> element);
    void elementDeselected(QSharedPointer<AbstractMovieElement> element);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Runs before the two handlers above: QWidget::event is what dispatches to them, so events not
    // consumed here must go on to the base class.
    bool event(QEvent* event) override;

private:
    // Places the fields in the grid: the end, duration and fade out beside the others, or
    // under them.
    void arrange(bool beside);
    // The arrangement the width holds.
    void fitColumns();
    void showSceneWidgets();
    void showProgramWidgets();
    void hideAllWidgets();
    void retranslate();
    void refillFields();
    QString typePrefix() const;

    // Stored apart from m_activeElement, each with its own setter, so the type itself does not
    // keep the two equal.
    QSharedPointer<AbstractMovieElement> m_movieElement;
    bool m_keepOrginalTimes = false;
    bool m_proportionalScaling = false;
    AbstractMovieElement::MergeType m_merge = AbstractMovieElement::BigWins;
    bool m_lockScale = false;
    bool m_loop = false;
    QSharedPointer<ProjectMovie> m_movie;
    // Clears itself when the project is destroyed. m_undoStack is a plain pointer and does not, so
    // it has to be replaced through setUndoStack before its stack goes away.
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QList<QSharedPointer<AbstractMovieElement>> m_selectedElements;
    QSharedPointer<AbstractMovieElement> m_activeElement;
    AbstractMovieElement::MovieElementType m_type = AbstractMovieElement::MovieSceneType;

    QGridLayout* m_grid = nullptr;
    // Spacer items are not QObjects and get no parent: the grid deletes them while they are in it,
    // and taking one out hands its ownership to the caller.
    QSpacerItem* m_rightSpacer = nullptr;
    QSpacerItem* m_bottomSpacer = nullptr;
    bool m_beside = true;
    // The width the form needs with its fields side by side, as last measured so.
    int m_besideWidth = 0;
    QLabel* m_typeCaption = nullptr;
    QLabel* m_typeLabel = nullptr;
    QLabel* m_layerCaption = nullptr;
    QSpinBox* m_layer = nullptr;
    QLabel* m_startCaption = nullptr;
    MovieTimeEdit* m_start = nullptr;
    QLabel* m_endCaption = nullptr;
    MovieTimeEdit* m_end = nullptr;
    QLabel* m_durationCaption = nullptr;
    MovieTimeEdit* m_duration = nullptr;
    QLabel* m_fadeInCaption = nullptr;
    MovieTimeEdit* m_fadeIn = nullptr;
    QLabel* m_fadeOutCaption = nullptr;
    MovieTimeEdit* m_fadeOut = nullptr;
    QCheckBox* m_lockScaleBox = nullptr;
    QCheckBox* m_proportionalBox = nullptr;
    QCheckBox* m_loopBox = nullptr;
    QLabel* m_mergeCaption = nullptr;
    QComboBox* m_mergeCombo = nullptr;
};
