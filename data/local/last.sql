-- Saved formulas, one row per ingredient with a non-zero typed quantity.
-- Rows are deleted by marking (`deleted` = 1) and removed when the table is
-- compacted; marked rows are hidden from every read.
CREATE TABLE IF NOT EXISTS last (
    Name    VARCHAR(20) NOT NULL,
    mno     VARCHAR(2)  NOT NULL,
    sno     VARCHAR(20) NOT NULL,
    sm      INTEGER     NOT NULL,
    Code    VARCHAR(16) NOT NULL,
    Data    NUMERIC(11, 4) NOT NULL DEFAULT 0,
    deleted INTEGER     NOT NULL DEFAULT 0
);
