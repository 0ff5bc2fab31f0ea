-- Series of the series change dialog's data folder, in record (rowid) order.
CREATE TABLE IF NOT EXISTS sys_secondary (
    mno   VARCHAR(2)  NOT NULL DEFAULT '',
    sno   VARCHAR(20) NOT NULL,
    sname VARCHAR(40) NOT NULL DEFAULT ''
);
