/*
 * Binds the ConfigElementListView template to sequences and their model, and offers its selection
 * and model accessors under names that speak of sequences.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectsequencemodel.h"

// The sequence list of the sequences page.
class ProjectSequenceListView : public ConfigElementListView<ProjectSequence, ProjectSequenceModel>
{
    Q_OBJECT

public:
    explicit ProjectSequenceListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectSequence>> selectedSequences() const { return selectedItems(); }
    ProjectSequenceModel* sequenceModel() const { return itemModel(); }
};
