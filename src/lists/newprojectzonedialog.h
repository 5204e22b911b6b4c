#pragma once

#include <QColor>
#include <QDialog>
#include <QSharedPointer>
#include <QStringList>

class ColorEditor;
class NvButton;
class Project;
class ProjectZone;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QTextEdit;

// Name, master value, colour and description of a zone, new or existing. A new zone
// gets a free "Zone N" name and a random fully saturated colour.
class NewProjectZoneDialog : public QDialog
{
    Q_OBJECT

public:
    NewProjectZoneDialog(Project* project, QWidget* parent = nullptr);

    void initData(QString name, QString description, QColor color, int masterValue);
    void initData(QSharedPointer<ProjectZone> zone);

    // The typed name; the suggested one when nothing was typed.
    QString getName() const;
    QString getDescription() const;
    QColor getColor() const;
    int getMasterValue() const;
    // Writes the values into the zone at once; its phone page takes the same name.
    void updateZone(QSharedPointer<ProjectZone> zone);

    // "Zone N" with N one above the highest number that ends a "Zone N" in the names.
    static QString suggestName(const QStringList& zoneNames);

private:
    QLabel* m_nameLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_colorLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QTextEdit* m_descriptionEdit = nullptr;
    ColorEditor* m_colorEditor = nullptr;
    QGridLayout* m_layout = nullptr;
    NvButton* m_okButton = nullptr;
    NvButton* m_cancelButton = nullptr;
    QLabel* m_masterLabel = nullptr;
    QLabel* m_masterValueLabel = nullptr;
    QSlider* m_masterSlider = nullptr;
};
