-- The tables of a device library as another writer may store them: no keys, no indexes.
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
