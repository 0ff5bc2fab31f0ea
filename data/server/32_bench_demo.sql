-- Accounts of growing size for measuring how the screens scale:
--   BENCH14, BENCH104, BENCH1004, BENCH10004   password bench, line 04, English
-- One series 04A1 with three resins per finish and a special solvent, then
-- 10, 100, 1,000 or 10,000 further ingredients: four fifths raw materials
-- spread over the 10 material categories of the large demo account, one fifth
-- pastes spread over 6 paint categories (a few with aluminium or pearl, which
-- Solid leaves out).
DO $$
DECLARE
    line text := '04';
    sno text := '04A1';
    acc text;
    n int;
    raws int;
    pastes int;
    cats text[] := ARRAY['PIGMENT', 'MATTING AGENT', 'FILLER', 'ALUMINUM PASTE', 'PEARL',
                         'ADDITIVE', 'SOLVENT', 'DEFOAMER', 'WAX', 'DISPERSANT'];
    catcode text[] := ARRAY['PG', 'MA', 'FL', 'AL', 'PR', 'AD', 'SV', 'DF', 'WX', 'DP'];
    pcats text[] := ARRAY['BC', 'A', 'AP', 'E', 'B', 'C'];
BEGIN
    FOREACH n IN ARRAY ARRAY[10, 100, 1000, 10000] LOOP
        acc := 'BENCH' || (n + 4);
        raws := n * 4 / 5;
        pastes := n - raws;
        EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE adjust_accounts', acc, 'bench');
        INSERT INTO sys_main VALUES (acc, 0, line, 'PU wood coating (' || n + 4 || ' ingredients)');
        INSERT INTO sys_secondary VALUES (
            acc, line, sno, 'Measuring series', 'W041', 'Special thinner', 2.55, 0.5,
            'H041', 'Curing agent', 12.5, 3, 3, 190, 1.05, 0.65);
        INSERT INTO sys_resin VALUES
            (acc, line, sno, 'S', 1, 'R041A', 'Main resin', 'AR', 4.3, 0.6, 41, 0, 1.2, 100),
            (acc, line, sno, 'S', 2, 'R041B', 'Second resin', 'BS', 3.8, 0.55, 30, 0, 1.1, 80),
            (acc, line, sno, 'S', 3, 'R041C', 'Third resin', 'CT', 5.1, 0.7, 20, 0, 0.9, 60),
            (acc, line, sno, 'M', 1, 'R041K', 'Metallic main resin', 'KA', 4.6, 0.58, 42, 0, 1.25, 100),
            (acc, line, sno, 'M', 2, 'R041L', 'Metallic second resin', 'KB', 4.0, 0.5, 28, 0, 1.0, 75),
            (acc, line, sno, 'M', 3, 'R041M', 'Metallic third resin', 'KC', 5.4, 0.66, 18, 0, 0.8, 55);
        INSERT INTO prod
        SELECT acc, cats[k], catcode[k] || '-' || lpad(i::text, 5, '0'), 'Material ' || i,
               CASE WHEN k = 1 THEN 0.8 ELSE 0 END,
               CASE WHEN k = 4 THEN 0.65 ELSE 0 END,
               CASE WHEN k = 5 THEN 0.9 ELSE 0 END,
               CASE WHEN k = 3 THEN 1 ELSE 0 END,
               CASE WHEN k = 2 THEN 1 ELSE 0 END,
               0.1 * (k % 3), 0.2 * (k % 2),
               round((3 + k * 1.7 + (i % 100) * 0.01)::numeric, 4), 5 * (k % 4), 0
        FROM generate_series(1, raws) AS i, LATERAL (SELECT 1 + i % 10 AS k) AS c;
        INSERT INTO paint_category
        SELECT acc, pcats[k], 'Pastes ' || pcats[k] FROM generate_series(1, 6) AS k;
        INSERT INTO prod1
        SELECT acc, pcats[k], 'P' || pcats[k] || '-' || lpad(i::text, 5, '0'), 'Paste ' || i,
               round((6 + k + (i % 100) * 0.05)::numeric, 4), 0.35,
               CASE WHEN k = 2 AND i % 5 = 0 THEN 0.4 ELSE 0 END,
               CASE WHEN k = 3 AND i % 2 = 0 THEN 0.35 ELSE 0 END,
               0, 0, 0.45, 10 + k, 0, 3.5
        FROM generate_series(1, pastes) AS i, LATERAL (SELECT 1 + i % 6 AS k) AS c;
    END LOOP;
END $$;
