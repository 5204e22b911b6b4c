/*
 * Builds the dialog that edits a page's background and turns OK into undo commands. The
 * constructor loads the page's values into the widgets, and from then on the widgets hold the
 * state: the page is not written until accept() pushes commands. Colour, picture and fit changes
 * are passed on to the preview as they happen. Every picture change goes through setImage(), which
 * keeps the preview, the stored pointer and the visible rows in step.
 */
#include "touchpanel/workspace/touchpanelpagepropertiesdialog.h"

#include "core/userprompts.h"
#include "effectpanels/colorview.h"
#include "model/undostack.h"
#include "touchpanel/editors/touchpanelpageimagepreview.h"
#include "model/touchpanel/settppagebackgroundcommand.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QUndoStack>
#include <QVBoxLayout>

TouchpanelPagePropertiesDialog::TouchpanelPagePropertiesDialog(QSharedPointer<TpPage> page, Project* project,
                                                               QWidget* parent)
    : QDialog(parent)
    , m_page(page)
    , m_project(project)
{
    setObjectName(QStringLiteral("TouchpanelPagePropertiesDialog"));
    setWindowTitle(tr("Background"));
    resize(315, 457);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    m_allPages = new QCheckBox(tr("Set to all pages"), this);
    grid->addWidget(m_allPages, 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
    m_colorView = new ColorView(this);
    grid->addWidget(m_colorView, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addWidget(new QLabel(tr("Image:"), this), 2, 0);
    auto* imageRow = new QHBoxLayout;
    imageRow->setSpacing(8);
    m_openButton = new NvButton(this);
    m_openButton->setText(tr("Open"));
    m_clearButton = new NvButton(this);
    m_clearButton->setText(tr("Clear"));
    imageRow->addWidget(m_openButton);
    imageRow->addWidget(m_clearButton);
    imageRow->addStretch(1);
    grid->addLayout(imageRow, 2, 1, 1, 2);
    // The preview sits in its own container so that hiding the container also removes the margins
    // around it.
    m_imageContainer = new QWidget(this);
    auto* containerLayout = new QGridLayout(m_imageContainer);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(27, 0, 27, 4);
    m_preview = new TouchpanelPageImagePreview(m_imageContainer);
    m_preview->setMinimumSize(0, 200);
    containerLayout->addWidget(m_preview, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_imageContainer, 3, 0, 1, 3);
    layout->addLayout(grid);

    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(m_frame);
    m_ignoreButton = new QRadioButton(tr("Stretch"), m_frame);
    m_keepButton = new QRadioButton(tr("Preserve aspect fit"), m_frame);
    m_keepExpandingButton = new QRadioButton(tr("Preserve aspect crop"), m_frame);
    // Gives the group a defined choice even when there is no page to read a mode from.
    m_ignoreButton->setChecked(true);
    frameLayout->addWidget(m_ignoreButton);
    frameLayout->addWidget(m_keepButton);
    frameLayout->addWidget(m_keepExpandingButton);
    layout->addWidget(m_frame);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    // With a null page the widgets keep their defaults.
    if (m_page) {
        m_colorView->setColor(m_page->backgroundColor());
        m_preview->setColor(m_page->backgroundColor());
        setAspectRatio(m_page->imageFillMode());
    }
    // Called for a null picture too: m_image is already null, so no signal goes out, but the
    // picture rows still have to be hidden.
    setImage(m_page ? m_page->image() : QSharedPointer<TpImageResource>());
    m_colorView->setMinimumSize(100, 23);

    connect(m_colorView, &ColorView::clicked, this, &TouchpanelPagePropertiesDialog::colorClicked);
    connect(m_openButton, &QPushButton::clicked, this, &TouchpanelPagePropertiesDialog::openImageDialog);
    connect(m_clearButton, &QPushButton::clicked, this, &TouchpanelPagePropertiesDialog::clearImage);
    connect(buttons, &QDialogButtonBox::accepted, this, &TouchpanelPagePropertiesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TouchpanelPagePropertiesDialog::reject);
    // Connected after the initial values are in place, so loading the page does not run the slot;
    // setAspectRatio() has already told the preview.
    for (QRadioButton* button : { m_ignoreButton, m_keepButton, m_keepExpandingButton })
        connect(button, &QRadioButton::toggled, this, &TouchpanelPagePropertiesDialog::radioButtonToggled);
    connect(m_colorView, &ColorView::colorChanged, m_preview, &TouchpanelPageImagePreview::setColor);
    // The fixed size above leaves room for the picture rows. With those hidden the dialog shrinks
    // to what is left; this happens at construction, not on a later clear.
    if (!m_image)
        adjustSize();
}

QColor TouchpanelPagePropertiesDialog::color() const { return m_colorView->color(); }

Qt::AspectRatioMode TouchpanelPagePropertiesDialog::aspectRatio() const
{
    // The mode is read from the buttons, not from a member; Stretch is the fallback when neither
    // of the other two is checked.
    if (m_keepButton->isChecked())
        return Qt::KeepAspectRatio;
    if (m_keepExpandingButton->isChecked())
        return Qt::KeepAspectRatioByExpanding;
    return Qt::IgnoreAspectRatio;
}

void TouchpanelPagePropertiesDialog::setAspectRatio(Qt::AspectRatioMode mode)
{
    if (mode == Qt::KeepAspectRatio)
        m_keepButton->setChecked(true);
    else if (mode == Qt::KeepAspectRatioByExpanding)
        m_keepExpandingButton->setChecked(true);
    else
        m_ignoreButton->setChecked(true);
    // Set directly, because checking a button that is already checked emits no toggled signal and
    // the preview would keep its old mode.
    m_preview->setAspectRatioMode(mode);
}

void TouchpanelPagePropertiesDialog::setPages(const QList<QSharedPointer<TpPage>>& pages)
{
    // Shared pointers compare by address and lists by order, so the same pages in another order
    // count as a change.
    if (m_pages == pages)
        return;
    m_pages = pages;
    emit pagesChanged();
}

void TouchpanelPagePropertiesDialog::setImage(QSharedPointer<TpImageResource> image)
{
    // Clear button, preview and fit choices only make sense with a picture, so all three follow
    // this one flag.
    const bool shown = !image.isNull();
    m_imageContainer->setVisible(shown);
    m_clearButton->setVisible(shown);
    m_frame->setVisible(shown);
    m_preview->setImageResource(image);
    // Visibility and preview are refreshed on every call, but the signal is sent only for a
    // different resource. The member is stored first, so a listener that calls image() sees the
    // new picture.
    if (m_image != image) {
        m_image = image;
        emit imageChanged(image);
    }
}

void TouchpanelPagePropertiesDialog::clearImage() { setImage({}); }

void TouchpanelPagePropertiesDialog::colorClicked() { m_colorView->openColorDialog(); }

void TouchpanelPagePropertiesDialog::openImageDialog()
{
    const QString start = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/images/touch panel"));
    const QString path = UserPrompts::instance()->getOpenFileName(this, QString(), start, QString());
    // An empty path means the user cancelled; the current picture stays.
    if (path.isEmpty())
        return;
    QString error;
    const QSharedPointer<TpImageResource> resource = TouchpanelImagePreview::openPicture(path, &error);
    // On a failed load the text that openPicture() put into error is shown and the previous
    // picture is kept.
    if (!resource) {
        UserPrompts::instance()->warning(this, tr("Background"), error);
        return;
    }
    setImage(resource);
}

void TouchpanelPagePropertiesDialog::radioButtonToggled(bool checked)
{
    // Switching modes toggles two buttons, one off and one on. Reacting only to the one turned on
    // updates the preview once, with the new mode.
    if (checked)
        m_preview->setAspectRatioMode(aspectRatio());
}

void TouchpanelPagePropertiesDialog::accept()
{
    // Without a page there is nothing to record, and QDialog::accept() is not reached.
    if (!m_page)
        return;
    QUndoStack* stack = UndoStack::getUndoStack();
    // Read once before any command is pushed, so all target pages receive identical values.
    const QColor colour = color();
    const QSharedPointer<TpImageResource> picture = m_preview->imageResource();
    const Qt::AspectRatioMode mode = aspectRatio();
    if (!m_allPages->isChecked()) {
        stack->push(new SetTpPageBackgroundCommand(m_page, colour, picture, mode));
    } else {
        // The macro makes the whole set one undo step. With three pages in m_pages, one of them
        // m_page, three commands are pushed and a single undo reverts them all.
        stack->beginMacro(QStringLiteral("Set touch panel page background"));
        // Works on a copy so that adding m_page below leaves the pages property unchanged. With an
        // empty m_pages the copy ends up holding just m_page.
        QList<QSharedPointer<TpPage>> targets = m_pages;
        if (!targets.contains(m_page))
            targets.append(m_page);
        for (const QSharedPointer<TpPage>& target : qAsConst(targets))
            stack->push(new SetTpPageBackgroundCommand(target, colour, picture, mode));
        stack->endMacro();
    }
    QDialog::accept();
}
