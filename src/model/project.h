#pragma once

#include "model/namedentity.h"
#include "model/projectconfigelement.h"
#include "model/readproblem.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QRectF>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

class DMXoutConfig;
class DeviceLibrary;
class PIDController;
class ProjectChangeListener;
class ProjectConfigElementGroupModel;
class ProjectDelay;
class ProjectDelayModel;
class ProjectElement;
class ProjectElementGroup;
class ProjectEvent;
class ProjectEventModel;
class ProjectMask;
class ProjectMaskModel;
class ProjectMovie;
class ProjectMovieModel;
class ProjectProgram;
class ProjectProgramModel;
class ProjectScene;
class ProjectSceneModel;
class ProjectSceneProgramGroup;
class ProjectSequence;
class ProjectSequenceModel;
class ProjectStatus;
class ProjectStatusListModel;
class ProjectZone;
class ProjectZoneModel;
class QStandardItemModel;
class SystemSettings;
class TouchpanelConfigListModel;
class TouchpanelImageResources;
class TpConfig;
class UniverseHolder;

// One installation for one controller family: its global zone, controller settings,
// PID controllers and one list model per kind of configuration element, the selection
// of configuration elements and the scene previewed on the plan.
class Project : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectConfigElement> activeConfigElement READ activeConfigElement WRITE
                   setActiveConfigElement NOTIFY activeConfigElementChanged)
    Q_PROPERTY(QVariant selectedConfigElements READ selectedConfigElements WRITE setSelectedConfigElements NOTIFY
                   selectedConfigElementsChanged FINAL)
    Q_PROPERTY(ProjectSceneModel* sceneModel READ sceneModel WRITE setSceneModel NOTIFY sceneModelChanged FINAL)
    Q_PROPERTY(ProjectMaskModel* maskModel READ maskModel WRITE setMaskModel NOTIFY maskModelChanged FINAL)
    Q_PROPERTY(ProjectProgramModel* programModel READ programModel WRITE setProgramModel NOTIFY programModelChanged FINAL)
    Q_PROPERTY(ProjectMovieModel* movieModel READ movieModel WRITE setMovieModel NOTIFY movieModelChanged FINAL)
    Q_PROPERTY(ProjectConfigElementGroupModel* configElementGroupModel READ configElementGroupModel WRITE
                   setConfigElementGroupModel NOTIFY configElementGroupModelChanged FINAL)
    Q_PROPERTY(ProjectSequenceModel* sequenceModel READ sequenceModel WRITE setSequenceModel NOTIFY
                   sequenceModelChanged FINAL)
    Q_PROPERTY(ProjectDelayModel* delayModel READ delayModel WRITE setDelayModel NOTIFY delayModelChanged FINAL)
    Q_PROPERTY(ProjectEventModel* eventModel READ eventModel WRITE setEventModel NOTIFY eventModelChanged FINAL)
    Q_PROPERTY(ProjectStatusListModel* statusModel READ statusModel WRITE setStatusModel NOTIFY statusModelChanged FINAL)
    Q_PROPERTY(QSharedPointer<ProjectScene> previewScene READ previewScene WRITE setPreviewScene NOTIFY
                   previewSceneChanged FINAL)

public:
    // The type string is not checked: an unknown one gives the capability answers of
    // an unknown family.
    explicit Project(const QString& driverType, QObject* parent = nullptr);
    // A project about to receive a copy of another: starts from copies of that project's
    // controller settings (without users) and device library instead of the family's
    // defaults, which the copy would replace at once.
    Project(const QString& driverType, const SystemSettings& settings, const DeviceLibrary& library,
            QObject* parent = nullptr);
    // The same around settings and a library made beforehand (a copy made in steps); the
    // project takes the library over.
    Project(const QString& driverType, const QSharedPointer<SystemSettings>& settings, DeviceLibrary* library,
            QObject* parent = nullptr);
    ~Project() override;

    // Elements point at each other (an event's action at the program whose step sends it,
    // a zone's phone page at a scene of the zone, a touch-panel page jump at its own
    // page…), so shared ownership alone never frees them. Drops those links; the
    // destructor calls it, and the project is not usable afterwards.
    void releaseCrossReferences();

    // Family and settings.
    QString getDriverType() const { return m_driverType; }
    bool isNV515() const;
    bool isNV517() const;
    bool isNV296() const;
    bool hasRdm() const;
    QSharedPointer<SystemSettings> getSystemSettings() const { return m_systemSettings; }
    QSharedPointer<ProjectZone> globalZone() const { return m_globalZone; }
    void recalculateAllZones();
    // Every zone the project's channels are masked by, once each: the global zone, the
    // listed zones, and those of scenes, masks, programs and shows.
    QList<QSharedPointer<ProjectZone>> zonesInUse() const;

    // Changes that bypass the undo history (a recovered project, an import, the forms that
    // write straight into the model) still count as unsaved until the next save.
    bool isModified() const { return m_modified; }
    // From now on every change of the project's content that does not come from the undo
    // stack marks it modified, once control returns to the event loop. The window calls it
    // when the project becomes the one the user edits; what happened before is not the
    // user's edit.
    void listenForChanges();
    // How many changes were heard since listenForChanges, every move of the undo stack
    // among them: work that asked about unsaved changes compares it later to see whether
    // more were made since.
    quint64 getChangeCount() const;
    // Changes made between these two are shown for a moment and taken back again (an
    // element standing on the plan while its name is asked): no edit of the user's, even
    // when a dialog runs the event loop in between. They nest.
    void beginTransientChange();
    void endTransientChange();

    // What reading the project's file left out or changed, until the user accepts the
    // project as read by saving it. A project that holds any goes to no controller: what
    // the program did not understand must not reach one unseen.
    QList<ReadProblem> getReadProblems() const { return m_readProblems; }
    void setReadProblems(const QList<ReadProblem>& problems) { m_readProblems = problems; }
    // Where the project was read from, so that what is said of its problems fits: a file
    // the user may save over, or a project without a file (downloaded, or recovered from
    // the autosave of a project read from `getReadFile()`, or of one downloaded).
    enum class ReadOrigin { File, Download, Recovery, RecoveredDownload };
    ReadOrigin getReadOrigin() const { return m_readOrigin; }
    // The file whose reading found the problems; empty for a download.
    QString getReadFile() const { return m_readFile; }
    void setReadSource(ReadOrigin origin, const QString& file)
    {
        m_readOrigin = origin;
        m_readFile = file;
    }

    // Plan elements, in project order.
    QList<QSharedPointer<ProjectElement>> getElementList() const { return m_elements; }
    int getProjectElementsCount() const { return m_elements.size(); }
    QSharedPointer<ProjectElement> getProjectElementAt(int index) const { return m_elements.value(index); }
    int getProjectElementIndex(const QSharedPointer<ProjectElement>& element) const;
    // Groups of plan elements.
    QList<QSharedPointer<ProjectElementGroup>> getElementGroupList() const { return m_elementGroups; }
    int getProjectElementGroupsCount() const { return m_elementGroups.size(); }
    QSharedPointer<ProjectElementGroup> getProjectElementGroupAt(int index) const
    {
        return m_elementGroups.value(index);
    }
    int getProjectElementGroupIndex(const QSharedPointer<ProjectElementGroup>& group) const;

    // The DMX patch: which plan elements sit where. The lookup tables are rebuilt on the
    // first question after the patch changed, under a lock of their own.
    using ElementChannelList = QList<QPair<QSharedPointer<ProjectElement>, int>>;
    void calculateProjectElementsAtChannel() const;
    // Works out now what reading fills in on first use (the patch tables, the zones'
    // channels), so that threads reading the project at once write nothing in it. For a
    // project nothing edits any more (a copy handed to other threads).
    void completeLazyTables();
    // (element, channel index) pairs patched at the channel; a 16-bit channel is listed
    // under both of its addresses.
    ElementChannelList getProjectElementsAtChannel(int universe, int channel) const;
    // The line's own setting first, then whether a masterable fixture channel sits there.
    bool isChannelMasterable(int universe, int channel) const;
    // One row of 512 flags per universe, true for a free channel.
    void freeChannelsInfo(std::vector<std::array<bool, 512>>& info) const;
    // Appends one row per universe, as long as its line, true for a free channel.
    void freeChannelsInfo(std::vector<std::vector<bool>>& info) const;
    // First index at or after start of `count` consecutive entries equal to value; -1 when
    // none. A count of 0 finds the start itself.
    static int findSpot(std::vector<bool>& map, int start, unsigned int count, bool value);
    int highestAddressedChannelAtUniverse(int universe) const;
    // Controller number * 2 + line index; -1 for a null or foreign line.
    int dmxUniverseIndex(const QSharedPointer<DMXoutConfig>& line) const;
    QList<int> dmxUniverseIndexes(const QList<QSharedPointer<DMXoutConfig>>& lines) const;

    // Filters by zone (identity; a null zone selects the elements without zone).
    QList<QSharedPointer<ProjectScene>> getSceneListInZone(QSharedPointer<ProjectZone> zone) const;
    QList<QSharedPointer<ProjectProgram>> getProgramListInZone(QSharedPointer<ProjectZone> zone) const;
    QList<QSharedPointer<ProjectMovie>> getMovieListInZone(QSharedPointer<ProjectZone> zone) const;
    QList<QSharedPointer<ProjectEvent>> getInternalEventList() const;
    // The fixtures of the plan elements, saved with the project.
    DeviceLibrary* getProjectDeviceLibrary() const { return m_deviceLibrary.data(); }

    // Models.
    ProjectSceneModel* sceneModel() const { return m_sceneModel; }
    ProjectMaskModel* maskModel() const { return m_maskModel; }
    ProjectProgramModel* programModel() const { return m_programModel; }
    ProjectMovieModel* movieModel() const { return m_movieModel; }
    ProjectConfigElementGroupModel* configElementGroupModel() const { return m_configElementGroupModel; }
    ProjectSequenceModel* sequenceModel() const { return m_sequenceModel; }
    ProjectDelayModel* delayModel() const { return m_delayModel; }
    ProjectEventModel* eventModel() const { return m_eventModel; }
    ProjectZoneModel* zoneModel() const { return m_zoneModel; }
    ProjectStatusListModel* statusModel() const { return m_statusModel; }
    TouchpanelConfigListModel* getTpConfigModel() const { return m_tpConfigModel; }
    TouchpanelImageResources* getImageResources() const { return m_imageResources; }

    // Scenes.
    QSharedPointer<ProjectScene> getProjectSceneAt(int index) const;
    int getProjectScenesCount() const;
    int getProjectSceneIndex(const QSharedPointer<ProjectScene>& scene) const;
    bool containsProjectScene(const QString& name) const;
    QList<QSharedPointer<ProjectScene>> getProjectSceneList() const;
    // Masks.
    QSharedPointer<ProjectMask> getProjectMaskAt(int index) const;
    int getProjectMasksCount() const;
    int getProjectMaskIndex(const QSharedPointer<ProjectMask>& mask) const;
    bool containsProjectMask(const QString& name) const;
    QList<QSharedPointer<ProjectMask>> getProjectMaskList() const;
    // Programs.
    QSharedPointer<ProjectProgram> getProjectProgramAt(int index) const;
    int getProjectProgramsCount() const;
    int getProjectProgramIndex(const QSharedPointer<ProjectProgram>& program) const;
    bool containsProjectProgram(const QString& name) const;
    QList<QSharedPointer<ProjectProgram>> getProjectProgramList() const;
    // Shows.
    QSharedPointer<ProjectMovie> getProjectMovieAt(int index) const;
    int getProjectMoviesCount() const;
    int getProjectMovieIndex(const QSharedPointer<ProjectMovie>& movie) const;
    bool containsProjectMovie(const QString& name) const;
    QList<QSharedPointer<ProjectMovie>> getProjectMovieList() const;
    // Everything that keeps values per universe: the scenes, the masks and the shows (a
    // stream's frames). Whatever takes a universe away, puts it back or writes it asks here.
    QList<QSharedPointer<UniverseHolder>> getUniverseHolders() const;
    // Scene and program groups.
    QSharedPointer<ProjectSceneProgramGroup> getProjectSceneProgramGroupAt(int index) const;
    int getProjectSceneProgramGroupsCount() const;
    int getProjectSceneProgramGroupIndex(const QSharedPointer<ProjectSceneProgramGroup>& group) const;
    // Sequences.
    QSharedPointer<ProjectSequence> getProjectSequenceAt(int index) const;
    int getProjectSequencesCount() const;
    int getProjectSequenceIndex(const QSharedPointer<ProjectSequence>& sequence) const;
    bool containsProjectSequence(const QString& name) const;
    // Delays.
    QSharedPointer<ProjectDelay> getProjectDelayAt(int index) const;
    int getProjectDelaysCount() const;
    int getProjectDelayIndex(const QSharedPointer<ProjectDelay>& delay) const;
    bool containsProjectDelay(const QString& name) const;
    // Events.
    QSharedPointer<ProjectEvent> getProjectEventAt(int index) const;
    int getProjectEventsCount() const;
    int getProjectEventIndex(const QSharedPointer<ProjectEvent>& event) const;
    bool containsProjectEvent(const QString& name) const;
    QList<QSharedPointer<ProjectEvent>> getEventList() const;
    // Zones, without the global zone.
    QSharedPointer<ProjectZone> getProjectZoneAt(int index) const;
    int getProjectZonesCount() const;
    int getProjectZoneIndex(const QSharedPointer<ProjectZone>& zone) const;
    bool containsProjectZone(const QString& name) const;
    QList<QSharedPointer<ProjectZone>> getProjectZoneList() const;
    void setProjectZoneList(const QList<QSharedPointer<ProjectZone>>& zones);
    // Statuses: rows in the user's order; elements refer to them by number.
    QSharedPointer<ProjectStatus> getProjectStatusAt(int index) const;
    int getProjectStatusCount() const;
    int getProjectStatusIndex(const QSharedPointer<ProjectStatus>& status) const;
    bool containsProjectStatus(const QString& name) const;
    QList<QSharedPointer<ProjectStatus>> getStatusList() const;
    const QList<QSharedPointer<ProjectStatus>>& debugStatusList() const;
    QSharedPointer<ProjectStatus> getProjectStatusByNumber(int number) const;
    static int getProjectStatusNumber(const QSharedPointer<ProjectStatus>& status);
    // The number of statuses the family has.
    int getProjectStatusesCount() const;
    // Touch-panel configurations.
    int getTpConfigIndex(const QSharedPointer<TpConfig>& config) const;
    bool hasTouchPanelConfig() const;

    // How files, touch panels and controller images name an element: (type, index).
    QPair<ProjectConfigElement::Type, int> getProjectConfigElementIndex(
        QSharedPointer<ProjectConfigElement> element) const;
    QSharedPointer<ProjectConfigElement> getProjectConfigElementAt(int index, ProjectConfigElement::Type type) const;

    // PID controllers: a fixed set made for the family.
    int getPIDControllerCount() const { return m_pidControllers.size(); }
    QSharedPointer<PIDController> getPIDControllerAt(int index) const { return m_pidControllers.value(index); }
    int getPIDControllerNumber(const QSharedPointer<PIDController>& controller) const;

    // Selection: a QVariant holding a list of shared pointers; the last item is active.
    QVariant selectedConfigElements() const { return m_selectedConfigElements; }
    QSharedPointer<ProjectConfigElement> activeConfigElement() const;
    ProjectConfigElement::Type selectedElementsType() const;
    // The elements of a selection value; items of unknown kinds read as null.
    static QList<QSharedPointer<ProjectConfigElement>> selectionElements(const QVariant& selection);
    // Takes the given elements out of the selection; the others keep their order.
    template <typename T>
    void removeFromSelectedConfigElements(const QList<QSharedPointer<T>>& elements)
    {
        QList<const ProjectConfigElement*> removed;
        for (const QSharedPointer<T>& element : elements)
            removed.append(element.data());
        removeFromSelection(removed);
    }

    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }

    // Plan geometry and background.
    QRectF getProjectRect() const { return m_projectRect; }
    QSizeF getGridSize() const { return m_gridSize; }
    QPixmap getBackgroundPixmap() const { return m_backgroundPixmap; }
    Qt::AspectRatioMode getBackgroundImageAcpectRatioMode() const { return m_backgroundAspectRatioMode; }
    Qt::Alignment getBackgroundImageAlignment() const { return m_backgroundAlignment; }
    QColor getBackgroundColor() const { return m_backgroundColor; }
    const QByteArray& getImageData() const { return m_imageData; }

    // Dates, version and fonts.
    QDateTime getDateCreated() const { return m_dateCreated; }
    QDateTime getDateLastModified() const { return m_dateLastModified; }
    void setVersion(const QString& version) { m_version = version; }
    QString getVersion() const { return m_version; }
    // Whole font files used by the project's touch-panel texts, in the order added.
    const QList<QByteArray>& embeddedFonts() const { return m_embeddedFonts; }
    void addEmbeddedFont(const QByteArray& font) { m_embeddedFonts.append(font); }
    void clearEmbeddedFonts() { m_embeddedFonts.clear(); }
    void setEmbeddedFonts(const QList<QByteArray>& fonts) { m_embeddedFonts = fonts; }
    QList<int> fontIds() const { return m_fontIds; }
    void addFontId(int id);
    void clearFontIds() { m_fontIds.clear(); }

    // Default names, free status numbers, pick lists, recordable shows.
    QString defaultNewElementName(ProjectConfigElement::Type type) const;
    template <typename T>
    static QString defaultNewElementNameIndex(const QList<QSharedPointer<T>>& list, const QString& base)
    {
        QStringList names;
        for (const QSharedPointer<T>& element : list)
            names.append(element ? element->getName() : QString());
        return nextNumberedName(names, base);
    }
    // base followed by one more than the largest number that follows base in one of the
    // names (a name with text right after its number does not count). The base text is taken
    // literally, whatever characters it holds. The "New ..." dialogs of the lists compare
    // case-sensitively.
    static QString nextNumberedName(const QStringList& names, const QString& base,
                                    Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    int findFreeStatusNumber() const;
    QStandardItemModel* createStandardSceneModel(QObject* parent) const;
    QStandardItemModel* createStandardMaskModel(QObject* parent) const;
    QStandardItemModel* createStandardProgramModel(QObject* parent) const;
    QStandardItemModel* createStandardMovieModel(QObject* parent) const;
    QStandardItemModel* createStandardSequenceModel(QObject* parent) const;
    QStandardItemModel* createStandardDelayModel(QObject* parent) const;
    QStandardItemModel* createStandardStatusModel(QObject* parent) const;
    QStandardItemModel* createStandardInternalEventModel(QObject* parent) const;
    QStandardItemModel* createStandardZoneModel(QObject* parent) const;
    QList<QSharedPointer<ProjectMovie>> recordableMovies() const;

public slots:
    // Its fixture joins the project's library unless an equal one is there. Indexes are
    // clamped to the list; null elements are left out.
    void addProjectElement(QSharedPointer<ProjectElement> element);
    void insertProjectElement(int index, QSharedPointer<ProjectElement> element);
    void addProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    void insertProjectElements(int index, QList<QSharedPointer<ProjectElement>> elements);
    // Appends plan elements whose fixtures are known to be in this project's library, so
    // the library check is not repeated: copies of another project's elements made while
    // this project's library is a copy of that project's, or elements a reader made from
    // this library's own fixtures. Fresh elements: connected to nothing yet. Null elements
    // are left out.
    void addCopiedProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    // The fixture stays in the project's library.
    void removeProjectElementAt(int index);
    void addProjectElementGroup(QSharedPointer<ProjectElementGroup> group);
    void insertProjectElementGroup(int index, QSharedPointer<ProjectElementGroup> group);
    void removeProjectElementGroupAt(int index);
    void addProjectElementToGroup(QSharedPointer<ProjectElement> element, QSharedPointer<ProjectElementGroup> group);
    void addProjectElementsToGroup(QList<QSharedPointer<ProjectElement>> elements,
                                   QSharedPointer<ProjectElementGroup> group);
    void addProjectScene(QSharedPointer<ProjectScene> scene);
    void insertProjectScene(int index, QSharedPointer<ProjectScene> scene);
    void removeProjectSceneAt(int index);
    void addProjectMask(QSharedPointer<ProjectMask> mask);
    void insertProjectMask(int index, QSharedPointer<ProjectMask> mask);
    void removeProjectMaskAt(int index);
    void addProjectProgram(QSharedPointer<ProjectProgram> program);
    void insertProjectProgram(int index, QSharedPointer<ProjectProgram> program);
    void removeProjectProgramAt(int index);
    void addProjectMovie(QSharedPointer<ProjectMovie> movie);
    void insertProjectMovie(int index, QSharedPointer<ProjectMovie> movie);
    void removeProjectMovieAt(int index);
    void addProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group);
    void insertProjectSceneProgramGroup(int index, QSharedPointer<ProjectSceneProgramGroup> group);
    void removeProjectSceneProgramGroup(int index);
    void addProjectSequence(QSharedPointer<ProjectSequence> sequence);
    void insertProjectSequence(int index, QSharedPointer<ProjectSequence> sequence);
    void removeProjectSequenceAt(int index);
    void addProjectDelay(QSharedPointer<ProjectDelay> delay);
    void insertProjectDelay(int index, QSharedPointer<ProjectDelay> delay);
    void removeProjectDelayAt(int index);
    void addProjectEvent(QSharedPointer<ProjectEvent> event);
    void insertProjectEvent(int index, QSharedPointer<ProjectEvent> event);
    void removeProjectEventAt(int index);
    void addProjectZone(QSharedPointer<ProjectZone> zone);
    void insertProjectZone(int index, QSharedPointer<ProjectZone> zone);
    void removeProjectZoneAt(int index);
    void addProjectStatus(QSharedPointer<ProjectStatus> status);
    void insertProjectStatus(int index, QSharedPointer<ProjectStatus> status);
    void removeProjectStatusAt(int index);
    void removeProjectStatus(QSharedPointer<ProjectStatus> status);

    void setDateCreated(const QDateTime& date) { m_dateCreated = date; }
    void setDateLastModified(const QDateTime& date) { m_dateLastModified = date; }
    void setProjectRect(const QRectF& rect);
    void setGridSize(const QSizeF& size);
    // Bytes that do not decode give a null pixmap and are not kept.
    void setBackground(const QByteArray& imageData, Qt::AspectRatioMode mode, Qt::Alignment alignment,
                       const QColor& color);
    void setDriverType(const QString& driverType);
    void setModified(bool modified);
    void slotNotifyBigChange(bool change) { emit notifyBigChange(change); }

    void setActiveConfigElement(QSharedPointer<ProjectConfigElement> element);
    void setSelectedConfigElements(const QVariant& selection);
    void setSelectedConfigElements(QSharedPointer<ProjectConfigElement> element);
    // Always announces, also for the same scene.
    void setPreviewScene(QSharedPointer<ProjectScene> scene);

    void setSceneModel(ProjectSceneModel* model);
    void setMaskModel(ProjectMaskModel* model);
    void setProgramModel(ProjectProgramModel* model);
    void setMovieModel(ProjectMovieModel* model);
    void setConfigElementGroupModel(ProjectConfigElementGroupModel* model);
    void setSequenceModel(ProjectSequenceModel* model);
    void setDelayModel(ProjectDelayModel* model);
    void setEventModel(ProjectEventModel* model);
    void setStatusModel(ProjectStatusListModel* model);

signals:
    void ProjectElementAdded(int index);
    void ProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    void ProjectElementGroupAdded(int index);
    void ProjectElementsToGroupAdded(QSharedPointer<ProjectElement> element, QSharedPointer<ProjectElementGroup> group);
    void multipleElementsAddedToGroup(QList<QSharedPointer<ProjectElement>> elements,
                                      QSharedPointer<ProjectElementGroup> group);
    void ProjectElementRemoved(int index, QSharedPointer<ProjectElement> element);
    void ProjectElementGroupRemoved(int index, QSharedPointer<ProjectElementGroup> group);
    void ProjectZoneAdded(int index);
    void ProjectSceneAdded(int index);
    void ProjectMaskAdded(int index);
    void ProjectProgramAdded(int index);
    void ProjectEventAdded(int index);
    void ProjectDelayAdded(int index);
    void ProjectSequenceAdded(int index);
    void ProjectMovieAdded(int index);
    void projectStatusAdded(int index);
    void ProjectSceneProgramGroupAdded(int index);

    void ProjectZoneRemoved(int index, QSharedPointer<ProjectZone> zone);
    void ProjectSceneRemoved(int index, QSharedPointer<ProjectScene> scene);
    void ProjectMaskRemoved(int index, QSharedPointer<ProjectMask> mask);
    void ProjectProgramRemoved(int index, QSharedPointer<ProjectProgram> program);
    void ProjectEventRemoved(int index, QSharedPointer<ProjectEvent> event);
    void ProjectDelayRemoved(int index, QSharedPointer<ProjectDelay> delay);
    void ProjectSequenceRemoved(int index, QSharedPointer<ProjectSequence> sequence);
    void ProjectMovieRemoved(int index, QSharedPointer<ProjectMovie> movie);
    void projectStatusRemoved(int index, QSharedPointer<ProjectStatus> status);
    void ProjectSceneProgramGroupRemoved(int index, QSharedPointer<ProjectSceneProgramGroup> group);

    void notifyBigChange(bool change);
    void modifiedChanged(bool modified);
    void backgroundChanged();
    void projectRectChanged(QRectF projectRect);
    void gridSizeChanged(QSizeF gridSize);
    void useModbusChanged(bool value);
    void modbusCountChanged(bool value);
    void dmxInputChannelsCountChanged(int value);
    void dmxOutputChannelsCountChanged(int value);
    void touchpanelConfigCountChanged();
    void statusesChanged();
    void addressingUpdated();

    void activeConfigElementChanged(QSharedPointer<ProjectConfigElement> element);
    void activeConfigElementChanged(QSharedPointer<ProjectConfigElement> newElement,
                                    QSharedPointer<ProjectConfigElement> oldElement);
    void selectedConfigElementsChanged(QVariant selectedConfigElements);
    void previewSceneChanged(QSharedPointer<ProjectScene> previewScene);

    void statusModelChanged(ProjectStatusListModel* model);
    void sceneModelChanged(ProjectSceneModel* model);
    void maskModelChanged(ProjectMaskModel* model);
    void programModelChanged(ProjectProgramModel* model);
    void movieModelChanged(ProjectMovieModel* model);
    void configElementGroupModelChanged(ProjectConfigElementGroupModel* model);
    void sequenceModelChanged(ProjectSequenceModel* model);
    void delayModelChanged(ProjectDelayModel* model);
    void eventModelChanged(ProjectEventModel* model);

protected slots:
    void elementAddressingChanged() { markChannelTablesStale(); }

private:
    void removeFromSelection(const QList<const ProjectConfigElement*>& removed);
    // Library (unless its fixture is known to be there), stale flag and addressing
    // connection of a new plan element.
    void adoptProjectElement(const QSharedPointer<ProjectElement>& element, bool checkLibrary = true);
    // The lock is held.
    void fillChannelTables() const;
    void markChannelTablesStale();

    mutable QMutex m_channelTablesMutex;
    mutable QHash<QPair<int, int>, ElementChannelList> m_elementsAtChannel;
    mutable QHash<QPair<int, int>, bool> m_masterableChannels;
    mutable bool m_channelTablesStale = true;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QList<QSharedPointer<ProjectElementGroup>> m_elementGroups;
    QScopedPointer<DeviceLibrary> m_deviceLibrary;
    ProjectSceneModel* m_sceneModel = nullptr;
    ProjectMaskModel* m_maskModel = nullptr;
    ProjectProgramModel* m_programModel = nullptr;
    ProjectMovieModel* m_movieModel = nullptr;
    ProjectConfigElementGroupModel* m_configElementGroupModel = nullptr;
    ProjectSequenceModel* m_sequenceModel = nullptr;
    ProjectDelayModel* m_delayModel = nullptr;
    ProjectEventModel* m_eventModel = nullptr;
    ProjectZoneModel* m_zoneModel = nullptr;
    ProjectStatusListModel* m_statusModel = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    QVariant m_selectedConfigElements;
    QList<QSharedPointer<PIDController>> m_pidControllers;
    TouchpanelConfigListModel* m_tpConfigModel = nullptr;
    TouchpanelImageResources* m_imageResources = nullptr;
    QDateTime m_dateCreated;
    QDateTime m_dateLastModified;
    QSharedPointer<SystemSettings> m_systemSettings;
    QRectF m_projectRect = QRectF(0, 0, 10, 10);
    QSizeF m_gridSize = QSizeF(1, 1);
    QPixmap m_backgroundPixmap;
    Qt::AspectRatioMode m_backgroundAspectRatioMode = Qt::KeepAspectRatio;
    Qt::Alignment m_backgroundAlignment = Qt::AlignCenter;
    QColor m_backgroundColor = QColor(33, 40, 48);
    QString m_driverType;
    bool m_modified = false;
    QList<ReadProblem> m_readProblems;
    ReadOrigin m_readOrigin = ReadOrigin::File;
    QString m_readFile;
    ProjectChangeListener* m_changes = nullptr;
    QByteArray m_imageData;
    QString m_version;
    QList<int> m_fontIds;
    QList<QByteArray> m_embeddedFonts;
    QSharedPointer<ProjectZone> m_globalZone;
};
