-- Product lines of the series change dialog's data folder, in record (rowid) order.
CREATE TABLE IF NOT EXISTS sys_main (
    mno   VARCHAR(2)  NOT NULL,
    mname VARCHAR(40) NOT NULL DEFAULT ''
);
