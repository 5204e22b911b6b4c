/*
 * Stacks a header over an optional content widget and folds the content away on a click. The
 * header's clicked signal reaches toggleExpanded(), which calls expand() or collapse(); both
 * change the content's visibility, then the page's height limit and size policy, and then announce
 * it with expansionChanged. Whether the page is open is read from the content's visibility, not
 * from a flag.
 */
#include "widgets/pagewidget.h"

#include "widgets/tabwidget.h"

#include <QFrame>
#include <QVBoxLayout>

PageWidget::PageWidget(const QString& label, QWidget* content, const QIcon& icon, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    m_header = new TabWidget(label, icon, this);
    m_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_header, &TabWidget::clicked, this, &PageWidget::buttonClicked);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);

    // Without content m_contentLayout stays null, and the methods that use it test for that.
    if (content) {
        m_contentLayout = new QVBoxLayout;
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
        m_contentLayout->addWidget(content);
        auto* separator = new QFrame(this);
        separator->setObjectName(QStringLiteral("multiBoxSeparator"));
        separator->setFrameShape(QFrame::HLine);
        m_contentLayout->addWidget(separator);
        m_layout->addLayout(m_contentLayout);
    }
    // Pages start closed. This comes last because collapse() needs the header and hides what the
    // content layout already holds.
    collapse();
}

void PageWidget::setContentVisible(bool visible)
{
    if (!m_contentLayout)
        return;
    // Covers the separator as well as the content, so a closed page shows no stray line.
    for (int i = 0; i < m_contentLayout->count(); ++i) {
        if (QWidget* w = m_contentLayout->itemAt(i)->widget())
            w->setVisible(visible);
    }
}

void PageWidget::collapse()
{
    setContentVisible(false);
    // Caps the page at its header's height; expand() lifts the cap again.
    setMaximumHeight(m_header->sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    emit expansionChanged();
}

void PageWidget::expand()
{
    setContentVisible(true);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    emit expansionChanged();
}

bool PageWidget::isExpanded() const { return m_content && m_content->isVisibleTo(this); }

void PageWidget::toggleExpanded()
{
    if (!m_content)
        return;
    // Visibility as the page sets it, so a page not yet shown on screen toggles too.
    if (m_content->isVisibleTo(this))
        collapse();
    else
        expand();
}

void PageWidget::buttonClicked(bool) { toggleExpanded(); }

void PageWidget::setMargins(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

// Hides QWidget's function of the same name, which is not virtual: called on a PageWidget it sets
// the space round the content, while setMargins() sets that round the whole page.
void PageWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    if (m_contentLayout)
        m_contentLayout->setContentsMargins(left, top, right, bottom);
}

void PageWidget::setLabel(QString newLabel)
{
    m_header->setText(newLabel);
    m_header->update();
}

QString PageWidget::getLabel() { return m_header->getText(); }
