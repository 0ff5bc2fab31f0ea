-- The database servers of the login window: record 1 is "Line1", record 2 "Line2".
-- `default` holds the number of the choice the user made last.
CREATE TABLE IF NOT EXISTS ip (
    server   VARCHAR(60) NOT NULL DEFAULT '',
    database VARCHAR(60) NOT NULL DEFAULT '',
    "default" INTEGER NOT NULL DEFAULT 1
);
