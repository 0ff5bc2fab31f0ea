-- The database servers of the login window: record 1 is "Line1", record 2 "Line2".
-- `default` holds the number of the choice the user made last.
-- `connect_seconds` and `statement_seconds` are the site's time limits for
-- that server (connecting, and each statement); empty means the defaults.
CREATE TABLE IF NOT EXISTS ip (
    server   VARCHAR(60) NOT NULL DEFAULT '',
    database VARCHAR(60) NOT NULL DEFAULT '',
    "default" INTEGER NOT NULL DEFAULT 1,
    connect_seconds   REAL,
    statement_seconds REAL
);
