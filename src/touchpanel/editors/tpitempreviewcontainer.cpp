/*
 * Shows up to three previews of a widget's looks and opens the fitting edit dialog when one is
 * clicked. setWidgetType() decides how many previews are visible and what they are called,
 * setItems() gives them their items. A click runs editClicked(), which builds the dialog from the
 * item's type, runs it modally, takes over its options and refreshes the preview. Target size,
 * orientation and the two option flags live here, so they carry over from one dialog to the next.
 */
#include "touchpanel/editors/tpitempreviewcontainer.h"

#include "touchpanel/editors/tpclockitemeditdialog.h"
#include "touchpanel/editors/tpcolorpickerdisplayeditdialog.h"
#include "touchpanel/editors/tpcolorpickereditoreditdialog.h"
#include "touchpanel/editors/tpindicatoritemeditdialog.h"
#include "touchpanel/editors/tpitempreviewwidget.h"
#include "touchpanel/editors/tplogbookfulleditdialog.h"
#include "touchpanel/editors/tplogbookprevieweditdialog.h"
#include "touchpanel/editors/tpsliderbackgrounditemeditdialog.h"
#include "touchpanel/editors/tpsliderhandleitemeditdialog.h"
#include "touchpanel/editors/tptimerdisplayeditdialog.h"
#include "touchpanel/editors/tptimereditoreditdialog.h"
#include "touchpanel/editors/tpwidgetitemeditdialog.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QQuickItem>
#include <QQuickWidget>

#include <memory>

// Static, so all containers and all kinds of edit dialog share the last geometry for as long as
// the program runs.
QByteArray TpItemPreviewContainer::m_dialogGeometry;

TpItemPreviewContainer::TpItemPreviewContainer(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout;
    // Three is the largest number of looks a widget type has in setWidgetType(); a type with four
    // would need another preview here.
    for (int i = 0; i < 3; ++i) {
        auto* preview = new TpItemPreviewWidget;
        preview->setMaximumSize(200, 200);
        m_previews.append(preview);
        preview->setName(tr("Widget item"));
        layout->addWidget(preview, 1);
        connect(preview, &TpItemPreviewWidget::editClicked, this, &TpItemPreviewContainer::editClicked);
        // Passes each size change on to the preview. The setters below send these signals only
        // when the value differs from the stored one.
        connect(this, &TpItemPreviewContainer::targetWidgetWidthChanged, preview,
                &TpItemPreviewWidget::targetWidgetWidthChanged);
        connect(this, &TpItemPreviewContainer::targetWidgetHeightChanged, preview,
                &TpItemPreviewWidget::targetWidgetHeightChanged);
    }
    setLayout(layout);
}

// Items are matched to previews by position. Surplus items are ignored, and previews past the end
// of a shorter list keep the item they had.
void TpItemPreviewContainer::setItems(QList<TpWidgetItem*> items)
{
    for (int i = 0; i < qMin(items.size(), m_previews.size()); ++i)
        m_previews.at(i)->setWidgetItem(items.at(i));
}

void TpItemPreviewContainer::setItemNames(const QStringList& names)
{
    for (int i = 0; i < qMin(names.size(), m_previews.size()); ++i)
        m_previews.at(i)->setName(names.at(i));
}

// Shows the first count previews and hides the rest; 0 hides all and anything above 3 shows all.
void TpItemPreviewContainer::showItemPreview(int count)
{
    for (int i = 0; i < m_previews.size(); ++i)
        m_previews.at(i)->setVisible(i < count);
}

void TpItemPreviewContainer::setWidgetType(TpWidget::WidgetType type)
{
    m_widgetType = type;
    QStringList names;
    // The order of the names must match the order of the items given to setItems(), as both go by
    // position. For a slider that is inactive handle, active handle, track.
    switch (type) {
    case TpWidget::Button:
        names = QStringList{tr("Inactive"), tr("Pressed")};
        break;
    case TpWidget::BistableButton:
        names = QStringList{tr("Inactive"), tr("Pressed"), tr("Active")};
        break;
    case TpWidget::Clock:
    case TpWidget::StaticWidget:
        names = QStringList{tr("Display")};
        break;
    case TpWidget::Control:
        names = QStringList{tr("Inactive"), tr("Active")};
        break;
    case TpWidget::Indicator:
        names = QStringList{QStringLiteral("Display")};
        break;
    case TpWidget::Slider:
        names = QStringList{tr("Inactive handler"), tr("Active handler"), tr("Track")};
        break;
    case TpWidget::Timer:
    case TpWidget::ColorPicker:
        names = QStringList{tr("Display"), tr("Edit")};
        break;
    case TpWidget::LogBook:
        names = QStringList{tr("Preview"), tr("Full")};
        break;
    // An unlisted type is remembered in m_widgetType but leaves the visible previews and their
    // names unchanged.
    default:
        return;
    }
    // The number of names is also the number of previews: two names for a button show two previews
    // and hide the third.
    showItemPreview(names.size());
    setItemNames(names);
}

void TpItemPreviewContainer::setTargetWidgetWidth(int width)
{
    if (m_targetWidgetWidth == width)
        return;
    m_targetWidgetWidth = width;
    emit targetWidgetWidthChanged(width);
}

void TpItemPreviewContainer::setTargetWidgetHeight(int height)
{
    if (m_targetWidgetHeight == height)
        return;
    m_targetWidgetHeight = height;
    emit targetWidgetHeightChanged(height);
}

void TpItemPreviewContainer::setOrientation(Qt::Orientation orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    emit orientationChanged(orientation);
}

void TpItemPreviewContainer::setKeepSliderHandleInsideTrack(bool keep)
{
    if (m_keepSliderHandleInsideTrack == keep)
        return;
    m_keepSliderHandleInsideTrack = keep;
    emit keepSliderHandleInsideTrackChanged(keep);
}

// Only stores the flag and reports a change; the texts themselves are copied in editClicked().
void TpItemPreviewContainer::setTheSameTextInAllStates(bool same)
{
    if (m_theSameTextInAllStates == same)
        return;
    m_theSameTextInAllStates = same;
    emit theSameTextInAllStatesChanged(same);
}

// Returns a new dialog, already loaded with the item, that the caller has to delete, or null for
// an item type without a dialog. The preview must have an item, which editClicked() checks first.
// Each case has to create the dialog class that editClicked() later casts to for that item type.
TpWidgetItemEditBaseDialog* TpItemPreviewContainer::createEditDialog(TpItemPreviewWidget* preview)
{
    TpWidgetItem* item = preview->widgetItem();
    // The preview's QML root knows the size it really draws with, so that is preferred; the stored
    // target size is used only when there is no root. Just the Rectangle case uses these two
    // values.
    QQuickItem* root = preview->quickPreview() ? preview->quickPreview()->rootObject() : nullptr;
    const int width = root ? root->property("targetWidgetWidth").toInt() : m_targetWidgetWidth;
    const int height = root ? root->property("targetWidgetHeight").toInt() : m_targetWidgetHeight;
    switch (item->itemType()) {
    case TpWidgetItem::Rectangle: {
        auto* dialog = new TpWidgetItemEditDialog(QSize(width, height), this);
        dialog->setTheSameTextChecked(m_theSameTextInAllStates);
        dialog->setWidgetItem(item);
        // A static widget has a single look, so there are no other states to share the text with.
        if (m_widgetType == TpWidget::StaticWidget)
            dialog->setTheSameTextVisible(false);
        return dialog;
    }
    case TpWidgetItem::SliderBackground: {
        auto* dialog = new TpSliderBackgroundItemEditDialog(this);
        dialog->setTargetWidgetWidth(m_targetWidgetWidth);
        dialog->setTargetWidgetHeight(m_targetWidgetHeight);
        dialog->setOrientation(m_orientation);
        dialog->setWidgetItem(item);
        return dialog;
    }
    case TpWidgetItem::IndicatorBackground: {
        auto* dialog = new TpIndicatorItemEditDialog(this);
        dialog->setTargetWidgetWidth(m_targetWidgetWidth);
        dialog->setTargetWidgetHeight(m_targetWidgetHeight);
        dialog->setOrientation(m_orientation);
        dialog->setWidgetItem(item);
        return dialog;
    }
    case TpWidgetItem::SliderHandle: {
        auto* dialog = new TpSliderHandleItemEditDialog(this);
        dialog->setWidgetItem(item);
        // Handed over separately because the option is kept in this container; editClicked() reads
        // it back after the dialog is accepted.
        dialog->setKeepHanleInsideTrack(m_keepSliderHandleInsideTrack);
        return dialog;
    }
    case TpWidgetItem::ClockBackground:
        return sizedDialog(new TpClockItemEditDialog(this), item);
    case TpWidgetItem::TimerDisplay:
        return sizedDialog(new TpTimerDisplayEditDialog(this), item);
    case TpWidgetItem::TimerEdit:
        return sizedDialog(new TpTimerEditorEditDialog(this), item);
    case TpWidgetItem::ColorPickerDisplay:
        return sizedDialog(new TpColorPickerDisplayEditDialog(this), item);
    case TpWidgetItem::ColorPickerEdit:
        return sizedDialog(new TpColorPickerEditorEditDialog(this), item);
    case TpWidgetItem::LogBookPreview: {
        auto* dialog = new TpLogBookPreviewEditDialog(this);
        dialog->setWidgetItem(item);
        return dialog;
    }
    case TpWidgetItem::LogBookFull: {
        auto* dialog = new TpLogBookFullEditDialog(this);
        dialog->setWidgetItem(item);
        return dialog;
    }
    default:
        return nullptr;
    }
}

// Common steps for dialogs that need the target size but no orientation or other option. The size
// is set before the item is loaded.
TpWidgetItemEditBaseDialog* TpItemPreviewContainer::sizedDialog(TpWidgetItemEditBaseDialog* dialog, TpWidgetItem* item)
{
    dialog->setTargetWidgetWidth(m_targetWidgetWidth);
    dialog->setTargetWidgetHeight(m_targetWidgetHeight);
    dialog->setWidgetItem(item);
    return dialog;
}

void TpItemPreviewContainer::editClicked()
{
    // The slot serves all previews, so the sender tells which one was clicked. Called directly, it
    // finds no sender and does nothing.
    auto* preview = qobject_cast<TpItemPreviewWidget*>(sender());
    if (!preview || !preview->widgetItem())
        return;
    // The dialog is deleted on return, although it also has this container as parent; a QObject
    // removes itself from its parent when destroyed, so it isn't deleted twice.
    std::unique_ptr<TpWidgetItemEditBaseDialog> dialog(createEditDialog(preview));
    if (!dialog)
        return;
    TpWidgetItem* item = preview->widgetItem();
    const TpWidgetItem::ItemType kind = item->itemType();
    // Before the first dialog has closed the array is empty, restoreGeometry() has no effect and
    // the dialog keeps its own default size.
    dialog->restoreGeometry(m_dialogGeometry);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The static cast holds because createEditDialog() makes a TpWidgetItemEditDialog for every
    // Rectangle item. For other types the pointer is null, which turns off the text handling
    // below.
    auto* rectangleDialog = kind == TpWidgetItem::Rectangle ? static_cast<TpWidgetItemEditDialog*>(dialog.get()) : nullptr;
    if (accepted && rectangleDialog)
        setTheSameTextInAllStates(rectangleDialog->theSameTextChecked());
    // Taken over only on acceptance, so a cancelled dialog leaves the option as it was.
    if (accepted && kind == TpWidgetItem::SliderHandle)
        setKeepSliderHandleInsideTrack(static_cast<TpSliderHandleItemEditDialog*>(dialog.get())->keepHandleInsideTrack());
    // Saved after a cancel as well, so the next dialog opens where this one was closed.
    m_dialogGeometry = dialog->saveGeometry();
    // A track's preview is redrawn only when the look changed.
    if (accepted || kind != TpWidgetItem::SliderBackground)
        preview->updateFromWidgetItem();
    // Comes after the dialog has been accepted, since the text to copy is read from the item and
    // not from the dialog.
    if (accepted && rectangleDialog && rectangleDialog->theSameTextChecked())
        copyLabelTextToOtherPreviews(preview);
}

// The source must hold a Rectangle item, as its type isn't checked here; editClicked() calls this
// only in that case.
void TpItemPreviewContainer::copyLabelTextToOtherPreviews(TpItemPreviewWidget* source)
{
    const QString text = static_cast<TpItemRectangle*>(source->widgetItem())->label()->text();
    for (TpItemPreviewWidget* preview : qAsConst(m_previews)) {
        TpWidgetItem* item = preview->widgetItem();
        // Skips the source, previews without an item and items of another type, for which the cast
        // below would be wrong. Hidden previews are not skipped.
        if (preview == source || !item || item->itemType() != TpWidgetItem::Rectangle)
            continue;
        static_cast<TpItemRectangle*>(item)->label()->setText(text);
        preview->updateFromWidgetItem();
    }
}
