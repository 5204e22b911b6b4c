-- A device library as another writer may store it: no keys, the rows of every table in
-- another order than they are read in, the two fixtures' rows interleaved, and a row of
-- each kind that belongs to no fixture or channel.
-- Its tables are those of devicelibrary-keyless-tables.sql.
INSERT INTO DL_version VALUES ('27112016');
INSERT INTO DL_description VALUES (5, 1, 'pl', 'Koło');
INSERT INTO DL_description VALUES (3, 0, 'en', 'Bar');
INSERT INTO DL_description VALUES (5, 0, 'en', 'Wheel');
INSERT INTO DL_device VALUES (1, '', '', 0, 'Acme', 'Bar', 3);
INSERT INTO DL_device VALUES (0, '', '', 0, 'Acme', 'Wheel', NULL);
INSERT INTO DL_zone VALUES (2, 0, 1, 200, 255, 'Label', NULL, 'C');
INSERT INTO DL_zone VALUES (0, 1, 0, 0, 9, 'Label', NULL, 'bar A');
INSERT INTO DL_zone VALUES (0, 0, 1, 0, 99, 'Label', NULL, 'A');
-- Fixture 0 has no channel 9.
INSERT INTO DL_zone VALUES (7, 0, 9, 0, 1, 'Label', NULL, 'lost');
INSERT INTO DL_zone VALUES (1, 0, 1, 100, 199, 'Label', NULL, 'B');
INSERT INTO DL_channel VALUES (0, 1, 'Gobo', 5, 0, 255, 'Multizone', 50, 200, 0);
INSERT INTO DL_channel VALUES (1, 0, 'Dimmer', NULL, 0, 255, 'Multizone', 50, 200, 0);
-- The library has no fixture 4.
INSERT INTO DL_channel VALUES (4, 0, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_channel VALUES (0, 0, 'Dimmer', NULL, 0, 255, 'Linear', 50, 200, 0);
INSERT INTO DL_device2category VALUES (0, 1, 'Gobos');
INSERT INTO DL_device2category VALUES (1, 0, 'Bars');
INSERT INTO DL_device2category VALUES (9, 0, 'Lost');
INSERT INTO DL_device2category VALUES (0, 0, 'Wheels');
INSERT INTO DL_category VALUES (1, 'Bars', 0, NULL);
INSERT INTO DL_category VALUES (0, 'Wheels', 0, NULL);
