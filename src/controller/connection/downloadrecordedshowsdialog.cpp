#include "controller/connection/downloadrecordedshowsdialog.h"

#include "ui_downloadrecordedshowsdialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

DownloadRecordedShowsDialog::DownloadRecordedShowsDialog(QList<QPair<QString, int>> shows, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DownloadRecordedShowsDialog)
{
    m_ui->setupUi(this);
    // A dialog's layout does not give wrapped text the height it needs: reserve it for
    // the width the form is made for.
    const int textWidth = width() - 2 * (layout()->contentsMargins().left() + m_ui->gridLayout_2->contentsMargins().left() + 2);
    m_ui->textLabel->setMinimumHeight(m_ui->textLabel->heightForWidth(textWidth));
    auto* layout = new QVBoxLayout(m_ui->frame);
    for (const auto& show : shows) {
        auto* box = new QCheckBox(show.first, m_ui->frame);
        box->setChecked(true);
        layout->addWidget(box);
        m_shows.append({box, show.second});
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->selectButton, &QPushButton::clicked, this, &DownloadRecordedShowsDialog::selectAll);
    connect(m_ui->deselectButton, &QPushButton::clicked, this, &DownloadRecordedShowsDialog::deselectAll);
}

DownloadRecordedShowsDialog::~DownloadRecordedShowsDialog()
{
    delete m_ui;
}

QList<int> DownloadRecordedShowsDialog::movieIndexes() const
{
    QList<int> indexes;
    for (const auto& show : m_shows) {
        if (show.first->isChecked())
            indexes.append(show.second);
    }
    return indexes;
}

QList<QCheckBox*> DownloadRecordedShowsDialog::checkBoxes() const
{
    QList<QCheckBox*> boxes;
    for (const auto& show : m_shows)
        boxes.append(show.first);
    return boxes;
}

void DownloadRecordedShowsDialog::selectAll()
{
    for (const auto& show : qAsConst(m_shows))
        show.first->setChecked(true);
}

void DownloadRecordedShowsDialog::deselectAll()
{
    for (const auto& show : qAsConst(m_shows))
        show.first->setChecked(false);
}

void DownloadRecordedShowsDialog::setProject(Project* project)
{
    if (m_project == project)
        return;
    m_project = project;
    emit projectChanged(project);
}

void DownloadRecordedShowsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
