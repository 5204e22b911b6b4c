/*
 * Shows a heading, a tree of used items above a list of unused ones in a splitter, and an Ok
 * button. The constructor creates both models empty and attaches them to their views, so rows the
 * caller adds later appear by themselves. What does not follow by itself is done by
 * updateWidgets(): the heading's wording, the unfolding of the tree and the folding away of an
 * empty lower pane.
 */
#include "widgets/dependencyinfodialog.h"

#include "widgets/dependencytreeview.h"
#include "widgets/iconloader.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

QPushButton* dependencyInfoButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setMinimumWidth(120);
    return button;
}

} // namespace

DependencyInfoDialog::DependencyInfoDialog(QWidget* parent)
    : QDialog(parent)
    , usedModel(new QStandardItemModel(this))
    , unusedModel(new QStandardItemModel(this))
{
    setWindowTitle(tr("Dependencies"));

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_usedView = new DependencyTreeView(this);
    m_usedView->setModel(usedModel);
    // The titles live in usedModel. Calling clear() on it would drop them along with the rows,
    // while removing rows keeps them.
    m_usedView->createHeaderItems();

    QPushButton* expand = dependencyInfoButton(tr("Expand all"), this);
    QPushButton* collapse = dependencyInfoButton(tr("Collapse all"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(expand);
    buttons->addWidget(collapse);

    m_unusedView = new QListView(this);
    m_unusedView->setModel(unusedModel);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);

    auto* icon = new QLabel(this);
    icon->setPixmap(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-32/info.svg")).pixmap(QSize(32, 32),
                                                                                                  QIcon::Normal, QIcon::Off));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_heading = new QLabel(tr("Dependencies of selected items."), this);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_heading, 1);

    auto* upper = new QWidget(m_splitter);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the view to this layout makes it a child of the upper pane instead of the dialog.
    upperLayout->addWidget(m_usedView);
    upperLayout->addLayout(buttons);
    auto* lower = new QWidget(m_splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(new QLabel(tr("The following items are unused."), lower));
    lowerLayout->addWidget(m_unusedView);
    // The order matters: the upper pane gets index 0 and the lower index 1, which updateWidgets()
    // and splitterSizes() rely on.
    m_splitter->addWidget(upper);
    m_splitter->addWidget(lower);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_splitter);
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(expand, &QPushButton::clicked, this, &DependencyInfoDialog::expandAll);
    // Goes straight to the view, since folding rows never calls for a wider column.
    connect(collapse, &QPushButton::clicked, m_usedView, &QTreeView::collapseAll);
}

void DependencyInfoDialog::updateWidgets()
{
    // Counts top-level used items: one gives the singular, zero or several the plural. This
    // replaces a heading set earlier with setText(), so a caller's own text has to be set
    // afterwards.
    setText(usedModel->rowCount() == 1 ? tr("Dependencies of selected item.") : tr("Dependencies of selected items."));
    expandAll();
    // The splitter treats the sizes as shares of its height, so {1, 0} gives the upper pane
    // everything and folds the lower one. With unused items present the sizes stay as they are.
    if (unusedModel->rowCount() == 0)
        m_splitter->setSizes({1, 0});
}

void DependencyInfoDialog::expandAll()
{
    // Expanded first, so that the child rows count when the column is measured.
    m_usedView->expandAll();
    m_usedView->resizeColumnIfNeeded(0);
}

void DependencyInfoDialog::resizeColumnToContents(int column)
{
    // Fits the column exactly and may narrow it, unlike resizeColumnIfNeeded().
    m_usedView->resizeColumnToContents(column);
}

int DependencyInfoDialog::usedItemCount() const
{
    // Top-level rows only; the users listed beneath an item are not counted.
    return usedModel->rowCount();
}

int DependencyInfoDialog::unusedItemCount() const
{
    return unusedModel->rowCount();
}

void DependencyInfoDialog::setText(const QString& text)
{
    m_heading->setText(text);
}

QString DependencyInfoDialog::text() const
{
    return m_heading->text();
}

QList<int> DependencyInfoDialog::splitterSizes() const
{
    // Heights in pane order, upper first; a folded pane gives 0.
    return m_splitter->sizes();
}
