-- Material categories offered for Metallic formulas, in record (rowid) order.
-- Records 1 to 5 are the slots of the Material page.
CREATE TABLE IF NOT EXISTS category (
    category VARCHAR(15) NOT NULL,
    name     VARCHAR(40) NOT NULL DEFAULT ''
);
