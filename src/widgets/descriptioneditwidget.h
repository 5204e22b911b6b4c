#pragma once

#include "model/hardware/description.h"

#include <QMap>
#include <QString>
#include <QTabWidget>

class QPlainTextEdit;

// Edits a fixture's or channel's text in each of the program's languages, one tab per
// language, the user-interface language first.
class DescriptionEditWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit DescriptionEditWidget(QWidget* parent = nullptr);
    ~DescriptionEditWidget() override;

    // Shows the texts of the four languages; other languages are not shown. Emits nothing.
    void setDescription(const Description& description);
    // Always the four languages, empty texts included.
    Description getDescription() const;
    void setReadOnly(bool readOnly);

signals:
    void changed();

private:
    QMap<QString, QPlainTextEdit*> m_editors;
};
