-- Material category texts longer than a working formula's 15 characters, one
-- in Chinese, and one beginning with W, for CATMANY. Every value is invented.
-- The two WATERBORNE categories share their first 15 characters.
INSERT INTO prod (account, category, code, name, c, alsp, prsp, "F", ma, re, resc, price, ohvalue, eew) VALUES
    ('CATMANY', 'WATERBORNE ADDITIVES', 'CM-WB-2', 'Waterborne wetting additive', 0, 0, 0, 0, 0, 0.2, 0.1, 6.5, 12, 310),
    ('CATMANY', 'WATERBORNE ADDITIVES', 'CM-WB-1', 'Waterborne defoamer', 0, 0, 0, 0, 0, 0, 0, 5.5, 0, 0),
    ('CATMANY', 'WATERBORNE ADDITION', 'CM-WBN-1', 'Addition of another category', 0, 0, 0, 0, 0, 0, 0, 2, 0, 0),
    ('CATMANY', '水性助剂与分散剂及其他特殊用途材料', 'CM-ZH-1', '水性分散剂', 0, 0, 0, 0, 0, 0, 0, 8, 0, 220),
    ('CATMANY', 'WHITE PIGMENT', 'CM-WP-1', 'Titanium white', 0.97, 0, 0, 0, 0, 0, 0, 3.3, 0, 0);
