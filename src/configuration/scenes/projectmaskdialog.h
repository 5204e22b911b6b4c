#pragma once

#include "widgets/emptydialog.h"

#include <QSharedPointer>

class Project;
class ProjectMask;
class ProjectMaskParamsWidget;

// "New mask": the mask form over a mask that belongs to no project yet.
class ProjectMaskDialog : public EmptyDialog
{
    Q_OBJECT

public:
    ProjectMaskDialog(Project* project, QSharedPointer<ProjectMask> mask, QWidget* parent = nullptr);
    ~ProjectMaskDialog() override;

    QSharedPointer<ProjectMask> getMask() const { return m_mask; }
    // The mask's name, or the proposed default when it is empty.
    QString getName() const;
    ProjectMaskParamsWidget* form() const { return m_form; }

private:
    ProjectMaskParamsWidget* m_form = nullptr;
    QSharedPointer<ProjectMask> m_mask;
};
