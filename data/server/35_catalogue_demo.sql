-- Accounts for the catalogue lists' edge cases. Every value is invented.
--
--   CATNONE  password catnone   line 04: no paint category; one paint without a category
--   CATONE   password catone    line 21: exactly one paint category
--   CATMANY  password catmany   line 06: three paint categories, the last without paints
CREATE ROLE "CATNONE" LOGIN PASSWORD 'catnone' IN ROLE adjust_accounts;
CREATE ROLE "CATONE" LOGIN PASSWORD 'catone' IN ROLE adjust_accounts;
CREATE ROLE "CATMANY" LOGIN PASSWORD 'catmany' IN ROLE adjust_accounts;

INSERT INTO sys_main (account, l, mno, mname) VALUES
    ('CATNONE', 0, '04', 'Catalogue without paint categories'),
    ('CATONE', 0, '21', 'Catalogue with one paint category'),
    ('CATMANY', 0, '06', 'Catalogue with several paint categories');

-- Raw materials. CATMANY's pigments are inserted out of code order; one row is
-- stored under the account in lower case; the categories "PIGMENTS" and
-- "pigment" only begin like, or differ in case from, the local "PIGMENT"; one
-- material has no category.
INSERT INTO prod (account, category, code, name, c, alsp, prsp, "F", ma, re, resc, price, ohvalue, eew) VALUES
    ('CATMANY', 'PIGMENT', 'CM-PG-2', 'Oxide red', 0.92, 0, 0, 0, 0, 0.1, 0.2, 4.5, 0, 0),
    ('CATMANY', 'PIGMENT', 'CM-PG-10', 'Oxide yellow', 0.9, 0, 0, 0, 0, 0, 0, 4.1, 0, 1234.5),
    ('catmany', 'PIGMENT', 'CM-PG-1', 'Carbon black', 0.95, 0, 0, 0, 0, 0, 0, 7.25, 0, 175),
    ('CATMANY', 'PIGMENTS', 'CM-PGS-1', 'Pigment blend', 0.5, 0, 0, 0, 0, 0, 0, 3, 0, 160),
    ('CATMANY', 'pigment', 'CM-PGL-1', 'Pigment in lower case', 0.5, 0, 0, 0, 0, 0, 0, 3, 0, 160),
    ('CATMANY', '', 'CM-NONE-1', 'Material without category', 0, 0, 0, 0, 0, 0, 0, 1, 0, 150),
    ('CATONE', 'PIGMENT', 'CO-PG-1', 'Titanium white', 0.97, 0, 0, 0, 0, 0, 0, 3.3, 12.5, 0);

INSERT INTO paint_category (account, category, name) VALUES
    ('CATONE', 'BC', 'Base colour pastes'),
    ('CATMANY', 'E', 'Epoxy pastes'),
    ('CATMANY', 'EX', 'Epoxy special pastes'),
    ('CATMANY', 'Z', 'Pastes to come');

-- Paints. CATMANY's epoxy pastes are inserted out of code order, one with an
-- EEW of 0 (infinite); CATONE's second paste has no PAHD; CATONE also owns an
-- epoxy paste that CATMANY must never see.
INSERT INTO prod1 (account, category, code, name, price, csp, sisp, prsp, masp, fsp, pa_resc, pa_ohvalue, pa_eew, pahd) VALUES
    ('CATMANY', 'E', 'CME-2', 'Epoxy red paste', 8.5, 0.4, 0, 0, 0, 0, 0.45, 0, 0, 2),
    ('CATMANY', 'E', 'CME-1', 'Epoxy black paste', 9.1, 0.35, 0, 0, 0, 0, 0.5, 0, 1250.75, 2),
    ('CATMANY', 'EX', 'CMEX-1', 'Epoxy special paste', 9.9, 0.3, 0, 0, 0, 0, 0.5, 0, 210, 2),
    ('CATONE', 'BC', 'COBC-1', 'White base paste', 7.2, 0.5, 0, 0, 0, 0, 0.45, 0, 0, 2.5),
    ('CATONE', 'BC', 'COBC-2', 'Black base paste', 7.8, 0.45, 0, 0, 0, 0, 0.45, 12.25, 0, NULL),
    ('CATONE', 'E', 'COE-1', 'Epoxy paste of another account', 8, 0.4, 0, 0, 0, 0, 0.45, 0, 205, 2),
    ('CATNONE', '', 'CN-0-1', 'Paste without category', 6.5, 0.3, 0, 0, 0, 0, 0.45, 11, 0, 3),
    ('CATNONE', 'BC', 'CNBC-1', 'Paste of an unlisted category', 6.9, 0.3, 0, 0, 0, 0, 0.45, 11, 0, 3);
