/*
 * Joins list view, model and delegate into one page and hands its selection out as fixture copies.
 * The list view's selection changes are passed on as the page's own signal, except while
 * clearSelection() blocks it. sizeHint() works out the height from the number of fixtures and the
 * current width.
 */
#include "library/devicelibrarycategoryview.h"

#include "library/devicelibrarycategorydelegate.h"
#include "library/devicelibrarycategorymodel.h"
#include "library/devicelibrarycategorytableview.h"
#include "library/librarydeviceinfo.h"

#include <QMimeData>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <memory>

DeviceLibraryCategoryView::DeviceLibraryCategoryView(QWidget* parent)
    : QWidget(parent)
{
    m_listView = new DeviceLibraryCategoryTableView(this);
    // Made without a parent and used only here: freed with the view.
    m_model = new DeviceLibraryCategoryModel;
    m_delegate = new DeviceLibraryCategoryDelegate;
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listView);
    setMinimumHeight(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Only after setModel(), which creates the selection model connected here.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DeviceLibraryCategoryView::selectionChanged);
    connect(m_listView, &QAbstractItemView::doubleClicked, this, &DeviceLibraryCategoryView::slotDoubleClicked);
}

DeviceLibraryCategoryView::~DeviceLibraryCategoryView()
{
    // Fetched first, because setModel(nullptr) replaces the selection model without deleting the
    // old one. The view lets go of delegate and model before they are deleted.
    QItemSelectionModel* selection = m_listView->selectionModel();
    m_listView->setItemDelegate(nullptr);
    m_listView->setModel(nullptr);
    delete selection;
    delete m_delegate;
    delete m_model;
}

void DeviceLibraryCategoryView::setDeviceLibrary(DeviceLibrary* library, const Category& category)
{
    m_category = category;
    m_model->setDeviceLibrary(library, category);
}

void DeviceLibraryCategoryView::clearSelection()
{
    // Only this page's signals are blocked; the list view still gets its own and repaints. The
    // earlier state is put back, so a caller's block survives.
    const bool wasBlocked = blockSignals(true);
    m_listView->clearSelection();
    blockSignals(wasBlocked);
}

QSize DeviceLibraryCategoryView::sizeHint() const
{
    const QSize cell = m_delegate->sizeHint(QStyleOptionViewItem(), QModelIndex());
    const int frame = 2 * m_listView->frameWidth();
    // Before the page has a usable width, four columns are assumed. A width of 380 with a frame of
    // 2 in all leaves 378, so 4 columns; 10 fixtures then need (10 + 3) / 4 = 3 rows, 272 high. An
    // empty page still asks for one row.
    const int shown = width() > frame ? width() - frame : 4 * cell.width();
    const int columns = qMax(1, shown / cell.width());
    const int rows = qMax(1, (m_model->rowCount() + columns - 1) / columns);
    return QSize(QWidget::sizeHint().width(), rows * cell.height() + frame);
}

int DeviceLibraryCategoryView::rowCount() const
{
    return m_model->rowCount();
}

void DeviceLibraryCategoryView::adjustMinimumHeightToContents()
{
    // One row of cells, whatever the page holds; the wish for more goes through sizeHint().
    setMinimumHeight(90);
}

QList<Fixture> DeviceLibraryCategoryView::selectedFixtures() const
{
    QList<Fixture> fixtures;
    for (const QModelIndex& index : m_listView->selectionModel()->selectedIndexes()) {
        if (const Fixture* fixture = m_model->fixtureAt(index.row())) {
            // By value, so the result outlives a refill of the model.
            fixtures.append(*fixture);
            fixtures.last().setParent(nullptr);
        }
    }
    return fixtures;
}

void DeviceLibraryCategoryView::slotDoubleClicked(QModelIndex index)
{
    const Fixture* fixture = m_model->fixtureAt(index.row());
    if (!fixture)
        return;
    // Freed with this page; every double click opens another window.
    auto* info = new LibraryDeviceInfo(this);
    info->setFixture(*fixture);
    info->show();
}
