#pragma once

#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QSpinBox;
class QStandardItemModel;
class ProjectConfigElement;
class TpAction;

// The base of the action editor pages. A page writes an action only after the user
// changed one of its pickers: an action it cannot show in full (a type it does not
// offer, a target missing from its lists) is kept as loaded when the dialog is accepted.
class TpAbstractActionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TpAbstractActionWidget(QWidget* parent = nullptr);

    // Whether the user changed a picker since the last load (a page that never loaded an
    // action counts as changed, so a new widget gets the page's choice).
    bool isEdited() const { return m_edited; }

public slots:
    virtual void updateAction(QSharedPointer<TpAction> action) = 0;
    virtual void updateFromAction(QSharedPointer<TpAction> action) = 0;

protected:
    // Marks the page as changed whenever the user picks in this control.
    void watch(QComboBox* combo);
    void watch(QSpinBox* spinBox);
    void markEdited();

    // Held by updateFromAction: programmatic selections do not count as edits, and the
    // page counts as unchanged afterwards.
    class Loading
    {
    public:
        explicit Loading(TpAbstractActionWidget* page);
        ~Loading();

    private:
        TpAbstractActionWidget* m_page;
    };

    // The first row of the combo box's model whose data at the role equals the value; -1
    // when none does.
    static int findRow(const QComboBox* combo, int role, const QVariant& value);
    // The same for a raw object held in a shared pointer of any kind (compared by address).
    static int findObjectRow(const QComboBox* combo, int role, const QObject* object);
    // Installs a list and selects its first row (none when it is empty).
    static void setModelKeepingNothing(QComboBox* combo, QAbstractItemModel* model);

    // A list of element kinds: text, the kind's element list at Qt::UserRole + 1 and its
    // element type at Qt::UserRole + 2.
    struct Kind
    {
        QString text;
        QAbstractItemModel* elements;
        int type;
    };
    static QStandardItemModel* createKindModel(const QList<Kind>& kinds, QObject* parent);
    // The element list of the combo box's current kind row; null when there is none.
    static QAbstractItemModel* currentKindList(const QComboBox* combo);
    // The element (Qt::UserRole + 3) of the combo box's current row.
    static QSharedPointer<ProjectConfigElement> currentElementOf(const QComboBox* combo);

private:
    bool m_edited = true;
    bool m_loading = false;
};
