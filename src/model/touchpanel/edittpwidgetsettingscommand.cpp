/*
 * Gathers a widget's plain settings in one value and switches the widget between an old and a new
 * one. The constructor reads the old value from the live widget, so it has to run before the new
 * settings are applied. redo writes the new settings and then runs the child commands; undo goes
 * the opposite way. Both notify the page last, when the widget has its final state.
 */
#include "model/touchpanel/edittpwidgetsettingscommand.h"

#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"

#include <QCoreApplication>

EditTpWidgetSettingsCommand::Settings EditTpWidgetSettingsCommand::Settings::of(const TpWidget& widget)
{
    Settings settings;
    settings.rect = QRect(widget.x(), widget.y(), widget.width(), widget.height());
    settings.orientation = widget.orientation();
    settings.keepHandleInsideTrack = widget.keepHandleInsideTrack();
    settings.theSameTextInAllStates = widget.theSameTextInAllStates();
    // Without a shadow the shadow fields keep their defaults, so two such widgets don't differ in
    // them.
    if (const TpShadow* shadow = widget.shadow()) {
        settings.shadowEnabled = shadow->enabled();
        settings.shadowColor = shadow->color();
        settings.shadowHorizontalOffset = shadow->horizontalOffset();
        settings.shadowVerticalOffset = shadow->verticalOffset();
        settings.shadowRadius = shadow->radius();
    }
    return settings;
}

void EditTpWidgetSettingsCommand::Settings::applyTo(TpWidget& widget) const
{
    widget.setX(rect.x());
    widget.setY(rect.y());
    widget.setWidth(rect.width());
    widget.setHeight(rect.height());
    widget.setOrientation(orientation);
    widget.setKeepHandleInsideTrack(keepHandleInsideTrack);
    widget.setTheSameTextInAllStates(theSameTextInAllStates);
    // A widget without a shadow gets none here; the stored shadow values are then ignored.
    if (TpShadow* shadow = widget.shadow()) {
        shadow->setEnabled(shadowEnabled);
        shadow->setColor(shadowColor);
        shadow->setHorizontalOffset(shadowHorizontalOffset);
        shadow->setVerticalOffset(shadowVerticalOffset);
        shadow->setRadius(shadowRadius);
    }
}

bool EditTpWidgetSettingsCommand::Settings::operator==(const Settings& other) const
{
    // A new field belongs here as well as in of and applyTo, or settings that differ only in it
    // would compare as equal.
    return rect == other.rect && orientation == other.orientation
        && keepHandleInsideTrack == other.keepHandleInsideTrack
        && theSameTextInAllStates == other.theSameTextInAllStates && shadowEnabled == other.shadowEnabled
        && shadowColor == other.shadowColor && shadowHorizontalOffset == other.shadowHorizontalOffset
        && shadowVerticalOffset == other.shadowVerticalOffset && shadowRadius == other.shadowRadius;
}

// The widget must not be null, as it is dereferenced; the page may be.
EditTpWidgetSettingsCommand::EditTpWidgetSettingsCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget,
                                                         const Settings& settings, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_page(page)
    , m_widget(widget)
    , m_old(Settings::of(*widget))
    , m_new(settings)
{
    setText(QCoreApplication::translate("EditTpWidgetSettingsCommand", "Edit widget settings"));
}

EditTpWidgetSettingsCommand::~EditTpWidgetSettingsCommand() = default;

void EditTpWidgetSettingsCommand::undo()
{
    // The base class undoes the children in reverse order. They ran after the settings in redo, so
    // they are reverted before them.
    QUndoCommand::undo();
    m_old.applyTo(*m_widget);
    notifyPage();
}

void EditTpWidgetSettingsCommand::redo()
{
    m_new.applyTo(*m_widget);
    QUndoCommand::redo();
    notifyPage();
}

void EditTpWidgetSettingsCommand::notifyPage()
{
    if (!m_page)
        return;
    // The row is looked up on each call because it may have changed since construction; for a
    // widget not on the page nothing is reported.
    const int index = m_page->widgetIndex(m_widget);
    if (index >= 0)
        m_page->widgetUpdated(index);
}
