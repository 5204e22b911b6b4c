#pragma once

#include <QColor>
#include <QRect>
#include <QSharedPointer>
#include <QUndoCommand>

class TpPage;
class TpWidget;

// Gives a widget another geometry, orientation, handle and text flags and shadow; child
// commands (its looks and action) go in the same step. The page, when there is one, is
// told that the widget's row changed.
class EditTpWidgetSettingsCommand : public QUndoCommand
{
public:
    struct Settings
    {
        QRect rect;
        Qt::Orientation orientation = Qt::Horizontal;
        bool keepHandleInsideTrack = true;
        bool theSameTextInAllStates = false;
        bool shadowEnabled = false;
        QColor shadowColor;
        int shadowHorizontalOffset = 0;
        int shadowVerticalOffset = 0;
        int shadowRadius = 0;

        static Settings of(const TpWidget& widget);
        void applyTo(TpWidget& widget) const;
        bool operator==(const Settings& other) const;
        bool operator!=(const Settings& other) const { return !(*this == other); }
    };

    EditTpWidgetSettingsCommand(QSharedPointer<TpPage> page, QSharedPointer<TpWidget> widget,
                                const Settings& settings, QUndoCommand* parent = nullptr);
    ~EditTpWidgetSettingsCommand() override;

    void undo() override;
    void redo() override;

private:
    void notifyPage();

    QSharedPointer<TpPage> m_page;
    QSharedPointer<TpWidget> m_widget;
    Settings m_old;
    Settings m_new;
};
