-- Two accounts for the maintenance dialogs and price forms. Every value is
-- invented.
--
--   EDITA  password edita  line 21, English
--   EDITB  password editb  line 21, English; holds some of EDITA's codes
--
-- EDITA's code DUP-1 stands in two material categories (written before the
-- server checked codes); R-SHARED is a resin of two series at two prices,
-- W-SHARED a special solvent of series of two lines at two prices; R-SHARED2
-- only begins like R-SHARED.
CREATE ROLE "EDITA" LOGIN PASSWORD 'edita' IN ROLE adjust_accounts;
CREATE ROLE "EDITB" LOGIN PASSWORD 'editb' IN ROLE adjust_accounts;

INSERT INTO sys_main (account, l, mno, mname) VALUES
    ('EDITA', 0, '21', 'Maintenance account A'),
    ('EDITB', 0, '21', 'Maintenance account B');

INSERT INTO sys_secondary (account, mno, sno, sname, code, name, price, wohvalue, h_code, h_name,
                           h_hdnco, h_puhd, ephd, hdew, er, hdresc) VALUES
    ('EDITA', '21', '21A1', 'Gloss', 'W-SHARED', 'Shared thinner', 2.5, 0.5, 'H211', 'Hardener 1', 13, 2.5, 0, 190, 1, 0.6),
    ('EDITA', '21', '21B2', 'Matt', 'W-SHARED', 'Shared thinner', 2.5, 0.5, 'H212', 'Hardener 2', 13, 2, 0, 190, 1, 0.6),
    ('EDITA', '21', '21C3', 'Primer', '', '', 0, 0, 'H213', 'Hardener 3', 13, 2, 0, 190, 1, 0.6),
    ('EDITA', '04', '04A1', 'Other line', 'W-SHARED', 'Shared thinner', 3, 0.5, 'H041', 'Hardener 4', 13, 3, 0, 190, 1, 0.6),
    ('EDITA', '04', '04B2', 'Other line 2', 'W-OTHER', 'Other thinner', 1.5, 0.5, 'H042', 'Hardener 5', 13, 3, 0, 190, 1, 0.6),
    ('EDITB', '21', '21A1', 'Gloss', 'W-SHARED', 'Shared thinner', 2.5, 0.5, 'H211', 'Hardener 1', 13, 2.5, 0, 190, 1, 0.6);

INSERT INTO sys_resin (account, mno, sno, sm, idx, code, name, cc1, price, resc, ohvalue, eew, hd, total) VALUES
    ('EDITA', '21', '21A1', 'S', 1, 'R-MAIN', 'Main resin', 'AR', 4, 0.6, 40, 0, 1.2, 100),
    ('EDITA', '21', '21A1', 'S', 2, 'R-SHARED', 'Shared resin', 'BS', 4, 0.55, 30, 0, 1.1, 80),
    ('EDITA', '21', '21B2', 'M', 2, 'R-SHARED', 'Shared resin', 'KB', 4.5, 0.55, 30, 0, 1.1, 80),
    ('EDITA', '21', '21B2', 'M', 1, 'R-SHARED2', 'Resin with a longer code', 'KA', 6, 0.6, 40, 0, 1.2, 100),
    ('EDITB', '21', '21A1', 'S', 2, 'R-SHARED', 'Shared resin', 'BS', 4, 0.55, 30, 0, 1.1, 80);

INSERT INTO prod (account, category, code, name, c, alsp, prsp, "F", ma, re, resc, price, ohvalue, eew) VALUES
    ('EDITA', 'PIGMENT', 'PG-1', 'Titanium white', 0.95, 0, 0, 0, 0, 0.1, 0.2, 3.5, 12.5, 150),
    ('EDITA', 'PIGMENT', 'PG-2', 'Carbon black', 0.9, 0, 0, 0, 0, 0, 0, 7, 0, 0),
    ('EDITA', 'PIGMENT', 'DUP-1', 'Listed twice', 0.8, 0, 0, 0, 0, 0, 0, 5, 0, 0),
    ('EDITA', 'FILLER', 'DUP-1', 'Listed twice', 0, 0, 0, 1, 0, 0, 0, 5.5, 0, 0),
    ('EDITA', 'FILLER', 'FL-1', 'Talc', 0, 0, 0, 1, 0, 0, 0, 1.2, 0, 0),
    ('EDITB', 'PIGMENT', 'PG-1', 'Titanium white of B', 0.95, 0, 0, 0, 0, 0.1, 0.2, 3.5, 12.5, 150),
    ('EDITB', 'PIGMENT', 'B-ONLY', 'Only B holds this code', 0.5, 0, 0, 0, 0, 0, 0, 2, 0, 0);

INSERT INTO paint_category (account, category, name) VALUES
    ('EDITA', 'BC', 'Base colour pastes'),
    ('EDITA', 'E', 'Epoxy pastes'),
    ('EDITB', 'BC', 'Base colour pastes');

INSERT INTO prod1 (account, category, code, name, price, csp, sisp, prsp, masp, fsp, pa_resc, pa_ohvalue, pa_eew, pahd) VALUES
    ('EDITA', 'BC', 'PBC-1', 'White paste', 7.2, 0.5, 0, 0, 0, 0, 0.45, 11, 0, 2),
    ('EDITA', 'BC', 'PBC-2', 'Black paste', 7.8, 0.45, 0, 0, 0, 0, 0.45, 12.25, 0, NULL),
    ('EDITA', 'BC', 'PBC-3', 'Red paste', 8.1, 0.4, 0, 0, 0, 0, 0.45, 12, 0, 9),
    ('EDITA', 'E', 'PE-1', 'Epoxy paste', 8, 0.4, 0, 0, 0, 0, 0.45, 0, 205, 2),
    ('EDITB', 'BC', 'PBC-1', 'White paste of B', 7.2, 0.5, 0, 0, 0, 0, 0.45, 11, 0, 2);
