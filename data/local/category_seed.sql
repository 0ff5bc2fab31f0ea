-- Demo material categories of Metallic formulas, in slot order.
DELETE FROM category;
INSERT INTO category (category, name) VALUES
    ('PIGMENT', 'Pigments'),
    ('ALUMINUM PASTE', 'Aluminium pastes'),
    ('PEARL', 'Pearl pigments'),
    ('MATTING AGENT', 'Matting agents'),
    ('FILLER', 'Fillers'),
    ('ADDITIVE', 'Additives'),
    ('SOLVENT', 'Solvents');
