/*
 * Builds SQLite project files straight from SQL text, without the project model or the saver, so a
 * reader test can control each row. currentSchema() and minimalRows() only return lists of
 * statements; nothing touches the disk until write() runs a list inside one transaction.
 * writeMinimal() joins the two lists and puts the caller's own statements last, which lets a test
 * add to or spoil a file that was valid up to then. The order is fixed by this: a table has to be
 * created before a row goes into it, and the rows must exist before an extra statement can change
 * them.
 */
#pragma once

// Project files written with plain SQL, for the reader tests: the current schema as the
// file format defines it, and a small valid project to start from.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest>

namespace projectfiledb {

// One list entry is one statement, because the SQLite driver executes a single statement per call.
// Neighbouring literals are joined by the compiler and only the commas between entries separate
// them, so a comma lost after a closing bracket would merge two CREATE statements into one that
// fails.
inline QStringList currentSchema()
{
    // Column order counts as much as the names: minimalRows() inserts by position without naming
    // columns, so a column added or moved here needs the same change in its VALUES or SELECT. No
    // table declares a key, a NOT NULL or a reference, so SQLite accepts duplicate indexes, NULLs
    // and rows that point to nothing. Tests can therefore write such rows through the extra
    // statements, and it is left to the reader to notice them.
    return {
        "CREATE TABLE project_version (version TEXT, application TEXT, touchpanel TEXT, configBin TEXT)",
        "CREATE TABLE project (driverType TEXT, name TEXT, description TEXT, created TEXT, lastModofied TEXT, "
        "top REAL, left REAL, width REAL, height REAL, gridWidth REAL, gridHeight REAL, bgrR REAL, bgrG REAL, "
        "bgrB REAL, bgrImage BLOB, bgrImageAspectRatio INTEGER, bgrImageAlignment INTEGER, latitude REAL, "
        "longitude REAL, timezone TEXT, sunriseOffset INTEGER, sunsetOffset INTEGER, city TEXT)",
        "CREATE TABLE driverTransitionTimes (sceneMasterSmooth INTEGER, maskMasterSmooth INTEGER, "
        "programMasterSmooth INTEGER, showMasterSmooth INTEGER, zoneMasterSmooth INTEGER, "
        "programSpeedSmooth INTEGER, showSpeedSmooth INTEGER)",
        "CREATE TABLE sunTimes (day INTEGER, sunrise TEXT, sunset TEXT)",
        "CREATE TABLE users (id INTEGER, name TEXT, password TEXT, permissions INTEGER, zones TEXT, "
        "allZones BOOLEAN, zoneMasters TEXT)",
        "CREATE TABLE drivers (id INTEGER, name TEXT, description TEXT, address INTEGER, isMaster BOOLEAN, "
        "dmxInChanNo INTEGER, useDMXin BOOLEAN, analogOutputs INTEGER, modbusInChanNo INTEGER, "
        "useModbus BOOLEAN, timingSynchronisation INTEGER)",
        "CREATE TABLE DmxUniverse (id INTEGER, universeIndex INTEGER, driverId INTEGER, name TEXT, mtbf INTEGER, "
        "channelCount INTEGER)",
        "CREATE TABLE DmxChannel (channelIndex INTEGER, dmxUniverseId INTEGER, minValue INTEGER, "
        "maxValue INTEGER, mode INTEGER, masterable INTEGER, useMasterSmooth BOOLEAN)",
        "CREATE TABLE DMXoutChannel (driverId INTEGER, channelNo INTEGER, name TEXT, description TEXT, "
        "minValue INTEGER, maxValue INTEHER, hystLvlDn INTEGER, hystLvlUp INTEGER, mode TEXT, masterable TEXT, "
        "useMasterSmooth BOOLEAN)",
        "CREATE TABLE analogInputConfig (source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, "
        "description TEXT, function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, "
        "outAddress INTEGER, outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, "
        "hystLvlUp INTEGER, inverted BOOLEAN, linear BOOLEAN, filterSamplesCount INTEGER, "
        "filterSamplingPeriod TEXT, filterFunction TEXT)",
        "CREATE TABLE analogInputZoneConfig (source INTEGER, sourceNo INTEGER, address INTEGER, zoneNo INTEGER, "
        "name TEXT, description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER)",
        "CREATE TABLE keysConfig (source INTEGER, sourceNo INTEGER, keyNo INTEGER, name TEXT, description TEXT, "
        "keyConfig TEXT, pressRepeat BOOLEAN, pressRepeatTime INTEGER)",
        "CREATE TABLE driversAnalogOutputs (driverId INTEGER, outputNo INTEGER, used BOOLEAN, channel INTEGER)",
        "CREATE TABLE projectElement (elementIndex INTEGER, name TEXT, description TEXT, splitted BOOLEAN, "
        "fixture_id INTEGER, posX REAL, posY REAL, rotation REAL)",
        "CREATE TABLE elementChannel (elementIndex INTEGER, channelNo INTEGER, universe INTEGER, address INTEGER, "
        "_double BOOLEAN, channelType INTEGER, minValue INTEGER, maxValue INTEGER)",
        "CREATE TABLE projectElementGroup (groupIndex INTEGER, name TEXT, description TEXT, fixture_id INTEGER, "
        "shape TEXT, count1 INTEGER, count2 INTEGER, point1x REAL, point1y REAL, point2x REAL, point2y REAL, "
        "startAngle REAL, res1 INTEGER, res2 INTEGER, mirror1 INTEGER, mirror2 INTEGER, repeat1 INTEGER, "
        "repeat2 INTEGER, rev1 BOOLEAN, rev2 BOOLEAN, start INTEGER, outside BOOLEAN)",
        "CREATE TABLE projectElementToGroup (elementIndex INTEGER, groupIndex INTEGER, i INTEGER, j INTEGER)",
        "CREATE TABLE projectZone (zoneIndex INTEGER, name TEXT, description TEXT, colorR REAL, colorG REAL, "
        "colorB REAL, masterValue INTEGER)",
        "CREATE TABLE zoneVertex (zoneIndex INTEGER, polygonNo INTEGER, vertNo INTEGR, x REAL, y REAL)",
        "CREATE TABLE projectScene (sceneIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, name TEXT, "
        "description TEXT, risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, "
        "masterValue INTEGER, editable BOOLEAN, forceSend BOOLEAN, valuesBlob BLOB)",
        "CREATE TABLE sceneEntry (sceneIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER)",
        "CREATE TABLE projectMask (maskIndex INTEGER, zoneIndex INTEGER, maskType TEXT, name TEXT, "
        "description TEXT, risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, "
        "masterValue INTEGER, groupIndex INTEGER)",
        "CREATE TABLE maskEntry (maskIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER)",
        "CREATE TABLE projectProgram (programIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, name TEXT, "
        "description TEXT, brkTime TEXT, endTime TEXT, chain INTEGER, repeat INTEGER, loop BOOLEAN, "
        "accel INTEGER, masterValue INTEGER, audioFileName TEXT, forceSend BOOLEAN)",
        "CREATE TABLE programStep (programIndex INTEGER, stepNo INTEGER, name TEXT, description TEXT, "
        "sceneIndex INTEGER, stepEvent INTEGER, switchInTime TEXT, stepTime TEXT, infTime BOOLEAN)",
        "CREATE TABLE projectSequence (sequenceIndex INTEGER, name TEXT, description TEXT, accel REAL, "
        "looped BOOLEAN)",
        "CREATE TABLE sequenceDelay (sequenceIndex INTEGER, delayNo INTEGER, name TEXT, description TEXT, "
        "delayTime TEXT, allowAccel BOOLEAN)",
        "CREATE TABLE sequenceDelayAction (sequenceIndex INTEGER, delayNo INTEGER, eventNo INTEGER, "
        "elementIndex INTEGER, actionType TEXT, timeFrom TEXT, timeTo TEXT, stateCond TEXT, panelNumber INTEGER, "
        "panelSignalNumber INTEGER, allPanels BOOLEAN, configIndex INTEGER, pageIndex INTEGER, "
        "parameterEnabled BOOL, parameter INTEGER)",
        "CREATE TABLE sceneProgramGroup (groupIndex INTEGER, name TEXT, description TEXT)",
        "CREATE TABLE projectEvent (eventIndex INTEGER, name TEXT, description TEXT, sourceType TEXT, "
        "eventType TEXT, sourceNumber INTEGER, inputNumber INTEGER, inputState TEXT, delayTime TEXT, hour TEXT, "
        "minute TEXT, dayOfWeek TEXT, dayOfMonth TEXT, month TEXT, year TEXT, timeEventMode INTEGER)",
        "CREATE TABLE eventAction (eventIndex INTEGER, eventNo INTEGER, elementIndex INTEGER, actionType TEXT, "
        "timeFrom TEXT, timeTo TEXT, stateCond TEXT, panelNumber INTEGER, panelSignalNumber INTEGER, "
        "allPanels BOOLEAN, configIndex INTEGER, pageIndex INTEGER, parameterEnabled BOOL, parameter INTEGER)",
        "CREATE TABLE projectMovie (movieIndex INTEGER, zoneIndex INTEGER, name TEXT, description TEXT, "
        "chain INTEGER, frameLength TEXT, framesCount INTEGER, repeat INTEGER, loop BOOLEAN, channelData BLOB, "
        "audioFileName TEXT, accel INTEGER, groupIndex INTEGER, masterValue INTEGER, markers TEXT, "
        "layersCount INTEGER, movieType INTEGER, fade TEXT, forceSend BOOLEAN)",
        "CREATE TABLE smartphoneZone (number INTEGER, name TEXT, description TEXT, zoneIndex INTEGER)",
        "CREATE TABLE smartphoneZoneConfig (smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, "
        "description TEXT, type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, "
        "stateType INTEGER, stateIndex INTEGER)",
        "CREATE TABLE projectStatus (number INTEGER, name TEXT, description TEXT, groupIndex INTEGER)",
        "CREATE TABLE movieElement (movieIndex INTEGER, layerNumber INTEGER, type INTEGER, elementIndex INTEGER, "
        "begin INTEGER, risingTime INTEGER, lastTime INTEGER, fallingTime INTEGER, merge INTEGER, loop BOOL, "
        "lockScale BOOL, scaleProportional BOOL)",
        "CREATE TABLE pidController (number INTEGER, active BOOLEAN, kp REAL, ki REAL, kd REAL, "
        "inputType INTEGER, setpointType INTEGER, outputType INTEGER, inputValue INTEGER, "
        "setpointValue INTEGER, outputValue INTEGER, directValue BOOLEAN, antiWindupHi REAL, antiWindupLow REAL)",
        "CREATE TABLE Tp_Image (image_id INTEGER, url TEXT, data BLOB)",
        "CREATE TABLE Tp_Config (configIndex INTEGER, name TEXT, startUpPage INTEGER, json BLOB)",
        "CREATE TABLE Tp_FontData (id INTEGER, family TEXT, data BLOB)",
        "CREATE TABLE inputControl (source INTEGER, sourceNo INTEGER, address INTEGER, controlMode TEXT, "
        "targetIndex INTEGER)",
        "CREATE TABLE globalZoneSmartphone (name TEXT, description TEXT)",
        "CREATE TABLE globalZoneSmartphoneItem (smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, "
        "description TEXT, type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, stateType INTEGER, "
        "stateIndex INTEGER)",
        "CREATE TABLE userGlobalZone (userId INTEGER, zonePosition INTEGER, masterPosition INTEGER)",
        "CREATE TABLE elementGroupOutline (groupIndex INTEGER, point1x REAL, point1y REAL, point2x REAL, "
        "point2y REAL)",
        "CREATE TABLE keptInputConfig (source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, "
        "description TEXT, function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, outAddress INTEGER, "
        "outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, hystLvlUp INTEGER, inverted BOOLEAN, "
        "linear BOOLEAN, filterSamplesCount INTEGER, filterSamplingPeriod TEXT, filterFunction TEXT)",
        "CREATE TABLE keptInputZoneConfig (source INTEGER, sourceNo INTEGER, address INTEGER, zoneNo INTEGER, "
        "name TEXT, description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER)",
        "CREATE TABLE keptInputControl (source INTEGER, sourceNo INTEGER, address INTEGER, controlMode TEXT, "
        "targetIndex INTEGER)",
        "CREATE TABLE slaveDmxInput (driverId INTEGER, dmxInChanNo INTEGER, useDMXin BOOLEAN)",
    };
}

// A valid NV515 project with the master controller and its DMX line alone, nothing else:
// the rows a save writes for any project, settings at their defaults.
inline QStringList minimalRows()
{
    // A prefix for an INSERT ... SELECT that supplies the numbers 0 to %1, both included: it
    // starts with 0 and adds i + 1 as long as i is below the limit. With arg(3) the rows are 0, 1,
    // 2 and 3, so the argument is the wanted count less one. The space at the end separates it
    // from the INSERT that is appended.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // An analog input of module sourceNo at its defaults.
    const QString input = QStringLiteral("INSERT INTO analogInputConfig SELECT 0, %1, i, 'Input', '', 'Ignore', 0, 0, "
                                         "'BigWins', 0, 0, 0, 255, 85, 170, 0, 0, 1, '00:00:00.010', 'NoFilter' FROM n");
    // Counts in these rows depend on each other. The drivers row announces 24 DMX inputs, 2 analog
    // outputs and 16 Modbus inputs; they are matched by arg(23) for inputs of sourceNo 2, the two
    // rows of driversAnalogOutputs and arg(15) for sourceNo 3. The DMX line has a channelCount of
    // 512, and arg(511) writes channels 0 to 511 for it. The sunTimes rows use i + 1, so arg(365)
    // gives days 1 to 366, enough for a leap year. Whoever changes one of these numbers has to
    // change its partner, or the file is no longer consistent.
    return {
        "INSERT INTO project_version VALUES ('08082025', '1.1.3', '1.0.1', '1.1.0')",
        "INSERT INTO project VALUES ('NV515', 'Hall', 'Main hall', '2023-05-01 10:20:30.040', "
        "'2024-01-02 03:04:05.006', 5, 7, 100, 50, 2, 3, 0.2, 0.4, 0.6, NULL, 1, 132, 52.25, 21.0, "
        "'Europe/Warsaw', 15, -20, 'Warsaw')",
        numbers.arg(365) + "INSERT INTO sunTimes SELECT i + 1, '06:00:00', '18:00:00' FROM n",
        "INSERT INTO drivers VALUES (0, 'Master', 'the master', 0, 1, 24, 1, 2, 16, 1, 0)",
        // Its one DMX line with every channel at the defaults, as the saver writes them.
        "INSERT INTO DmxUniverse VALUES (0, 0, 0, NULL, 20, 512)",
        numbers.arg(511) + "INSERT INTO DmxChannel SELECT i, 0, 0, 255, 0, 0, 1 FROM n",
        "INSERT INTO driversAnalogOutputs VALUES (0, 0, 0, -1), (0, 1, 0, -1)",
        numbers.arg(15) + "INSERT INTO keysConfig SELECT 0, 1, i, 'Key', '', 'NormalOpen', 0, 250 FROM n",
        numbers.arg(3) + input.arg(0),
        numbers.arg(23) + input.arg(2),
        numbers.arg(15) + input.arg(3),
        numbers.arg(15) + "INSERT INTO pidController SELECT i, 0, 0.1, 0.2, 0.05, 0, 0, 0, 1, 2, 1, 0, 255, 0 FROM n",
        "INSERT INTO driverTransitionTimes VALUES (2000, 2000, 2000, 2000, 2000, 1000, 1000)",
    };
}

// Creates the file with the current schema and the rows; returns false on any SQL error.
inline bool write(const QString& path, const QStringList& statements)
{
    // Nothing is added to the given list, so it must itself contain the CREATE statements for
    // every table it fills, ahead of the rows. An empty list is no error.
    bool ok = true;
    // The path makes the name distinct for each file, so this connection cannot replace one that
    // is open for another path or the one used by the damage helpers.
    const QString connection = QStringLiteral("projectfiledb-") + path;
    {
        // Both db and query live only in this block. They have to be gone before removeDatabase()
        // below, or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // SQLite creates the file if it is not there, but an existing one is kept with its
        // contents. Writing the schema a second time to the same path then fails at the first
        // CREATE TABLE, so each file needs a fresh path.
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // One transaction without syncs: a test file is thrown away anyway.
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        ok = ok && db.transaction();
        // The first failure ends the run, since later statements often rely on the earlier ones
        // and would only bury the real error under others.
        for (const QString& sql : statements) {
            if (!ok)
                break;
            ok = query.exec(sql);
            // The message carries the statement and the database's own text, because the caller
            // gets just a bool; noquote() keeps the quotes inside the SQL readable.
            if (!ok)
                qWarning().noquote() << "SQL failed:" << sql << query.lastError().text();
        }
        // commit() stands on the left so that it runs even after a failed statement. What
        // succeeded before the failure is then in the file, yet the result stays false. If the
        // database did not open or the transaction did not start, there is nothing to commit and
        // the result is false as well.
        ok = db.commit() && ok;
        db.close();
    }
    // Frees the name, so a later call for the same path can register it again without replacing a
    // live connection.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// The extra statements see the finished minimal project. Passing "UPDATE project SET name =
// 'Other'", for example, changes the one project row already there, and an INSERT adds to the
// default rows instead of replacing them.
inline bool writeMinimal(const QString& path, const QStringList& extra = {})
{
    // All three parts share one transaction and one result, so a mistake in an extra statement
    // makes the whole call return false; tests should check it before they read the file.
    return write(path, currentSchema() + minimalRows() + extra);
}

} // namespace projectfiledb
