/*
 * Builds a warning with a tree of the used items and turns the button pressed into an answer the
 * caller reads afterwards. The constructor fills both models before it calls build(), which shows
 * one in the tree and uses the other's row count to decide whether removing unused items is
 * offered. The answering buttons store their answer first and then close the dialog.
 */
#include "widgets/dependencydeletedialog.h"

#include "widgets/dependencytreeview.h"
#include "widgets/iconloader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* dependencyDeleteButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Gives the button a name that findChild can use whatever language its text is in.
    button->setObjectName(name);
    button->setMinimumWidth(120);
    return button;
}

} // namespace

void DependencyDeleteDialog::build(const QString& text)
{
    m_view = new DependencyTreeView(this);
    m_view->setModel(m_usedModel);
    // Comes after setModel because the titles are written into the view's current model.
    m_view->createHeaderItems();

    auto* icon = new QLabel(this);
    icon->setPixmap(IconLoader::getInstance()->getIcon(QStringLiteral("Icon-32/warning.svg"))
                        .pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off));
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("message"));
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0);
    top->addWidget(message, 1);

    auto* tree = new QHBoxLayout;
    tree->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton* expand = dependencyDeleteButton(tr("Expand all"), QStringLiteral("expandAll"), this);
    QPushButton* collapse = dependencyDeleteButton(tr("Collapse all"), QStringLiteral("collapseAll"), this);
    tree->addWidget(expand);
    tree->addWidget(collapse);

    auto* answers = new QHBoxLayout;
    answers->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton* withDependencies =
        dependencyDeleteButton(tr("Remove with dependencies"), QStringLiteral("removeWithDependencies"), this);
    QPushButton* unused = dependencyDeleteButton(tr("Remove unused"), QStringLiteral("removeUnused"), this);
    QPushButton* cancel = dependencyDeleteButton(tr("Cancel"), QStringLiteral("cancel"), this);
    answers->addWidget(withDependencies);
    answers->addWidget(unused);
    answers->addWidget(cancel);
    // Offered only when some item is unused.
    unused->setVisible(m_unusedModel->rowCount() > 0);

    // Constructed on the dialog, it becomes the dialog's own layout and takes over the nested ones
    // added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view);
    layout->addLayout(tree);
    layout->addLayout(answers);
    resize(600, 480);
    // The tree opens unfolded, with its first column already wide enough for the child rows.
    expandAll();

    connect(expand, &QPushButton::clicked, this, &DependencyDeleteDialog::expandAll);
    connect(collapse, &QPushButton::clicked, this, &DependencyDeleteDialog::collapseAll);
    connect(withDependencies, &QPushButton::clicked, this, &DependencyDeleteDialog::removeWithDependenciesClicked);
    connect(unused, &QPushButton::clicked, this, &DependencyDeleteDialog::removeUnusedClicked);
    connect(cancel, &QPushButton::clicked, this, &DependencyDeleteDialog::cancelClicked);
}

void DependencyDeleteDialog::expandAll()
{
    // The width hint covers only rows that are laid out, so the tree is expanded before the column
    // is measured.
    m_view->expandAll();
    m_view->resizeColumnIfNeeded(0);
}

void DependencyDeleteDialog::collapseAll()
{
    m_view->collapseAll();
}

void DependencyDeleteDialog::removeWithDependenciesClicked()
{
    // Set before accept(), since that ends exec() and emits signals whose receivers may read
    // answer().
    m_answer = DeleteWithDependencies;
    accept();
}

void DependencyDeleteDialog::removeUnusedClicked()
{
    m_answer = DeleteUnused;
    accept();
}

void DependencyDeleteDialog::cancelClicked()
{
    // Written explicitly, so that an answer from an earlier showing of the same dialog does not
    // remain.
    m_answer = CancelDelete;
    reject();
}
