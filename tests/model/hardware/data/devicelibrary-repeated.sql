-- A device library whose tables lack their keys and repeat them: fixture 0 stored twice,
-- its channel 0 three times. Each repeat is skipped, so fixture 1 keeps its place and
-- channel 0 its two ranges.
-- Its tables are those of devicelibrary-keyless-tables.sql.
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
