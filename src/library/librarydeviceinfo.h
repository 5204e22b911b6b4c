#pragma once

#include <QDialog>
#include <QPointF>

class DescriptionEditWidget;
class Fixture;
class QGraphicsView;
class QLineEdit;
class QTreeWidget;

// The read-only "Device info" of one library fixture: names, description, picture, a
// drawing scaled to the view and the tree of its DMX channels.
class LibraryDeviceInfo : public QDialog
{
    Q_OBJECT

public:
    explicit LibraryDeviceInfo(QWidget* parent = nullptr);

    void setFixture(const Fixture& fixture);

    // How the drawing of a fixture is scaled to the view (0: the drawing's own scale) and
    // where it is placed; only a measured dimension above 0 gives a scale.
    struct Drawing
    {
        float zoom = 0;
        QPointF position;
    };
    static Drawing drawingOf(const Fixture& fixture);

    QTreeWidget* channelTree() const { return m_tree; }
    QGraphicsView* geometryView() const { return m_geometryView; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLineEdit* m_provider = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_variant = nullptr;
    DescriptionEditWidget* m_description = nullptr;
    QGraphicsView* m_imageView = nullptr;
    QGraphicsView* m_geometryView = nullptr;
    QTreeWidget* m_tree = nullptr;
};
