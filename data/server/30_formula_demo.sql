-- A large demo account for measuring the formula input screen:
--   FORMBIG   password pwbig, line 04, English
-- 10 material categories with 80 raw materials each and 6 paint categories
-- with 34 pastes each (1,004 ingredients), three series like the line
-- accounts (the third without special solvent). The code DUP-0001 stands in
-- two material categories.
DO $$
DECLARE
    acc text := 'FORMBIG';
    line text := '04';
    s int;
    k int;
    sno text;
    cats text[] := ARRAY['PIGMENT', 'MATTING AGENT', 'FILLER', 'ALUMINUM PASTE', 'PEARL',
                         'ADDITIVE', 'SOLVENT', 'DEFOAMER', 'WAX', 'DISPERSANT'];
    catcode text[] := ARRAY['PG', 'MA', 'FL', 'AL', 'PR', 'AD', 'SV', 'DF', 'WX', 'DP'];
    pcats text[] := ARRAY['BC', 'A', 'AP', 'E', 'B', 'C'];
    pnames text[] := ARRAY['Base colour', 'Acrylic', 'Acrylic pearl', 'Epoxy', 'Black', 'Clear'];
BEGIN
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE adjust_accounts', acc, 'pwbig');
    INSERT INTO sys_main VALUES (acc, 0, line, 'PU wood coating (large catalogue)');
    FOR s IN 1..3 LOOP
        sno := line || chr(64 + s) || s;
        INSERT INTO sys_secondary VALUES (
            acc, line, sno, 'Large catalogue series ' || s,
            CASE WHEN s = 3 THEN '' ELSE 'W' || line || s END,
            CASE WHEN s = 3 THEN '' ELSE 'Special thinner ' || s END,
            CASE WHEN s = 3 THEN 0 ELSE 2.35 + s * 0.2 END,
            CASE WHEN s = 3 THEN 0 ELSE 0.5 * s END,
            'H' || line || s, 'Curing agent ' || s, 12.5, 3, 3, 190, 1.05, 0.65);
        INSERT INTO sys_resin VALUES
            (acc, line, sno, 'S', 1, 'R' || line || s || 'A', 'Main resin ' || s, 'AR', 4.3, 0.6, 41, 0, 1.2, 100),
            (acc, line, sno, 'S', 2, 'R' || line || s || 'B', 'Second resin ' || s, 'BS', 3.8, 0.55, 30, 0, 1.1, 80),
            (acc, line, sno, 'S', 3, 'R' || line || s || 'C', 'Third resin ' || s, 'CT', 5.1, 0.7, 20, 0, 0.9, 60),
            (acc, line, sno, 'M', 1, 'R' || line || s || 'K', 'Metallic main resin ' || s, 'KA', 4.6, 0.58, 42, 0, 1.25, 100),
            (acc, line, sno, 'M', 2, 'R' || line || s || 'L', 'Metallic second resin ' || s, 'KB', 4.0, 0.5, 28, 0, 1.0, 75),
            (acc, line, sno, 'M', 3, 'R' || line || s || 'M', 'Metallic third resin ' || s, 'KC', 5.4, 0.66, 18, 0, 0.8, 55);
    END LOOP;
    FOR k IN 1..array_length(cats, 1) LOOP
        INSERT INTO prod
        SELECT acc, cats[k], catcode[k] || '-' || lpad(i::text, 4, '0'),
               initcap(lower(cats[k])) || ' ' || i,
               CASE WHEN k = 1 THEN 0.8 ELSE 0 END,
               CASE WHEN k = 4 THEN 0.65 ELSE 0 END,
               CASE WHEN k = 5 THEN 0.9 ELSE 0 END,
               CASE WHEN k = 3 THEN 1 ELSE 0 END,
               CASE WHEN k = 2 THEN 1 ELSE 0 END,
               0.1 * (k % 3), 0.2 * (k % 2),
               round((3 + k * 1.7 + i * 0.01)::numeric, 4), 5 * (k % 4), 0
        FROM generate_series(80, 1, -1) AS i;
    END LOOP;
    INSERT INTO prod VALUES
        (acc, 'PIGMENT', 'DUP-0001', 'Pigment listed twice', 0.8, 0, 0, 0, 0, 0, 0, 7.5, 0, 0),
        (acc, 'FILLER', 'DUP-0001', 'Pigment listed twice', 0, 0, 0, 1, 0, 0, 0, 7.5, 0, 0);
    FOR k IN 1..array_length(pcats, 1) LOOP
        INSERT INTO paint_category VALUES (acc, pcats[k], pnames[k] || ' pastes');
        INSERT INTO prod1
        SELECT acc, pcats[k], 'P' || pcats[k] || '-' || lpad(i::text, 3, '0'),
               pnames[k] || ' paste ' || i, round((6 + k + i * 0.05)::numeric, 4), 0.35,
               CASE WHEN k = 2 AND i % 5 = 0 THEN 0.4 ELSE 0 END,
               CASE WHEN k = 3 AND i % 2 = 0 THEN 0.35 ELSE 0 END,
               0, 0, 0.45, 10 + k, 0, CASE WHEN i % 3 = 0 THEN NULL ELSE 3.5 END
        FROM generate_series(1, 34) AS i;
    END LOOP;
END $$;

-- FORMONE (password pwone, line 07): a single paint category, so the Paint
-- page offers no category list.
DO $$
DECLARE
    acc text := 'FORMONE';
BEGIN
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE adjust_accounts', acc, 'pwone');
    INSERT INTO sys_main VALUES (acc, 0, '07', 'PU plastic coating (one paint category)');
    INSERT INTO sys_secondary (account, mno, sno, sname, code, name, price, wohvalue)
    VALUES (acc, '07', '07A1', 'Single series', 'W071', 'Special thinner', 2.5, 0.5);
    INSERT INTO sys_resin VALUES
        (acc, '07', '07A1', 'S', 1, 'R071A', 'Main resin', 'AR', 4.3, 0.6, 41, 0, 1.2, 100),
        (acc, '07', '07A1', 'S', 2, 'R071B', 'Second resin', 'BS', 3.8, 0.55, 30, 0, 1.1, 80);
    INSERT INTO prod VALUES
        (acc, 'PIGMENT', 'PG-0701', 'Pigment 1', 0.85, 0, 0, 0, 0, 0.1, 0.2, 5.15, 5, 0);
    INSERT INTO paint_category VALUES (acc, 'BC', 'Base colour pastes');
    INSERT INTO prod1 VALUES
        (acc, 'BC', 'PBC-071', 'Base colour paste 1', 7.75, 0.35, 0, 0, 0, 0, 0.45, 11, 0, 3.5),
        (acc, 'BC', 'PBC-072', 'Base colour paste 2', 8.5, 0.4, 0, 0, 0, 0, 0.45, 11, 0, NULL);
END $$;
