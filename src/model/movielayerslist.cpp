/*
 * Holds a stack of layers and mixes their output into one set of channel values. Layers are
 * connected as they come in, so the stack passes their signals on, and adding, inserting or
 * removing one keeps the indexes in step with the positions. channelsValues first lets every layer
 * write values of its own, then merges these into the result from index 0 upwards, so a higher
 * layer works on what the lower ones left. Searches and selection are handed down to the layers,
 * while removing elements goes through an undo stack.
 */
#include "model/movielayerslist.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/movieelementcommands.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/universechannels.h"

#include <QCoreApplication>
#include <QThread>
#include <QUndoStack>

#include <algorithm>
#include <memory>

const int MovieLayersList::maxLayerCount = 10;
const int MovieLayersList::minLayerCount = 1;

namespace {

int movieMergeClamp(double value)
{
    // Cutting happens before clamping, so 127.9 becomes 127 and 300.5 becomes 255.
    const int v = int(value);  // toward zero
    return std::clamp(v, 0, 255);
}

// Reads the zone's channel map without rebuilding it: the renderer brings zones up to
// date before it starts, and worker threads must only read them.
bool movieZoneHas(const ProjectZone* zone, int universe, int channel)
{
    // No zone means no restriction. A position outside the zone's limits, or beyond the end of the
    // bit array, counts as not in the zone.
    if (!zone)
        return true;
    if (universe < 0 || universe >= ProjectZone::kMaxUniverses || channel < 0
        || channel >= ProjectZone::kChannelsPerUniverse)
        return false;
    const QBitArray& bits = zone->channelsInZone();
    // The bits lie universe after universe, so channel 5 of universe 1 is found at
    // kChannelsPerUniverse + 5.
    const int bit = universe * ProjectZone::kChannelsPerUniverse + channel;
    return bit < bits.size() && bits.testBit(bit);
}

bool movieTypeFlag(AbstractMovieElement::MergeType merge, const MovieChannelType& type)
{
    switch (merge) {
    case AbstractMovieElement::Light: return type.light;
    case AbstractMovieElement::Water: return type.water;
    case AbstractMovieElement::Color: return type.color;
    case AbstractMovieElement::Brightness: return type.brightness;
    case AbstractMovieElement::WhiteBalance: return type.whiteBalance;
    default: return false;
    }
}

bool movieNeedsTypeFlag(AbstractMovieElement::MergeType merge)
{
    // A range test on the enum, which fits movieTypeFlag only as long as the five typed merges
    // stand together between Light and WhiteBalance. A new typed merge needs a case there and in
    // mergeChannel too.
    return merge >= AbstractMovieElement::Light && merge <= AbstractMovieElement::WhiteBalance;
}

} // namespace

MovieLayersList::MovieLayersList(int count, QObject* parent)
    : QObject(parent)
{
    count = std::clamp(count, minLayerCount, maxLayerCount);
    for (int i = 0; i < count; ++i)
        addLayer();
}

MovieLayersList::MovieLayersList(const MovieLayersList& other)
    : QObject(other.parent())
{
    for (const QSharedPointer<MovieLayer>& layer : other.m_layers) {
        // The layers are copied as well, so a change to one stack's elements leaves the other's
        // alone.
        if (layer)
            addLayer(QSharedPointer<MovieLayer>::create(*layer));
    }
}

MovieLayersList& MovieLayersList::operator=(const MovieLayersList& other)
{
    if (this == &other)
        return *this;
    setParent(other.parent());
    const LayerList source = other.m_layers;
    for (const QSharedPointer<MovieLayer>& layer : source) {
        if (layer)
            addLayer(QSharedPointer<MovieLayer>::create(*layer));
    }
    return *this;
}

// Compares the lists of pointers, not the contents. A copied stack has layers of its own and so
// differs from its source.
bool MovieLayersList::operator==(const MovieLayersList& other) const { return m_layers == other.m_layers; }

int MovieLayersList::universeCount(const Project* project)
{
    if (!project || !project->getSystemSettings())
        return 0;
    // The upper bound of 256 keeps the largest index at 255, which still fits the unsigned char
    // that getArray is called with.
    return std::clamp(project->getSystemSettings()->getDmxUniverseCount(), 0, 256);
}

void MovieLayersList::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    emit projectChanged(project);
}

// Links signals to signals, so what an element reports to its layer travels on through the stack.
// The layer must not be null; the unique connections make a second call for the same layer
// harmless.
void MovieLayersList::connectLayer(const QSharedPointer<MovieLayer>& layer)
{
    MovieLayer* l = layer.data();
    connect(l, &MovieLayer::layerUpdated, this, &MovieLayersList::layersUpdated, Qt::UniqueConnection);
    connect(l, &MovieLayer::elementSelectionChanged, this, &MovieLayersList::elementSelectionChanged,
            Qt::UniqueConnection);
    connect(l, &MovieLayer::elementSelected, this, &MovieLayersList::elementSelected, Qt::UniqueConnection);
    connect(l, &MovieLayer::elementDeselected, this, &MovieLayersList::elementDeselected, Qt::UniqueConnection);
}

void MovieLayersList::renumber()
{
    for (int i = 0; i < m_layers.size(); ++i) {
        if (m_layers.at(i))
            m_layers.at(i)->setIndex(i);
    }
}

void MovieLayersList::setLayers(QList<QSharedPointer<MovieLayer>> layers)
{
    if (layers == m_layers)
        return;
    for (const QSharedPointer<MovieLayer>& layer : qAsConst(m_layers)) {
        // Cuts only the connections from the layer to this stack; other receivers of the layer
        // stay connected.
        if (layer)
            layer->disconnect(this);
    }
    m_layers = layers;
    for (const QSharedPointer<MovieLayer>& layer : qAsConst(m_layers)) {
        if (layer)
            connectLayer(layer);
    }
    emit layersChanged(layers);
}

void MovieLayersList::addLayer() { addLayer(QSharedPointer<MovieLayer>::create(-1, nullptr)); }

void MovieLayersList::addLayer(QSharedPointer<MovieLayer> layer)
{
    // A full stack ignores the layer without a signal, so a caller that must know has to compare
    // the layer count or listen for layerAdded.
    if (!layer || m_layers.size() >= maxLayerCount)
        return;
    m_layers.append(layer);
    // The index is set before layerAdded goes out, so listeners already see the final number.
    layer->setIndex(m_layers.size() - 1);
    connectLayer(layer);
    emit layerAdded(layer);
    emit layersUpdated();
}

void MovieLayersList::insertLayer(QSharedPointer<MovieLayer> layer, int indexOf)
{
    if (!layer)
        return;
    m_layers.insert(std::clamp(indexOf, 0, int(m_layers.size())), layer);
    connectLayer(layer);
    // Every layer behind the new one has moved up by one, so the whole stack is numbered again
    // before the signals go out.
    renumber();
    emit layerInserted(layer, indexOf);
    emit layersUpdated();
}

void MovieLayersList::removeLayer(QSharedPointer<MovieLayer> layer)
{
    if (!layer)
        return;
    m_layers.removeAll(layer);
    // The index of -1 marks the layer as belonging to no stack. The remaining layers close the gap
    // through renumber.
    layer->setIndex(-1);
    layer->disconnect(this);
    renumber();
    emit layerRemoved(layer);
    emit layersUpdated();
}

void MovieLayersList::removeElement(QSharedPointer<MovieLayer> layer, QSharedPointer<AbstractMovieElement> element,
                                    QUndoStack* undoStack)
{
    if (!layer || !element || !undoStack || !layer->contains(element))
        return;
    // The undo stack takes ownership of the command and runs its redo at once.
    undoStack->push(new RemoveMovieElement(layer, element, nullptr));
}

bool MovieLayersList::isAnyElementSelected() const
{
    return std::any_of(m_layers.begin(), m_layers.end(),
                       [](const QSharedPointer<MovieLayer>& l) { return l && l->isAnyElementSelected(); });
}

// Gathers all removals first and pushes them afterwards, because each push runs its command at
// once and could change a selection still being read. The macro makes the whole removal one undo
// step, and the test at the start keeps an empty macro off the undo stack.
void MovieLayersList::removeSelectedElements(QUndoStack* undoStack)
{
    if (!undoStack || !isAnyElementSelected())
        return;
    QList<QPair<QSharedPointer<MovieLayer>, QSharedPointer<AbstractMovieElement>>> removals;
    for (const QSharedPointer<MovieLayer>& layer : qAsConst(m_layers)) {
        if (!layer)
            continue;
        for (const QSharedPointer<AbstractMovieElement>& element : layer->selectedElements())
            removals.append({layer, element});
    }
    undoStack->beginMacro(tr("Remove show's elements"));
    for (const auto& removal : qAsConst(removals))
        undoStack->push(new RemoveMovieElement(removal.first, removal.second, nullptr));
    undoStack->endMacro();
}

bool MovieLayersList::deselectAllButThis(QSharedPointer<AbstractMovieElement> element)
{
    bool any = false;
    for (const QSharedPointer<MovieLayer>& layer : qAsConst(m_layers)) {
        // The layer's call stands in the condition itself, so it runs for every layer even after
        // any has become true. The result tells whether other elements exist, not whether they
        // were selected.
        if (layer && layer->deselectAllButThis(element))
            any = true;
    }
    emit elementSelectionChanged();
    return any;
}

// Joins what perLayer finds in each layer into one list, from the lowest layer to the highest.
// Which layer an element came from is lost; collectByLayer keeps it.
template <typename F>
MovieLayersList::ElementList MovieLayersList::collect(F perLayer) const
{
    ElementList result;
    for (const QSharedPointer<MovieLayer>& layer : m_layers) {
        if (layer)
            result += perLayer(*layer);
    }
    return result;
}

template <typename F>
MovieLayersList::ElementsByLayer MovieLayersList::collectByLayer(F perLayer) const
{
    ElementsByLayer result;
    for (const QSharedPointer<MovieLayer>& layer : m_layers) {
        if (!layer)
            continue;
        const ElementList found = perLayer(*layer);
        // Layers without a match get no entry, so an empty result means that nothing was found
        // anywhere.
        if (!found.isEmpty())
            result.insert(layer, found);
    }
    return result;
}

MovieLayersList::ElementList MovieLayersList::elementsWithScene(const QSharedPointer<ProjectScene>& scene) const
{
    return collect([&](const MovieLayer& l) { return l.elementsWithScene(scene); });
}

MovieLayersList::ElementList MovieLayersList::elementsWithProgram(const QSharedPointer<ProjectProgram>& program) const
{
    return collect([&](const MovieLayer& l) { return l.elementsWithProgram(program); });
}

MovieLayersList::ElementList MovieLayersList::elementsWithStream(const QSharedPointer<ProjectMovie>& movie) const
{
    return collect([&](const MovieLayer& l) { return l.elementsWithStream(movie); });
}

MovieLayersList::ElementsByLayer MovieLayersList::elementsWithScene2(const QSharedPointer<ProjectScene>& scene) const
{
    return collectByLayer([&](const MovieLayer& l) { return l.elementsWithScene(scene); });
}

MovieLayersList::ElementsByLayer
MovieLayersList::elementsWithProgram2(const QSharedPointer<ProjectProgram>& program) const
{
    return collectByLayer([&](const MovieLayer& l) { return l.elementsWithProgram(program); });
}

MovieLayersList::ElementsByLayer MovieLayersList::elementsWithStream2(const QSharedPointer<ProjectMovie>& movie) const
{
    return collectByLayer([&](const MovieLayer& l) { return l.elementsWithStream(movie); });
}

// Searches a single layer. Without a layer, elements is left as it was; otherwise it is
// overwritten, also with an empty list.
bool MovieLayersList::elementsWithScene(const QSharedPointer<ProjectScene>& scene, QSharedPointer<MovieLayer> layer,
                                        ElementList& elements) const
{
    if (!layer)
        return false;
    elements = layer->elementsWithScene(scene);
    return !elements.isEmpty();
}

bool MovieLayersList::elementsWithProgram(const QSharedPointer<ProjectProgram>& program,
                                          QSharedPointer<MovieLayer> layer, ElementList& elements) const
{
    if (!layer)
        return false;
    elements = layer->elementsWithProgram(program);
    return !elements.isEmpty();
}

bool MovieLayersList::elementsWithStream(const QSharedPointer<ProjectMovie>& movie, QSharedPointer<MovieLayer> layer,
                                         ElementList& elements) const
{
    if (!layer)
        return false;
    elements = layer->elementsWithStream(movie);
    return !elements.isEmpty();
}

// Does nothing; the temporary data of the elements at a given time is cleared at the end of
// channelsValues.
void MovieLayersList::clearTmpData() {}

// d is the value merged so far and v the layer's own; x is v scaled by a and shifted by b, cut
// toward zero. With d = 100, v = 200, a = 0.25 and b = 0, x is 50: BigWins keeps 100, Opaque gives
// 0.75 * 100 + 50 = 125, Add gives 150 and Subtract 50. A merge without a case returns d
// unchanged.
int MovieLayersList::mergeChannel(AbstractMovieElement::MergeType merge, int d, int v, double a, double b, bool flag)
{
    const int x = int(v * a + b);
    switch (merge) {
    case AbstractMovieElement::BigWins: return x > d ? std::min(x, 255) : d;
    case AbstractMovieElement::Opaque: return movieMergeClamp((1 - a) * d + x);
    case AbstractMovieElement::Light:
    case AbstractMovieElement::Water:
    case AbstractMovieElement::Color:
    case AbstractMovieElement::Brightness:
    // The same blend as Opaque, but only for channels whose type carries the matching flag; the
    // others keep d.
    case AbstractMovieElement::WhiteBalance: return flag ? movieMergeClamp((1 - a) * d + x) : d;
    case AbstractMovieElement::Add: return std::clamp(d + x, 0, 255);
    case AbstractMovieElement::Subtract: return std::clamp(d - x, 0, 255);
    // The product is formed in 64 bits, so a large x cannot overflow before the clamp.
    case AbstractMovieElement::Multiply: return std::clamp(qint64(d) * x, qint64(0), qint64(255));
    // Scales d by the layer's value and leaves b out. At v = 255 the factor is 1 and d stays. At v
    // = 0 it is 1 - a, so with a = 0.5 a d of 200 becomes 100.
    case AbstractMovieElement::Mask: return std::clamp(qRound(((v - 255) * a + 255) / 255.0 * d), 0, 255);
    default: return d;
    }
}

void MovieLayersList::channelsValues(UniverseChannels& result, const ProjectMovie* movie, MovieTime time,
                                     const MovieChannelTypeMap& channelsTypeMap) const
{
    // An empty set stands for all universes.
    channelsValues(result, movie, time, channelsTypeMap, QSet<int>());
}

// The result is not cleared first: the lowest layer merges onto whatever the caller put there.
// Without layers or a show it stays untouched. The work runs in three stages: collect the layers'
// output, merge it in order, then let the layers drop their temporary data for this time.
void MovieLayersList::channelsValues(UniverseChannels& result, const ProjectMovie* movie, MovieTime time,
                                     const MovieChannelTypeMap& channelsTypeMap,
                                     const QSet<int>& universeIndexSet) const
{
    const int n = m_layers.size();
    if (n == 0 || !movie)
        return;
    Project* project = movie->project();
    const ProjectZone* showZone = movie->getProjectZone().data();
    const int universes = universeCount(project);
    const QSharedPointer<SystemSettings> settings = project ? project->getSystemSettings() : nullptr;
    const auto inSet = [&](int u) { return universeIndexSet.isEmpty() || universeIndexSet.contains(u); };

    // What one layer delivers for this time. Separate channel storage keeps the layers apart until
    // the merge. The defaults matter for a null layer: its merge stays NoMerge, and the loop below
    // passes over it.
    struct LayerOutput
    {
        UniverseChannels values;
        AbstractMovieElement::MergeType merge = AbstractMovieElement::NoMerge;
        double a = 0;
        double b = 0;
        QSharedPointer<ProjectZone> zone;
    };
    std::unique_ptr<LayerOutput[]> outputs(new LayerOutput[size_t(n)]);
    for (int i = 0; i < n; ++i) {
        LayerOutput& o = outputs[size_t(i)];
        if (m_layers.at(i))
            m_layers.at(i)->channelValues(o.values, time, &o.merge, &o.a, &o.b, &o.zone, project);
    }

    // On the GUI thread the zones may be stale; worker threads find them brought up to
    // date by the renderer that started them and only read them.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // This has to happen before the merge, because movieZoneHas reads the bits as they are.
        // Both the show's zone and those of the layers' elements are needed.
        if (const QSharedPointer<ProjectZone> zone = movie->getProjectZone())
            zone->recalculateChannelsInZone(false);
        for (int i = 0; i < n; ++i) {
            if (outputs[size_t(i)].zone)
                outputs[size_t(i)].zone->recalculateChannelsInZone(false);
        }
    }

    for (int j = 0; j < n; ++j) {
        const LayerOutput& o = outputs[size_t(j)];
        // NoMerge comes from a layer with no element at this time. The second test relies on Mask
        // being the last merge in the enum that is handled here.
        if (o.merge == AbstractMovieElement::NoMerge || o.merge > AbstractMovieElement::Mask)
            continue;
        const ProjectZone* zone = o.zone.data();
        // A channel is written only if it lies in both the element's zone and the show's zone; a
        // missing zone lets everything through.
        const auto passes = [&](int u, int c) { return movieZoneHas(zone, u, c) && movieZoneHas(showZone, u, c); };

        // Alpha decides per project element and not per channel. If any of its channels is lit,
        // all of them are blended, the dark ones included; otherwise the lower layers show
        // through. With a = 1 and b = 0, layer values 0, 0, 200 over 80, 80, 80 give 0, 0, 200,
        // while 0, 0, 0 leaves the three at 80.
        if (o.merge == AbstractMovieElement::Alpha) {
            if (!project)
                continue;
            for (int e = 0; e < project->getProjectElementsCount(); ++e) {
                const QSharedPointer<ProjectElement> element = project->getProjectElementAt(e);
                if (!element || element->getChannelCount() == 0)
                    continue;
                // Reads the block without testing the address, so addressed must have accepted the
                // channel first. A missing block reads as 0.
                const auto layerValue = [&](const ChannelItem& ch) {
                    const unsigned char* block = (ch.getUniverseIndex() >= 0 && ch.getUniverseIndex() < 256)
                                                     ? o.values.getArray(static_cast<unsigned char>(ch.getUniverseIndex()))
                                                     : nullptr;
                    return block ? int(block[ch.getAddress()]) : 0;
                };
                const auto addressed = [](const ChannelItem& ch) {
                    return ch.getAddress() >= 0 && ch.getAddress() < UniverseChannels::_channelCount
                           && ch.getUniverseIndex() >= 0 && ch.getUniverseIndex() < 256;
                };
                bool lit = false;
                for (int c = 0; c < element->getChannelCount() && !lit; ++c) {
                    const QSharedPointer<ChannelItem> ch = element->getChannelAt(c);
                    if (!ch || !addressed(*ch) || !inSet(ch->getUniverseIndex()))
                        continue;
                    // Uses the value after a and b, so a dark channel with b = 10 counts as lit,
                    // and 1 with a = 0.5 and b = 0 does not. Zones play no part here; they only
                    // limit what is written below.
                    lit = int(layerValue(*ch) * o.a + o.b) != 0;
                }
                if (!lit)
                    continue;
                for (int c = 0; c < element->getChannelCount(); ++c) {
                    const QSharedPointer<ChannelItem> ch = element->getChannelAt(c);
                    if (!ch || !addressed(*ch) || !inSet(ch->getUniverseIndex()))
                        continue;
                    const int u = ch->getUniverseIndex();
                    const int address = ch->getAddress();
                    if (!passes(u, address))
                        continue;
                    unsigned char* out = result.getArray(static_cast<unsigned char>(u));
                    if (!out)
                        continue;
                    const double v = layerValue(*ch);
                    // The sum is cut once, at the end. For a value of 101 over 101 with a = 0.5
                    // and b = 0 this gives 50.5 + 50.5 = 101, whereas Opaque in mergeChannel cuts
                    // the first half to 50 and ends at 100.
                    out[address] = static_cast<unsigned char>(movieMergeClamp(v * o.a + o.b + (1 - o.a) * out[address]));
                }
            }
            continue;
        }

        const bool typed = movieNeedsTypeFlag(o.merge);
        for (int u = 0; u < universes; ++u) {
            if (!inSet(u))
                continue;
            const QSharedPointer<DMXoutConfig> line = settings ? settings->dmxUniverse(u) : nullptr;
            // The configured channel count limits the loop, and the clamp keeps it within the
            // channel block. A universe without a configuration has no channels and is left alone.
            const int channels = line ? std::clamp(line->dmxChannelCount(), 0, int(UniverseChannels::_channelCount)) : 0;
            if (channels == 0)
                continue;
            unsigned char* out = result.getArray(static_cast<unsigned char>(u));
            if (!out)
                continue;
            const unsigned char* own = o.values.getArray(static_cast<unsigned char>(u));
            // Looked up once per universe. Merges that need no type get the end iterator, which is
            // not read for them.
            const auto typesIt = typed ? channelsTypeMap.constFind(u) : channelsTypeMap.constEnd();
            for (int c = 0; c < channels; ++c) {
                if (!passes(u, c))
                    continue;
                bool flag = false;
                if (typed) {
                    // A typed merge leaves a channel alone when the map has no entry for its
                    // universe or for the channel itself.
                    if (typesIt == channelsTypeMap.constEnd())
                        continue;
                    const auto type = typesIt->constFind(c);
                    if (type == typesIt->constEnd())
                        continue;
                    flag = movieTypeFlag(o.merge, *type);
                }
                // A universe for which the layer has no block counts as 0 and is still merged:
                // Opaque or Mask with a = 1 and b = 0 takes its channels to 0.
                const int v = own ? own[c] : 0;
                out[c] = static_cast<unsigned char>(mergeChannel(o.merge, out[c], v, o.a, o.b, flag));
            }
        }
    }

    // Runs last, when the layers' output has been merged. Only elements that cover this time are
    // cleared, both ends included.
    for (const QSharedPointer<MovieLayer>& layer : m_layers) {
        if (layer)
            layer->clearTmpData(time);
    }
}

// The property of type Project* needs the complete class in the generated code.
#include "moc_movielayerslist.cpp"
