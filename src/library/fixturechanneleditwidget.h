#pragma once

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DescriptionEditWidget;
class MultizoneTableModel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// Edits one channel of the fixture in the fixture dialog: its type (a main type, then an
// auxiliary one where the main type stands for several), function, range, hysteresis
// levels, 16-bit flag, description and value ranges. Every edit goes into the channel at
// once. The value-range panel is handed to the dialog, which places it.
class FixtureChannelEditWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Fixture* fixture READ fixture WRITE setFixture NOTIFY fixtureChanged)

public:
    enum MainChannelTypes {
        Color = 0,
        Brightness = 1,
        Dimmer = 2,
        DynamicWhite = 3,
        Water = 4,
        Media = 5,
        Switch = 6,
        Position = 7,
        Gobo = 8,
        NotDefined = 9,
        Multilabel = 10
    };
    Q_ENUM(MainChannelTypes)

    explicit FixtureChannelEditWidget(QWidget* parent = nullptr);
    ~FixtureChannelEditWidget() override;

    // The device type changed: the offered types follow, and the fixture's other channels
    // that do not fit it become undefined.
    void setType(Fixture::Type type);

    Fixture* fixture() const { return m_fixture; }
    QSharedPointer<ChannelItem> getChannel() const { return m_channel; }
    QWidget* getChannelZoneConfigWidget() const { return m_zonePanel; }
    QTableView* zoneTable() const { return m_zoneTable; }

    // The channel types that the other channels of a fixture of that type keep.
    static QList<ChannelItem::channel_type_enum> keptChannelTypes(Fixture::Type type);

public slots:
    void setChannel(QSharedPointer<ChannelItem> channel);
    void setFixture(Fixture* fixture);

signals:
    void changed();
    void fixtureChanged(Fixture* fixture);

protected slots:
    void slotAddZone();
    void slotDelZone();
    void mainTypeComboIndexChanged(int index);
    void auxTypeComboIndexChanged(int index);
    void minChanged(int value);
    void maxChanged(int value);
    void functionComboIndexChanged(int index);
    void lvlLoChanged(int value);
    void lvlHiChanged(int value);
    void doubleChanged(bool on);
    void descriptionChanged();
    MainChannelTypes getCurrentMainType();
    ChannelItem::channel_type_enum getCurrentAuxType();
    ChannelItem::function_enum getFunctionFromCombo();

protected:
    void updateMainCombo(Fixture::Type type, bool keep);
    void updateAuxCombo();
    void updateFunctionCombo(bool keep);
    void updateChannel();
    void setTypeCombos(ChannelItem::channel_type_enum type);
    void setMainTypeCombo(QSharedPointer<ChannelItem> channel);
    void setFunctionCombo(ChannelItem::function_enum function);
    ChannelItem::channel_type_enum getTypeFromCombos();
    bool requiresZones() const;
    void showZones();

    static void appendModel(QStandardItemModel* target, QStandardItemModel* source);
    static QStandardItem* makeStandardItem(QString text, QVariant value, int role);

private:
    void buildForm();
    void buildZonePanel();
    void buildModels();
    // Enables the controls by the main type and the function.
    void enableControls();
    void blockEditors(bool block);
    QStandardItemModel* functionListOf(MainChannelTypes mainType);
    static void selectData(QComboBox* box, int value);
    static int currentValue(const QComboBox* box);

    QPointer<Fixture> m_fixture;
    QSharedPointer<ChannelItem> m_channel;

    QGridLayout* m_layout = nullptr;
    QComboBox* m_mainTypeCombo = nullptr;
    QComboBox* m_auxTypeCombo = nullptr;
    QSpinBox* m_minSpinBox = nullptr;
    QSpinBox* m_maxSpinBox = nullptr;
    QComboBox* m_functionCombo = nullptr;
    QSpinBox* m_lvlHiSpinBox = nullptr;
    QSpinBox* m_lvlLoSpinBox = nullptr;
    QCheckBox* m_doubleCheckBox = nullptr;
    DescriptionEditWidget* m_descriptionWidget = nullptr;

    QPointer<QWidget> m_zonePanel;
    QTableView* m_zoneTable = nullptr;
    MultizoneTableModel* m_zoneModel = nullptr;
    QPushButton* m_addZoneButton = nullptr;
    QPushButton* m_delZoneButton = nullptr;

    QHash<int, ChannelItem::channel_type_enum> m_directMap;
    QHash<int, MainChannelTypes> m_reverseMap;
    QHash<int, QStandardItemModel*> m_mainLists;  // by Fixture::Type; NotDefined serves other values
    QHash<int, QStandardItemModel*> m_auxLists;   // by MainChannelTypes
    QStandardItemModel* m_fullFunctions = nullptr;
    QStandardItemModel* m_hysteresisFunctions = nullptr;
    QStandardItemModel* m_proportionalFunctions = nullptr;
    QStandardItemModel* m_zoneFunctions = nullptr;
};
