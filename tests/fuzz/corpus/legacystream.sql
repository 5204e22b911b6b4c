ALTER TABLE projectMovie ADD COLUMN driversChannels TEXT;
INSERT INTO projectMovie (movieIndex, name, chain, framesCount, movieType, driversChannels, channelData) VALUES (0, 'Legacy', -1, 3, 1, '0;5;1;600', X'0A0B0C0D')
