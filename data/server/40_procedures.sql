-- Server procedures of the calculation programs. Every coefficient is invented,
-- with few decimals, chosen so that the demo formulas balance plausibly.
--
-- Lines 04 to 10 and 21: one function per line and finish, called as
-- {call cNNs(?)} with the series code; it returns one row of number columns for
-- a series of the caller's own line (none for an unknown series or a series of
-- another line). The coefficients are rows of the table coefficient, which
-- row-level security shows to an account only for the lines of its own series;
-- the functions hold no values, run with the caller's rights and a fixed
-- search path, and name every table with its schema, so no object of the
-- caller's (a temporary table, say) can stand in for one of ours.
--
-- Lines 01 to 03: one function per line and finish, called as {call c01s(?, ?)}
-- with the line and series code; it brings the caller's row of c2 up to date
-- from the table server_result. c2 is read-only for the accounts and
-- server_result not readable at all, so these run with the owner's rights
-- (and a fixed search path) and write only the row of the calling login
-- (session_user), and only for a series of that login's own line.

-- One row per coefficient: function (line and finish), column, value.
CREATE TABLE coefficient (
    mno   char(2)     NOT NULL,
    fname varchar(8)  NOT NULL,
    ord   integer     NOT NULL,
    col   varchar(10) NOT NULL,
    value numeric     NOT NULL,
    PRIMARY KEY (fname, col)
);
ALTER TABLE coefficient ENABLE ROW LEVEL SECURITY;
CREATE POLICY own_lines ON coefficient USING (EXISTS (
    SELECT 1 FROM public.sys_secondary s
     WHERE upper(s.account) = upper(session_user) AND s.mno = coefficient.mno));
GRANT SELECT ON coefficient TO adjust_accounts;

-- Stores the coefficients of a function and creates it: its result columns
-- are the names, its body reads the values of the caller's series' line.
CREATE OR REPLACE FUNCTION pg_temp.coefficients(fname text, line text, cols text[], vals numeric[])
RETURNS void AS $$
DECLARE
    decl text;
    sel text;
BEGIN
    IF array_length(cols, 1) IS DISTINCT FROM array_length(vals, 1) THEN
        RAISE EXCEPTION '%: % columns but % values', fname, array_length(cols, 1), array_length(vals, 1);
    END IF;
    INSERT INTO public.coefficient (mno, fname, ord, col, value)
    SELECT line, fname, i, c, v FROM unnest(cols, vals) WITH ORDINALITY AS t(c, v, i);
    SELECT string_agg(format('%I numeric', c), ', ' ORDER BY i),
           string_agg(format('max(k.value) FILTER (WHERE k.col = %L)', c), ', ' ORDER BY i)
      INTO decl, sel
      FROM unnest(cols) WITH ORDINALITY AS t(c, i);
    EXECUTE format(
        'CREATE FUNCTION public.%I(p_sno text) RETURNS TABLE (%s) LANGUAGE sql STABLE '
        'SET search_path = pg_catalog, pg_temp AS '
        '$body$ SELECT %s FROM public.coefficient k WHERE k.fname = %L AND EXISTS ('
        'SELECT 1 FROM public.sys_secondary s WHERE s.sno = p_sno AND s.mno = k.mno '
        'AND upper(s.account) = upper(session_user)) HAVING count(*) > 0 $body$',
        fname, decl, sel, fname);
    EXECUTE format('REVOKE ALL ON FUNCTION public.%I(text) FROM PUBLIC', fname);
    EXECUTE format('GRANT EXECUTE ON FUNCTION public.%I(text) TO adjust_accounts', fname);
END $$ LANGUAGE plpgsql;

-- Column names X4 .. X15 of a family prefix, leaving out the numbers given.
CREATE OR REPLACE FUNCTION pg_temp.family(prefix text, without int[]) RETURNS text[] AS $$
    SELECT array_agg(prefix || n ORDER BY n) FROM generate_series(4, 15) n WHERE n <> ALL (without)
$$ LANGUAGE sql;

DO $$
DECLARE
    line text;
    -- Solid standard model (lines 04, 08, 09): w1 n1 d1 a12 a32, then sma4..sma8,
    -- sma10..sma15 and sf4..sf8, sf10..sf15.
    solid_std_cols text[] := ARRAY['w1', 'n1', 'd1', 'a12', 'a32']
        || pg_temp.family('sma', ARRAY[9]) || pg_temp.family('sf', ARRAY[9]);
    solid_std numeric[] := ARRAY[12, 4, 0.8, 0.8, 0.5,
        0.1, 8, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
        0.2, 3, 0.4, 0.1, 0.04, 0.3, 0.3, 0.2, 0.2, 0.1, 0.05];
    -- Solid third-resin model (lines 06, 07, 10): w1 n1 cd1 a12 a42 a32, then
    -- sma4..sma13 and sf4..sf13.
    solid_third_cols text[] := ARRAY['w1', 'n1', 'cd1', 'a12', 'a42', 'a32']
        || pg_temp.family('sma', ARRAY[14, 15]) || pg_temp.family('sf', ARRAY[14, 15]);
    solid_third numeric[] := ARRAY[12, 4, 0.6, 0.8, 0.7, 0.5,
        0.1, 8, 0.5, 0.1, 0.05, 0.1, 0.4, 0.4, 0.3, 0.3,
        0.2, 3, 0.4, 0.1, 0.04, 0.1, 0.3, 0.3, 0.2, 0.2];
    -- Metallic standard model: kw1 kn1 kd1 k12 k32, then X4..X8, X10..X15 for
    -- the families s (aluminium), p (pearl), m (both), ma (matting), f (filler).
    met_std_cols text[] := ARRAY['kw1', 'kn1', 'kd1', 'k12', 'k32']
        || pg_temp.family('s', ARRAY[9]) || pg_temp.family('p', ARRAY[9])
        || pg_temp.family('m', ARRAY[9]) || pg_temp.family('ma', ARRAY[9])
        || pg_temp.family('f', ARRAY[9]);
    met_std numeric[] := ARRAY[11, 3.5, 0.7, 0.85, 0.5,
        0.1, 6, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
        0.1, 5, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
        0.1, 3.5, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
        0.1, 8, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
        0.2, 3, 0.4, 0.1, 0.04, 0.3, 0.3, 0.2, 0.2, 0.1, 0.05];
    -- Metallic third-resin model: kw1 kn1 kcd1 k12 k42 k32, then X4..X13.
    met_third_cols text[] := ARRAY['kw1', 'kn1', 'kcd1', 'k12', 'k42', 'k32']
        || pg_temp.family('s', ARRAY[14, 15]) || pg_temp.family('p', ARRAY[14, 15])
        || pg_temp.family('m', ARRAY[14, 15]) || pg_temp.family('ma', ARRAY[14, 15])
        || pg_temp.family('f', ARRAY[14, 15]);
    met_third numeric[] := ARRAY[11, 3.5, 0.6, 0.85, 0.7, 0.5,
        0.1, 6, 0.5, 0.1, 0.05, 0.1, 0.4, 0.4, 0.3, 0.3,
        0.1, 5, 0.5, 0.1, 0.05, 0.1, 0.4, 0.4, 0.3, 0.3,
        0.1, 3.5, 0.5, 0.1, 0.05, 0.1, 0.4, 0.4, 0.3, 0.3,
        0.1, 8, 0.5, 0.1, 0.05, 0.1, 0.4, 0.4, 0.3, 0.3,
        0.2, 3, 0.4, 0.1, 0.04, 0.1, 0.3, 0.3, 0.2, 0.2];
BEGIN
    FOREACH line IN ARRAY ARRAY['04', '08', '09'] LOOP
        PERFORM pg_temp.coefficients('c' || line || 's', line, solid_std_cols, solid_std);
        PERFORM pg_temp.coefficients('c' || line || 'm', line, met_std_cols, met_std);
    END LOOP;
    FOREACH line IN ARRAY ARRAY['06', '07', '10'] LOOP
        PERFORM pg_temp.coefficients('c' || line || 's', line, solid_third_cols, solid_third);
        PERFORM pg_temp.coefficients('c' || line || 'm', line, met_third_cols, met_third);
    END LOOP;

    -- Line 05: no special-solvent balance, limits X1..X6.
    PERFORM pg_temp.coefficients('c05s', '05',
        ARRAY['bn1', 'ba', 'sbma1', 'sbma2', 'sbma3', 'sbma4', 'sbma5', 'sbma6',
              'sbf1', 'sbf2', 'sbf3', 'sbf4', 'sbf5', 'sbf6'],
        ARRAY[3, 0.9, 8, 0.5, 0.2, 0.4, 0.4, 0.3, 3, 0.4, 0.2, 0.3, 0.3, 0.2]::numeric[]);
    PERFORM pg_temp.coefficients('c05m', '05',
        ARRAY['kbn1', 'kba',
              'bs1', 'bs2', 'bs3', 'bs4', 'bs5', 'bs6', 'bp1', 'bp2', 'bp3', 'bp4', 'bp5', 'bp6',
              'bm1', 'bm2', 'bm3', 'bm4', 'bm5', 'bm6', 'bma1', 'bma2', 'bma3', 'bma4', 'bma5', 'bma6',
              'bf1', 'bf2', 'bf3', 'bf4', 'bf5', 'bf6'],
        ARRAY[3, 0.9,
              6, 0.5, 0.2, 0.4, 0.4, 0.3, 5, 0.5, 0.2, 0.4, 0.4, 0.3,
              3.5, 0.5, 0.2, 0.4, 0.4, 0.3, 8, 0.5, 0.2, 0.4, 0.4, 0.3,
              3, 0.4, 0.2, 0.3, 0.3, 0.2]::numeric[]);

    -- Line 21: the PU balance with the curing agent.
    PERFORM pg_temp.coefficients('c21s', '21',
        ARRAY['w1', 'n1', 'd1', 'a12', 'a32', 'a42', 'a52', 'a62', 'a7']
            || pg_temp.family('sma', ARRAY[9]) || pg_temp.family('sf', ARRAY[9]),
        ARRAY[12, 4, 0.8, 0.8, 0.5, 0.6, 1, 0.9, 0.3,
              0.1, 8, 0.5, 0.1, 0.05, 0.4, 0.4, 0.3, 0.3, 0.1, 0.05,
              0.2, 3, 0.4, 0.1, 0.04, 0.3, 0.3, 0.2, 0.2, 0.1, 0.05]::numeric[]);
    PERFORM pg_temp.coefficients('c21m', '21',
        ARRAY['kw1', 'kn1', 'kd1', 'k12', 'k32', 'k42', 'k52', 'k62', 'k7']
            || pg_temp.family('s', ARRAY[9]) || pg_temp.family('p', ARRAY[9])
            || pg_temp.family('m', ARRAY[9]) || pg_temp.family('ma', ARRAY[9])
            || pg_temp.family('f', ARRAY[9]),
        ARRAY[11, 3.5, 0.7, 0.85, 0.5, 0.6, 1, 0.9, 0.3]::numeric[] || met_std[6:]);
END $$;

-- Results of the server-computed lines 01 to 03, per line and finish; read
-- only by their functions.
CREATE TABLE server_result (
    mno char(2) NOT NULL,
    sm  integer NOT NULL,
    nar numeric(11, 4), nbs numeric(11, 4), nct numeric(11, 4),
    nka numeric(11, 4), nkb numeric(11, 4), nkc numeric(11, 4),
    nw  numeric(11, 4), sr  numeric(11, 4), r   numeric(11, 4),
    rem char(1),
    PRIMARY KEY (mno, sm)
);
ALTER TABLE server_result ENABLE ROW LEVEL SECURITY;
REVOKE ALL ON server_result FROM PUBLIC;

-- Creates the procedure of a server-computed line and finish: it replaces the
-- caller's c2 row for the line, series and finish with the line's results.
CREATE OR REPLACE FUNCTION pg_temp.server_line(fname text, line text, finish int)
RETURNS void AS $$
BEGIN
    EXECUTE format($f$
        CREATE FUNCTION public.%I(p_mno text, p_sno text) RETURNS void
        LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $body$
        BEGIN
            IF p_mno IS DISTINCT FROM %L OR NOT EXISTS (
                    SELECT 1 FROM public.sys_secondary
                     WHERE upper(account) = upper(session_user) AND mno = p_mno AND sno = p_sno) THEN
                RETURN;
            END IF;
            DELETE FROM public.c2 WHERE upper(account) = upper(session_user)
                                    AND mno = p_mno AND sno = p_sno AND sm = %s;
            INSERT INTO public.c2 (account, mno, sno, sm, nar, nbs, nct, nka, nkb, nkc, nw, sr, r, rem)
            SELECT session_user, p_mno, p_sno, v.sm, v.nar, v.nbs, v.nct, v.nka, v.nkb, v.nkc,
                   v.nw, v.sr, v.r, v.rem
              FROM public.server_result v WHERE v.mno = p_mno AND v.sm = %s;
        END $body$
    $f$, fname, line, finish, finish);
    EXECUTE format('REVOKE ALL ON FUNCTION public.%I(text, text) FROM PUBLIC', fname);
    EXECUTE format('GRANT EXECUTE ON FUNCTION public.%I(text, text) TO adjust_accounts', fname);
END $$ LANGUAGE plpgsql;

-- Results: nar, nbs, nct, nka, nkb, nkc, nw, sr, r, rem. The columns a finish
-- does not use are NULL (read as 0), line 02 Solid leaves its mark NULL (read
-- as a blank) and line 03 Solid has a special-solvent deficit.
INSERT INTO server_result VALUES
    ('01', 1, 42.5, 12.75, NULL, NULL, 3.5, NULL, 6.25, 30, NULL, '*'),
    ('01', 2, 38, 11.5, NULL, 40.25, 10.5, NULL, 5.75, 28, 35, ' '),
    ('02', 1, 45, 14, NULL, NULL, NULL, NULL, 7.5, 32, 0, NULL),
    ('02', 2, 20, 8, NULL, 41.5, 12.25, NULL, 6, 25, 33.5, '*'),
    ('03', 1, 40, 12, 5.5, NULL, NULL, NULL, -2.5, 36, 0, '*'),
    ('03', 2, 18, 6, NULL, 37.75, 10, 4.5, 4.25, 20, 30, ' ');
SELECT pg_temp.server_line('c01s', '01', 1);
SELECT pg_temp.server_line('c01m', '01', 2);
SELECT pg_temp.server_line('c02s', '02', 1);
SELECT pg_temp.server_line('c02m', '02', 2);
SELECT pg_temp.server_line('c03s', '03', 1);
SELECT pg_temp.server_line('c03m', '03', 2);
