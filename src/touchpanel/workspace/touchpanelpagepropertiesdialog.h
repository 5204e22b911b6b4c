/*
 * Declares the page background dialog and its access points. color() and aspectRatio() read the
 * widgets live, while image() and pages() return stored members that change through their setters.
 * The dialog does not collect the configuration's pages itself, so setPages() has to be called
 * before OK for the all-pages choice to reach more than the edited page.
 */
#pragma once

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class ColorView;
class NvButton;
class Project;
class QCheckBox;
class QFrame;
class QRadioButton;
class TouchpanelPageImagePreview;
class TpImageResource;
class TpPage;

// The background of a page: colour, picture and how the picture fits the screen,
// optionally for every page of the configuration. OK records it as undo commands.
class TouchpanelPagePropertiesDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpImageResource> image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QList<QSharedPointer<TpPage>> pages READ pages WRITE setPages NOTIFY pagesChanged)

public:
    TouchpanelPagePropertiesDialog(QSharedPointer<TpPage> page, Project* project, QWidget* parent = nullptr);

    Project* project() const { return m_project; }
    void setProject(Project* project) { m_project = project; }
    QList<QSharedPointer<TpPage>> pages() const { return m_pages; }
    QSharedPointer<TpImageResource> image() const { return m_image; }
    QColor color() const;
    Qt::AspectRatioMode aspectRatio() const;
    void setAspectRatio(Qt::AspectRatioMode mode);

    QCheckBox* setToAllPagesCheckBox() const { return m_allPages; }
    ColorView* colorView() const { return m_colorView; }
    TouchpanelPageImagePreview* imagePreview() const { return m_preview; }
    NvButton* openButton() const { return m_openButton; }
    NvButton* clearButton() const { return m_clearButton; }

public slots:
    void setPages(const QList<QSharedPointer<TpPage>>& pages);
    void setImage(QSharedPointer<TpImageResource> image);
    // Overrides the QDialog slot so that the commands are pushed before the dialog closes.
    void accept() override;

signals:
    void imageChanged(QSharedPointer<TpImageResource> image);
    void pagesChanged();

private slots:
    void colorClicked();
    void openImageDialog();
    void clearImage();
    void radioButtonToggled(bool checked);

private:
    // Shared, so the page stays alive while the dialog is open; may be null.
    QSharedPointer<TpPage> m_page;
    Project* m_project = nullptr;
    // Targets for the all-pages choice; m_page need not be among them, since accept() adds it when
    // it is absent.
    QList<QSharedPointer<TpPage>> m_pages;
    // Null means no picture.
    QSharedPointer<TpImageResource> m_image;
    QCheckBox* m_allPages = nullptr;
    ColorView* m_colorView = nullptr;
    NvButton* m_openButton = nullptr;
    NvButton* m_clearButton = nullptr;
    QWidget* m_imageContainer = nullptr;
    TouchpanelPageImagePreview* m_preview = nullptr;
    QFrame* m_frame = nullptr;
    // These three share m_frame as parent, which makes them mutually exclusive; the checked one is
    // the only record of the chosen mode.
    QRadioButton* m_ignoreButton = nullptr;
    QRadioButton* m_keepButton = nullptr;
    QRadioButton* m_keepExpandingButton = nullptr;
};
