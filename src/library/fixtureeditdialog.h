/*
 * Declares a dialog that takes a fixture in through setFixture, keeps it by value while the user
 * edits, and hands it out through getFixture. The build methods make the form's rows, and the
 * widget pointers and button maps are the state that the slots and checks share. Edits in the form
 * reach a caller through getFixture, which is why it is not const and should be called once
 * editing is done.
 */
#pragma once

#include "model/hardware/fixture.h"

#include <QDialog>
#include <QMap>

// Forward declarations are enough here because these classes appear only as pointers. Fixture
// needs its full header, since it is held by value and its nested types are map keys.
class DescriptionEditWidget;
class FixtureChannelEditWidget;
class FixtureChannelsListModel;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// Creates or edits a library fixture on a working copy: names, description, categories,
// picture, type, shape and sizes, colour mixing, head range and channels. OK checks the
// names, the channels against the type and the sizes before it closes.
class FixtureEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FixtureEditDialog(QWidget* parent = nullptr);

    void setFixture(const Fixture& fixture);
    // Writes the form into the working copy and returns it; valid while the dialog lives.
    Fixture* getFixture();
    void setCategories(QList<QString> names);

    bool checkTypeChannels() const;
    // The channel-type rule: whether the channels fit the fixture's type.
    static bool checkTypeChannels(const Fixture& fixture);
    // This and convertToLibraryUnits need to stay exact inverses, or a size would change just by
    // being loaded and written back.
    double convertFromLibraryUnits(double metres) const;
    double convertToLibraryUnits(double shown) const;

public slots:
    // QDialog closes only when its own accept() runs, so returning early after a failed check
    // keeps the form open with its input.
    void accept() override;
    void slotAddChannel();
    void slotDeleteChannel();
    void fixtureChannelUp();
    void fixtureChannelDown();
    void channelListSelectionChanged();
    void fixtureTypeChanged();
    void fixtureShapeChanged();
    void fixtureColorMixingChanged();
    void slotImageSelect();
    void slotClearImage();
    void setImage(QString filename);
    void fixtureChannelAdded(int index);
    void fixtureChannelRemoved(int index);
    void fixtureChannelSelected(int index);

private:
    void buildForm();
    QWidget* buildHeader();
    QWidget* buildTypeGroup();
    QWidget* buildGeometryRow();
    QWidget* buildDimensionRow();
    QWidget* buildMovingHeadRow();
    QWidget* buildColorMixingRow();
    QWidget* buildChannelArea();
    void setUnitSuffixes();
    void showChannel(int row);
    // The rows are a snapshot. Removing a row shifts those after it: with 1 and 3 selected,
    // removing 1 first turns 3 into 2, so removal has to go from the highest row down.
    QList<int> selectedChannelRows() const;
    bool checkDimensionsOfType();

    // Destroyed before the QObject base deletes child widgets, so no child's destructor may use
    // it.
    Fixture m_fixture;
    FixtureChannelsListModel* m_channelsModel = nullptr;
    // QMap iterates in key order, so a loop over these buttons follows the values of the type, not
    // the layout.
    QMap<Fixture::Type, QRadioButton*> m_typeButtons;
    QMap<Fixture::Shape, QRadioButton*> m_shapeButtons;
    QMap<Fixture::ColorMixing, QRadioButton*> m_colorMixingButtons;
    // Keyed by category name, so a repeated name can hold only one box.
    QMap<QString, QCheckBox*> m_categoryBoxes;
    // Separate groups keep the type, shape and colour mixing choices independent, even where radio
    // buttons share a parent.
    QButtonGroup* m_typeGroup = nullptr;
    QButtonGroup* m_shapeGroup = nullptr;
    QButtonGroup* m_colorMixingGroup = nullptr;

    QLineEdit* m_provider = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_variant = nullptr;
    QGraphicsView* m_graphicsView = nullptr;
    // A QGraphicsView does not take ownership of its scene, so the scene's lifetime has to be
    // managed apart from the view.
    QGraphicsScene* m_imageScene = nullptr;
    QPushButton* m_imageButton = nullptr;
    QPushButton* m_clearImageButton = nullptr;
    QVBoxLayout* m_categoriesLayout = nullptr;
    QCheckBox* m_newCategoryCheckBox = nullptr;
    QLineEdit* m_newCategoryEdit = nullptr;
    DescriptionEditWidget* m_descriptionWidget = nullptr;
    QLabel* m_geometryLabel = nullptr;
    QRadioButton* m_ringButton = nullptr;
    QRadioButton* m_stripButton = nullptr;
    QRadioButton* m_noneGeometryButton = nullptr;
    QDoubleSpinBox* m_widthSpinBox = nullptr;
    QDoubleSpinBox* m_heightSpinBox = nullptr;
    QDoubleSpinBox* m_diameterSpinBox = nullptr;
    QDoubleSpinBox* m_innerDiameterSpinBox = nullptr;
    QDoubleSpinBox* m_outerDiameterSpinBox = nullptr;
    QDoubleSpinBox* m_waterHeightSpinBox = nullptr;
    QSpinBox* m_angleSpinBox = nullptr;
    // Label, field and separator of each dimension, in row order.
    struct DimensionGroup
    {
        QLabel* label;
        // Typed as QWidget so that both QDoubleSpinBox and QSpinBox fields fit. The three pointers
        // have no default, so each entry must set them all.
        QWidget* field;
        QFrame* line;
    };
    QList<DimensionGroup> m_dimensions;
    QWidget* m_movingHeadParams = nullptr;
    QDoubleSpinBox* m_mhx1SpinBox = nullptr;
    QDoubleSpinBox* m_mhy1SpinBox = nullptr;
    QDoubleSpinBox* m_mhx2SpinBox = nullptr;
    QDoubleSpinBox* m_mhy2SpinBox = nullptr;
    QWidget* m_colorMixingRow = nullptr;
    QListView* m_channelsListView = nullptr;
    QPushButton* m_addChannelButton = nullptr;
    QPushButton* m_deleteChannelButton = nullptr;
    QPushButton* m_upChannelButton = nullptr;
    QPushButton* m_dnChannelButton = nullptr;
    FixtureChannelEditWidget* m_channelEditWidget = nullptr;
    QListWidget* m_channelsListWidget = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
