-- Server procedures of the calculation programs. Every coefficient is invented,
-- with few decimals, chosen so that the demo formulas balance plausibly.
--
-- Lines 04 to 10 and 21: one function per line and finish, called as
-- {call cNNs(?)} with the series code; it returns one row of number columns for
-- each series of the caller's line (none for an unknown series). They run with
-- the caller's rights, so row-level security keeps other accounts' series out.
--
-- Lines 01 to 03: one function per line and finish, called as {call c01s(?, ?)}
-- with the line and series code; it brings the caller's row of c2 up to date.
-- c2 is read-only for the accounts, so these run with the owner's rights and
-- write only the row of the calling login (session_user), and only for a
-- series of that login's own line.

-- Creates a coefficient function returning the named columns with the values.
CREATE OR REPLACE FUNCTION pg_temp.coefficients(fname text, line text, cols text[], vals numeric[])
RETURNS void AS $$
DECLARE
    decl text;
    sel text;
BEGIN
    IF array_length(cols, 1) IS DISTINCT FROM array_length(vals, 1) THEN
        RAISE EXCEPTION '%: % columns but % values', fname, array_length(cols, 1), array_length(vals, 1);
    END IF;
    SELECT string_agg(format('%I numeric', c), ', ' ORDER BY i),
           string_agg(format('%s::numeric', v), ', ' ORDER BY i)
      INTO decl, sel
      FROM unnest(cols, vals) WITH ORDINALITY AS t(c, v, i);
    EXECUTE format(
        'CREATE FUNCTION %I(p_sno text) RETURNS TABLE (%s) LANGUAGE sql STABLE AS '
        '$body$ SELECT %s FROM sys_secondary s WHERE s.sno = p_sno AND s.mno = %L LIMIT 1 $body$',
        fname, decl, sel, line);
    EXECUTE format('REVOKE ALL ON FUNCTION %I(text) FROM PUBLIC', fname);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %I(text) TO adjust_accounts', fname);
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

-- Creates the procedure of a server-computed line and finish: it replaces the
-- caller's c2 row for the line, series and finish with the given results.
CREATE OR REPLACE FUNCTION pg_temp.server_line(fname text, line text, finish int, results text)
RETURNS void AS $$
BEGIN
    EXECUTE format($f$
        CREATE FUNCTION %I(p_mno text, p_sno text) RETURNS void
        LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $body$
        BEGIN
            IF p_mno IS DISTINCT FROM %L OR NOT EXISTS (
                    SELECT 1 FROM sys_secondary
                     WHERE upper(account) = upper(session_user) AND mno = p_mno AND sno = p_sno) THEN
                RETURN;
            END IF;
            DELETE FROM c2 WHERE upper(account) = upper(session_user)
                             AND mno = p_mno AND sno = p_sno AND sm = %s;
            INSERT INTO c2 (account, mno, sno, sm, nar, nbs, nct, nka, nkb, nkc, nw, sr, r, rem)
            VALUES (session_user, p_mno, p_sno, %s, %s);
        END $body$
    $f$, fname, line, finish, finish, results);
    EXECUTE format('REVOKE ALL ON FUNCTION %I(text, text) FROM PUBLIC', fname);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %I(text, text) TO adjust_accounts', fname);
END $$ LANGUAGE plpgsql;

-- Results: nar, nbs, nct, nka, nkb, nkc, nw, sr, r, rem. The columns a finish
-- does not use are NULL (read as 0), line 02 Solid leaves its mark NULL (read
-- as a blank) and line 03 Solid has a special-solvent deficit.
SELECT pg_temp.server_line('c01s', '01', 1, '42.5, 12.75, NULL, NULL, 3.5, NULL, 6.25, 30, NULL, ''*''');
SELECT pg_temp.server_line('c01m', '01', 2, '38, 11.5, NULL, 40.25, 10.5, NULL, 5.75, 28, 35, '' ''');
SELECT pg_temp.server_line('c02s', '02', 1, '45, 14, NULL, NULL, NULL, NULL, 7.5, 32, 0, NULL');
SELECT pg_temp.server_line('c02m', '02', 2, '20, 8, NULL, 41.5, 12.25, NULL, 6, 25, 33.5, ''*''');
SELECT pg_temp.server_line('c03s', '03', 1, '40, 12, 5.5, NULL, NULL, NULL, -2.5, 36, 0, ''*''');
SELECT pg_temp.server_line('c03m', '03', 2, '18, 6, NULL, 37.75, 10, 4.5, 4.25, 20, 30, '' ''');
