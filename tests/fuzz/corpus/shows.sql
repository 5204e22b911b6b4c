INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, name) VALUES (0, -1, -1, 'S');
INSERT INTO projectMovie VALUES (0, -1, 'Stream', '', -1, '00:00:00.020', 2, 1, 0, X'0000040E789C63606060628060067686513092013811700CB42B46C1C00100442C0016', '', 100, -1, 255, NULL, 1, 1, '00:00:00:000', 1);
INSERT INTO projectMovie VALUES (1, -1, 'Show', '', -1, '00:00:00.020', 500, 2, 1, X'00000000', 'a.wav', 120, -1, 99, '100;;250', 4, 0, '00:00:01:500', 0);
INSERT INTO movieElement VALUES (1, 0, 0, 0, 10, 20, 30, 40, 4, 1, 0, 1);
INSERT INTO movieElement VALUES (1, 2, 2, 0, 0, 0, 40, 0, 2, 0, 0, 0)
