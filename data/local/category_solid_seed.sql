-- Demo material categories of Solid formulas, in slot order (record 1 = slot 1).
-- Six categories: the sixth reaches the working formula without a page slot.
DELETE FROM category_solid;
INSERT INTO category_solid (category, name) VALUES
    ('PIGMENT', 'Pigments'),
    ('MATTING AGENT', 'Matting agents'),
    ('FILLER', 'Fillers'),
    ('ADDITIVE', 'Additives'),
    ('SOLVENT', 'Solvents'),
    ('DEFOAMER', 'Defoamers');
