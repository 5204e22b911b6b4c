/*
 * Gives action pages their edit tracking and their combo box lookups. Watched controls mark the
 * page as edited, except while a Loading object exists, so filling the page from code does not
 * count. Kind rows carry their element list in Qt::UserRole + 1 and their type in Qt::UserRole +
 * 2, and element rows carry the element in Qt::UserRole + 3; writers and readers must agree on
 * these roles.
 */
#include "touchpanel/editors/tpabstractactionwidget.h"

#include "model/projectconfigelement.h"
#include "model/projectevent.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

// The object a row holds, whatever shared-pointer type it was stored as.
const QObject* heldObject(const QVariant& value)
{
    // Unwrapping to a plain address lets rows of different pointer types be compared with one
    // object. The address is not owned, so it should not be stored.
    if (value.canConvert<QSharedPointer<ProjectConfigElement>>())
        return value.value<QSharedPointer<ProjectConfigElement>>().data();
    if (value.canConvert<QSharedPointer<ProjectEvent>>())
        return value.value<QSharedPointer<ProjectEvent>>().data();
    if (value.canConvert<QObject*>())
        return value.value<QObject*>();
    return nullptr;
}

} // namespace

TpAbstractActionWidget::TpAbstractActionWidget(QWidget* parent)
    : QWidget(parent)
{
}

void TpAbstractActionWidget::watch(QComboBox* combo)
{
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so selecting a
    // row from code marks nothing.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, &TpAbstractActionWidget::markEdited);
}

void TpAbstractActionWidget::watch(QSpinBox* spinBox)
{
    // QSpinBox emits valueChanged for setValue too, so code that fills a watched spin box needs a
    // Loading object around it.
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpAbstractActionWidget::markEdited);
}

void TpAbstractActionWidget::markEdited()
{
    if (!m_loading)
        m_edited = true;
}

// A scope guard: create it on the stack before filling the controls. Do not nest it, since the
// flag is a plain bool and the inner guard's end would switch tracking back on for the outer one.
TpAbstractActionWidget::Loading::Loading(TpAbstractActionWidget* page)
    : m_page(page)
{
    m_page->m_loading = true;
}

TpAbstractActionWidget::Loading::~Loading()
{
    m_page->m_loading = false;
    // Freshly loaded values are the new starting point, so earlier edits are forgotten as well.
    m_page->m_edited = false;
}

// Looks at column 0 only and returns the first match, or -1 if there is none.
int TpAbstractActionWidget::findRow(const QComboBox* combo, int role, const QVariant& value)
{
    const QAbstractItemModel* model = combo->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(role) == value)
            return row;
    }
    return -1;
}

int TpAbstractActionWidget::findObjectRow(const QComboBox* combo, int role, const QObject* object)
{
    const QAbstractItemModel* model = combo->model();
    // Rows without a known object yield null in heldObject, so a null search would wrongly match
    // the first of them.
    if (!object)
        return -1;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (heldObject(model->index(row, 0).data(role)) == object)
            return row;
    }
    return -1;
}

void TpAbstractActionWidget::setModelKeepingNothing(QComboBox* combo, QAbstractItemModel* model)
{
    combo->setModel(model);
    // Selects the first row if there is one; with an empty or null model nothing is selected.
    combo->setCurrentIndex(model && model->rowCount() > 0 ? 0 : -1);
}

QStandardItemModel* TpAbstractActionWidget::createKindModel(const QList<Kind>& kinds, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const Kind& kind : kinds) {
        auto* item = new QStandardItem(kind.text);
        // Stored as a plain QObject pointer, which currentKindList casts back. The row does not
        // own the list, so the list must outlive it.
        item->setData(QVariant::fromValue<QObject*>(kind.elements), Qt::UserRole + 1);
        item->setData(kind.type, Qt::UserRole + 2);
        model->appendRow(item);
    }
    return model;
}

QAbstractItemModel* TpAbstractActionWidget::currentKindList(const QComboBox* combo)
{
    // With no current row the data is invalid and yields a null pointer, which the cast passes on
    // as null.
    return qobject_cast<QAbstractItemModel*>(combo->currentData(Qt::UserRole + 1).value<QObject*>());
}

QSharedPointer<ProjectConfigElement> TpAbstractActionWidget::currentElementOf(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return {};
    // A row that holds no element under this role gives a null pointer, so callers must check the
    // result even when a row is selected.
    return combo->currentData(Qt::UserRole + 3).value<QSharedPointer<ProjectConfigElement>>();
}
