-- A device library of an older layout: no colour mixing, no head travel, no zone
-- pictures or colours, and no version row. Unknown keys stand in some columns.
CREATE TABLE DL_version (version TEXT);
CREATE TABLE DL_description (id INTEGER, number INTEGER, lang TEXT, desc TEXT, PRIMARY KEY (id,lang));
CREATE TABLE DL_device (id INTEGER PRIMARY KEY AUTOINCREMENT, creation_date TEXT NOT NULL,
    modification_date TEXT NOT NULL, image BLOB, editable BOOLEAN NOT NULL, provider TEXT, model TEXT NOT NULL,
    variant TEXT, description_id INTEGER, type TEXT, shape TEXT, lightWidth REAL, lightHeight REAL,
    lightDiameter REAL, lightOuterDiameter REAL, lightInnerDiameter REAL, waterHeight REAL, waterAngle REAL);
CREATE TABLE DL_category (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, editable BOOLEAN NOT NULL,
    description_id INTEGER);
CREATE TABLE DL_channel (device_id INTEGER NOT NULL, channel_no INTEGER NOT NULL, type TEXT NOT NULL,
    description_id INTEGER, min_value INTEGER NOT NULL, max_value INTEGER NOT NULL, function TEXT NOT NULL,
    lvllo INTEGER, lvlhi INTEGER, _double BOOLEAN NOT NULL, PRIMARY KEY (device_id, channel_no));
CREATE TABLE DL_zone (id INTEGER NOT NULL, device_id INTEGER NOT NULL, channel_no INTEGER NOT NULL,
    start INTEGER NOT NULL, end INTEGER NOT NULL, value TEXT, intValue INTEGER, label TEXT,
    PRIMARY KEY (id, device_id, channel_no));
CREATE TABLE DL_device2category (device_id INTEGER NOT NULL, id INTEGER, category_name TEXT NOT NULL);

INSERT INTO DL_device (id, creation_date, modification_date, image, editable, provider, model, variant,
    description_id, type, shape, lightWidth, lightHeight, lightDiameter, lightOuterDiameter, lightInnerDiameter,
    waterHeight, waterAngle)
    VALUES (0, '21.03.2017', '2017-03-21 09:07:13.198', NULL, 1, 'Old', 'Fountain', NULL, 9, 'Spaceship', 'Fan',
    0.1, 0.1, 0.1, 0.12, 0.1, 4.0, 30.0);
INSERT INTO DL_channel VALUES (0, 0, 'Water', 8, 0, 255, 'Multizone', 50, 200, 0);
INSERT INTO DL_channel VALUES (0, 1, 'Teleporter', 8, 0, 255, 'Sideways', 50, 200, 0);
INSERT INTO DL_zone VALUES (0, 0, 0, 0, 99, 'IntegerValue', 7, 'seven');
INSERT INTO DL_device2category VALUES (0, 0, 'Fountains');
