-- A device library written by hand with the current layout of the DL_ tables.
CREATE TABLE DL_version (version TEXT);
CREATE TABLE DL_description (id INTEGER, number INTEGER, lang TEXT, desc TEXT, PRIMARY KEY (id,lang));
CREATE TABLE DL_device (id INTEGER PRIMARY KEY AUTOINCREMENT, creation_date TEXT NOT NULL,
    modification_date TEXT NOT NULL, image BLOB, editable BOOLEAN NOT NULL, provider TEXT, model TEXT NOT NULL,
    variant TEXT, description_id INTEGER, type TEXT, shape TEXT, colorMixing TEXT, lightWidth REAL,
    lightHeight REAL, lightDiameter REAL, lightOuterDiameter REAL, lightInnerDiameter REAL, waterHeight REAL,
    waterAngle REAL, headMinX REAL, headMaxX REAL, headMinY REAL, headMaxY REAL);
CREATE TABLE DL_category (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, editable BOOLEAN NOT NULL,
    description_id INTEGER);
CREATE TABLE DL_channel (device_id INTEGER NOT NULL, channel_no INTEGER NOT NULL, type TEXT NOT NULL,
    description_id INTEGER, min_value INTEGER NOT NULL, max_value INTEGER NOT NULL, function TEXT NOT NULL,
    lvllo INTEGER, lvlhi INTEGER, _double BOOLEAN NOT NULL, PRIMARY KEY (device_id, channel_no));
CREATE TABLE DL_zone (id INTEGER NOT NULL, device_id INTEGER NOT NULL, channel_no INTEGER NOT NULL,
    start INTEGER NOT NULL, end INTEGER NOT NULL, value TEXT, intValue INTEGER, label TEXT, gobo BLOB, color TEXT,
    PRIMARY KEY (id, device_id, channel_no));
CREATE TABLE DL_device2category (device_id INTEGER NOT NULL, id INTEGER, category_name TEXT NOT NULL);

INSERT INTO DL_version VALUES ('27112016');
-- Descriptions: 1 the wash light, 2 and 3 its channels, 4 the category.
INSERT INTO DL_description VALUES (1, 0, 'en', 'Wash light');
INSERT INTO DL_description VALUES (1, 1, 'pl', 'Naświetlacz');
INSERT INTO DL_description VALUES (2, 0, 'en', 'Pan');
INSERT INTO DL_description VALUES (4, 0, 'en', 'Washes');
-- Device 0: a moving wash; the picture is a 1x1 red PNG made with Python's zlib.
INSERT INTO DL_device (id, creation_date, modification_date, image, editable, provider, model, variant,
    description_id, type, shape, colorMixing, lightWidth, lightHeight, lightDiameter, lightOuterDiameter,
    lightInnerDiameter, waterHeight, waterAngle, headMinX, headMaxX, headMinY, headMaxY)
    VALUES (0, '2017-03-21 09:07:13.198', '2018-01-02 03:04:05.006',
    X'89504E470D0A1A0A0000000D4948445200000001000000010802000000907753DE0000000C49444154789C63F8CFC0000003010100C9FE92EF0000000049454E44AE426082',
    0, 'Acme', 'Wash', '2ch', 1, 'MovingHead', 'Column', 'MeanValue', 0.5, 0.25, 0.75, 1.5, 1.25, 3.0, 45.0,
    -1.0, 1.0, -0.5, 0.5);
INSERT INTO DL_channel VALUES (0, 0, 'HeadX', 2, 0, 65535, 'Linear', 50, 200, 1);
INSERT INTO DL_channel VALUES (0, 1, 'Multicolor', 3, 0, 255, 'Multizone', 10, 240, 0);
INSERT INTO DL_zone VALUES (1, 0, 1, 128, 255, 'Color', -1, '', NULL, '#00ff80');
INSERT INTO DL_zone VALUES (0, 0, 1, 0, 127, 'Red', -1, '', NULL, '#000000');
INSERT INTO DL_device2category VALUES (0, 1, 'Moving');
INSERT INTO DL_device2category VALUES (0, 0, 'Washes');
INSERT INTO DL_category VALUES (0, 'Washes', 0, 4);
