-- A device library whose tables lack their keys and repeat them: fixture 0 stored twice,
-- its channel 0 three times. Each repeat is skipped, so fixture 1 keeps its place and
-- channel 0 its two ranges.
CREATE TABLE DL_version (version TEXT);
CREATE TABLE DL_description (id INTEGER, number INTEGER, lang TEXT, desc TEXT);
CREATE TABLE DL_device (id INTEGER, creation_date TEXT, modification_date TEXT, editable BOOLEAN, provider TEXT,
    model TEXT, description_id INTEGER);
CREATE TABLE DL_category (id INTEGER, name TEXT, editable BOOLEAN, description_id INTEGER);
CREATE TABLE DL_channel (device_id INTEGER, channel_no INTEGER, type TEXT, description_id INTEGER,
    min_value INTEGER, max_value INTEGER, function TEXT, lvllo INTEGER, lvlhi INTEGER, _double BOOLEAN);
CREATE TABLE DL_zone (id INTEGER, device_id INTEGER, channel_no INTEGER, start INTEGER, end INTEGER, value TEXT,
    intValue INTEGER, label TEXT);
CREATE TABLE DL_device2category (device_id INTEGER, id INTEGER, category_name TEXT);

INSERT INTO DL_version VALUES ('27112016');
INSERT INTO DL_device VALUES (0, '', '', 0, 'Acme', 'Wheel', NULL);
INSERT INTO DL_device VALUES (0, '', '', 0, 'Acme', 'Wheel again', NULL);
INSERT INTO DL_device VALUES (1, '', '', 0, 'Acme', 'Bar', NULL);
INSERT INTO DL_channel VALUES (0, 0, 'Gobo', NULL, 0, 255, 'Multizone', 50, 200, 0);
INSERT INTO DL_channel VALUES (0, 0, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_channel VALUES (0, 1, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_channel VALUES (0, 0, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_channel VALUES (1, 0, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_zone VALUES (0, 0, 0, 0, 99, 'Label', NULL, 'A');
INSERT INTO DL_zone VALUES (1, 0, 0, 100, 255, 'Label', NULL, 'B');
INSERT INTO DL_device2category VALUES (0, 0, 'Wheels');
INSERT INTO DL_device2category VALUES (1, 0, 'Bars');
INSERT INTO DL_category VALUES (0, 'Wheels', 0, NULL);
INSERT INTO DL_category VALUES (1, 'Bars', 0, NULL);
