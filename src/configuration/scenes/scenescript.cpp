/*
 * Runs a user's JavaScript function over the DMX channels of scenes and writes the results through
 * the undo stack. targetScenes gathers the scenes from the project's selection and its active
 * element. run evaluates the script, then walks scene, controller, line and channel, and pushes
 * one command per scene inside a single macro. The checks of script and arguments come before the
 * macro opens, so an early return leaves the undo stack untouched.
 */
#include "configuration/scenes/scenescript.h"

#include "editing/setchannelsvaluesinscenes.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QUndoStack>

QString SceneScript::defaultScript()
{
    // Returns its input, so values from 0 to 255 are written back as they were.
    return QStringLiteral("function (driver, channel, value) {\n    return value;\n}");
}

QList<QSharedPointer<ProjectScene>> SceneScript::targetScenes(Project* project)
{
    if (!project)
        return {};
    const QVariant selection = project->selectedConfigElements();
    QList<QSharedPointer<ProjectScene>> scenes;
    // The selection is a QVariant that may hold elements of another kind; the list then stays
    // empty.
    if (selection.canConvert<QList<QSharedPointer<ProjectScene>>>())
        scenes = selection.value<QList<QSharedPointer<ProjectScene>>>();
    const QSharedPointer<ProjectConfigElement> active = project->activeConfigElement();
    if (const QSharedPointer<ProjectMask> mask = active.objectCast<ProjectMask>()) {
        const bool listed = std::any_of(scenes.cbegin(), scenes.cend(),
                                        [&mask](const auto& scene) { return scene.data() == mask.data(); });
        // A mask can be both selected and active. Listed twice it would be processed twice, and a
        // script that adds 10 could end up adding 20.
        if (!listed)
            scenes.append(mask);
    }
    // run dereferences each scene without a check, so null entries have to go here.
    scenes.removeAll(QSharedPointer<ProjectScene>());
    return scenes;
}

QString SceneScript::run(Project* project, const QList<QSharedPointer<ProjectScene>>& scenes, const QString& script,
                         QUndoStack* stack)
{
    QJSEngine engine;
    // The parentheses make the text an expression; a bare "function (...) {...}" without a name
    // would be a syntax error as a statement.
    QJSValue function = engine.evaluate(QStringLiteral("(%1)").arg(script), QString(), 1);
    if (function.isError())
        return function.toString();
    if (!function.isCallable())
        return QCoreApplication::translate("ProjectScenesWidget", "Script is not a function.");
    if (!project || !stack)
        return {};

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    stack->beginMacro(QStringLiteral("scenes script"));
    for (const QSharedPointer<ProjectScene>& scene : scenes) {
        QList<QPair<int, int>> channels;
        QList<int> values;
        for (int driverNumber = 0; settings && driverNumber < settings->getDriverCount(); ++driverNumber) {
            const QSharedPointer<Driver> driver = settings->getDriverByNumber(driverNumber);
            if (!driver)
                continue;
            // The controller's channels run through its lines in order; each line is a
            // universe of its own.
            int first = 0;
            for (const QSharedPointer<DMXoutConfig>& line : driver->getDmxLines()) {
                const int universe = settings->getDmxUniverseIndex(line);
                const int count = line ? line->dmxChannelCount() : 0;
                for (int c = 0; c < qMin(count, 512) && universe >= 0; ++c) {
                    const int value = scene->getValue(universe, c, false);
                    const QJSValue result = function.call({QJSValue(driverNumber), QJSValue(first + c), QJSValue(value)});
                    channels.append(qMakePair(universe, c));
                    // toInt drops fractions and the low 8 bits are kept: 2.7 is stored as 2, 300
                    // as 44 and -1 as 255.
                    values.append(storedValue(result.toInt()));
                }
                // Advances by the full count even if the line had no universe, so later channel
                // numbers do not move. After a first line of 512 channels, channel 0 of the second
                // line reaches the script as 512 but is stored as channel 0 of its own universe.
                first += count;
            }
        }
        // Entry i of values belongs to entry i of channels. Each scene needs its own command
        // because the results depend on that scene's values.
        stack->push(new SetChannelsValuesInScenes({scene}, channels, values, false));
    }
    stack->endMacro();
    return {};
}
