-- Demo accounts and master data. Every value is invented.
--
-- Accounts (log in upper case; passwords are lower case):
--   LINE01 .. LINE10, LINE21   password "pw" + line code (pw01 ... pw21), English
--   LINE04CN                    password pw04cn, line 04, Simplified Chinese
--   NOMAIN                      password nomain, no sys_main row
CREATE OR REPLACE FUNCTION pg_temp.account(acc text, pw text) RETURNS void AS $$
BEGIN
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE adjust_accounts', acc, pw);
END $$ LANGUAGE plpgsql;

CREATE OR REPLACE FUNCTION pg_temp.fill(acc text, line text, lang int, lname text) RETURNS void AS $$
DECLARE
    s int;
    k int;
    sno text;
    ep boolean := line IN ('03', '06', '08', '09', '10');
    -- Series of every line: code suffix, name, has special solvent.
    snames text[] := ARRAY['Gloss topcoat', 'Matt topcoat', 'Primer surfacer'];
    cats text[] := ARRAY['PIGMENT', 'MATTING AGENT', 'FILLER', 'ALUMINUM PASTE', 'PEARL',
                         'ADDITIVE', 'SOLVENT', 'DEFOAMER'];
    catcode text[] := ARRAY['PG', 'MA', 'FL', 'AL', 'PR', 'AD', 'SV', 'DF'];
    pcats text[] := ARRAY['BC', 'A', 'AP', 'E', 'B', 'C'];
    pnames text[] := ARRAY['Base colour', 'Acrylic', 'Acrylic pearl', 'Epoxy', 'Black', 'Clear'];
    n int := line::int;
BEGIN
    INSERT INTO sys_main VALUES (acc, lang, line, lname);
    FOR s IN 1..3 LOOP
        sno := line || chr(64 + s) || s;
        INSERT INTO sys_secondary VALUES (
            acc, line, sno, lname || ' ' || snames[s],
            CASE WHEN s = 3 THEN '' ELSE 'W' || line || s END,
            CASE WHEN s = 3 THEN '' ELSE 'Special thinner ' || s END,
            CASE WHEN s = 3 THEN 0 ELSE 2.35 + s * 0.2 END,
            CASE WHEN s = 3 THEN 0 ELSE 0.5 * s END,
            'H' || line || s, 'Curing agent ' || line || '-' || s,
            12.5 + s, 2 + s, 2.5 + s * 0.5, 180 + 10 * s, 1 + 0.05 * s, 0.6 + 0.05 * s);
        -- Solid resins: main, second, third; Metallic the same roles K*.
        INSERT INTO sys_resin VALUES
            (acc, line, sno, 'S', 1, 'R' || line || s || 'A', 'Main resin ' || s, 'AR', 4.2 + s * 0.1, 0.6, 40 + s, CASE WHEN ep THEN 450 ELSE 0 END, 1.2, 100),
            (acc, line, sno, 'S', 2, 'R' || line || s || 'B', 'Second resin ' || s, 'BS', 3.8, 0.55, 30, CASE WHEN ep THEN 500 ELSE 0 END, 1.1, 80),
            (acc, line, sno, 'S', 3, 'R' || line || s || 'C', 'Third resin ' || s, 'CT', 5.1, 0.7, 20, CASE WHEN ep THEN 190 ELSE 0 END, 0.9, 60),
            (acc, line, sno, 'M', 1, 'R' || line || s || 'K', 'Metallic main resin ' || s, 'KA', 4.6, 0.58, 42, CASE WHEN ep THEN 460 ELSE 0 END, 1.25, 100),
            (acc, line, sno, 'M', 2, 'R' || line || s || 'L', 'Metallic second resin ' || s, 'KB', 4.0, 0.5, 28, CASE WHEN ep THEN 520 ELSE 0 END, 1.0, 75),
            (acc, line, sno, 'M', 3, 'R' || line || s || 'M', 'Metallic third resin ' || s, 'KC', 5.4, 0.66, 18, CASE WHEN ep THEN 185 ELSE 0 END, 0.8, 55);
    END LOOP;
    FOR k IN 1..array_length(cats, 1) LOOP
        FOR s IN 1..3 LOOP
            INSERT INTO prod VALUES (
                acc, cats[k], catcode[k] || '-' || line || lpad(s::text, 2, '0'),
                initcap(lower(cats[k])) || ' ' || s,
                CASE WHEN k = 1 THEN 0.8 + s * 0.05 ELSE 0 END,
                CASE WHEN k = 4 THEN 0.65 + s * 0.02 ELSE 0 END,
                CASE WHEN k = 5 THEN 0.9 + s * 0.01 ELSE 0 END,
                CASE WHEN k = 3 THEN 1 ELSE 0 END,
                CASE WHEN k = 2 THEN 1 ELSE 0 END,
                0.1 * (k % 3), 0.2 * (k % 2),
                round((3 + k * 1.7 + s * 0.45)::numeric, 4),
                CASE WHEN ep THEN 0 ELSE 5 * (k % 4) END,
                CASE WHEN ep AND k % 3 = 0 THEN 0 WHEN ep THEN 150 + 10 * k ELSE 0 END);
        END LOOP;
    END LOOP;
    FOR k IN 1..array_length(pcats, 1) LOOP
        INSERT INTO paint_category VALUES (acc, pcats[k], pnames[k] || ' pastes');
        FOR s IN 1..3 LOOP
            INSERT INTO prod1 VALUES (
                acc, pcats[k], 'P' || pcats[k] || '-' || line || s,
                pnames[k] || ' paste ' || s,
                round((6 + k + s * 0.75)::numeric, 4),
                0.3 + 0.05 * s,
                CASE WHEN k = 2 AND s = 3 THEN 0.4 ELSE 0 END,
                CASE WHEN k = 3 AND s >= 2 THEN 0.35 ELSE 0 END,
                CASE WHEN k = 6 THEN 0.1 ELSE 0 END,
                CASE WHEN k = 4 THEN 0.15 ELSE 0 END,
                0.45, 10 + k, CASE WHEN ep THEN 200 + k ELSE 0 END,
                CASE WHEN s = 2 THEN NULL ELSE 3 + 0.5 * s END);
        END LOOP;
    END LOOP;
END $$ LANGUAGE plpgsql;

DO $$
DECLARE
    line text;
    lname text;
    names text[] := ARRAY['NC lacquer', 'Alkyd enamel', 'Epoxy ester', 'PU wood coating',
                          'Acrylic lacquer', 'Epoxy floor coating', 'PU plastic coating',
                          'Epoxy primer', 'Epoxy anticorrosive', 'Epoxy tank lining'];
BEGIN
    FOREACH line IN ARRAY ARRAY['01', '02', '03', '04', '05', '06', '07', '08', '09', '10', '21'] LOOP
        lname := CASE WHEN line = '21' THEN '2K PU topcoat' ELSE names[line::int] END;
        PERFORM pg_temp.account('LINE' || line, 'pw' || line);
        PERFORM pg_temp.fill('LINE' || line, line, 0, lname);
    END LOOP;
    PERFORM pg_temp.account('LINE04CN', 'pw04cn');
    PERFORM pg_temp.fill('LINE04CN', '04', 1, '聚氨酯木器漆');
    PERFORM pg_temp.account('NOMAIN', 'nomain');
END $$;
-- The Chinese account's series carry Chinese names.
UPDATE sys_secondary SET sname = '聚氨酯木器漆 ' || right(sno, 2) WHERE account = 'LINE04CN';
