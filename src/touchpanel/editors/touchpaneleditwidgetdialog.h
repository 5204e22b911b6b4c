#pragma once

#include <QDialog>
#include <QSharedPointer>

class QDialogButtonBox;
class TouchpanelEditWidget;
class TpConfig;
class TpPage;
class TpWidget;

// The "Edit widget" dialog around the edit form.
class TouchpanelEditWidgetDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool theSameTextInAllStates READ theSameTextInAllStates WRITE setTheSameTextInAllStates NOTIFY
                   theSameTextInAllStatesChanged)

public:
    explicit TouchpanelEditWidgetDialog(TpConfig* config, QWidget* parent = nullptr);

    QSharedPointer<TpWidget> editedWidget() const { return m_editedWidget; }
    void setEditedWidget(const QSharedPointer<TpWidget>& widget);
    void setEditedPage(const QSharedPointer<TpPage>& page);
    bool updateEditedWidget();
    void setPositionVisible(bool visible);
    bool theSameTextInAllStates() const { return m_theSameTextInAllStates; }

    // Runs the dialog on a widget of a page (or of the library, without page and position)
    // and writes it back on OK; returns whether the widget changed.
    static bool editWidget(TpConfig* config, const QSharedPointer<TpPage>& page, const QSharedPointer<TpWidget>& widget,
                           QWidget* parent = nullptr);

    TouchpanelEditWidget* form() const { return m_form; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

public slots:
    void setTheSameTextInAllStates(bool same);
    void done(int r) override;

signals:
    void theSameTextInAllStatesChanged(bool same);

private:
    QSharedPointer<TpWidget> m_editedWidget;
    TouchpanelEditWidget* m_form = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_theSameTextInAllStates = false;
};
