-- Material categories offered for Solid formulas, in record (rowid) order.
CREATE TABLE IF NOT EXISTS category_solid (
    category VARCHAR(15) NOT NULL,
    name     VARCHAR(40) NOT NULL DEFAULT ''
);
