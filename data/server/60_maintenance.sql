-- What the catalogue's maintenance dialogs and price forms may write, and
-- nothing more. An account may
--   * insert, change and delete its own raw materials (prod) and paints (prod1),
--     every column but `account`;
--   * change only the price of its own resins (sys_resin) and series
--     (sys_secondary, the special solvent's price).
-- Every other table stays read-only (10_tables.sql grants SELECT only).
--
-- The row-level policies of 10_tables.sql choose the rows an account sees;
-- the restrictive policies below add that a written row, old and new, is the
-- account's own, whatever other policies may allow.

GRANT INSERT, DELETE ON prod, prod1 TO adjust_accounts;
GRANT UPDATE (category, code, name, c, alsp, prsp, "F", ma, re, resc, price, ohvalue, eew)
    ON prod TO adjust_accounts;
GRANT UPDATE (category, code, name, price, csp, sisp, prsp, masp, fsp, pa_resc, pa_ohvalue,
              pa_eew, pahd)
    ON prod1 TO adjust_accounts;
GRANT UPDATE (price) ON sys_resin, sys_secondary TO adjust_accounts;

DO $$
DECLARE t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['prod', 'prod1', 'sys_resin', 'sys_secondary'] LOOP
        EXECUTE format('CREATE POLICY own_rows_update ON %I AS RESTRICTIVE FOR UPDATE '
                       'USING (upper(account) = upper(session_user)) '
                       'WITH CHECK (upper(account) = upper(session_user))', t);
    END LOOP;
    FOREACH t IN ARRAY ARRAY['prod', 'prod1'] LOOP
        EXECUTE format('CREATE POLICY own_rows_insert ON %I AS RESTRICTIVE FOR INSERT '
                       'WITH CHECK (upper(account) = upper(session_user))', t);
        EXECUTE format('CREATE POLICY own_rows_delete ON %I AS RESTRICTIVE FOR DELETE '
                       'USING (upper(account) = upper(session_user))', t);
    END LOOP;
END $$;

-- Material and paint codes: one code names one item of an account, among its
-- raw materials and its paints together. A new code, or a changed one, is
-- refused when any other row of the account in either table already holds it
-- (compared without trailing blanks, letter case significant); an empty code
-- is refused. Codes are stored without trailing blanks.
--
-- Rows stored before this check are left as they are: the demo keeps one
-- material code in two categories on purpose, and those rows can still be
-- changed as long as their code stays. That is why this is a trigger and not
-- a unique index. Writers of one account and code are serialised by a
-- transaction lock, so two sessions adding the same code at once cannot both
-- pass: the second waits for the first and then sees its row.
CREATE FUNCTION public.maintained_code() RETURNS trigger
SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    wanted text := rtrim(NEW.code);
BEGIN
    NEW.code := wanted;
    IF TG_OP = 'UPDATE' AND wanted = rtrim(OLD.code) THEN
        RETURN NEW;
    END IF;
    IF wanted = '' THEN
        RAISE EXCEPTION 'empty code' USING ERRCODE = 'check_violation';
    END IF;
    PERFORM pg_advisory_xact_lock(hashtextextended(upper(NEW.account) || chr(1) || wanted, 0));
    -- Run as the writing account: row-level security shows it only its own
    -- rows, so another account's codes never count.
    IF EXISTS (SELECT 1 FROM public.prod WHERE upper(account) = upper(NEW.account)
                                           AND rtrim(code) = wanted)
       OR EXISTS (SELECT 1 FROM public.prod1 WHERE upper(account) = upper(NEW.account)
                                               AND rtrim(code) = wanted) THEN
        RAISE EXCEPTION 'duplicate code %', wanted USING ERRCODE = 'unique_violation';
    END IF;
    RETURN NEW;
END $$ LANGUAGE plpgsql;
REVOKE ALL ON FUNCTION public.maintained_code() FROM PUBLIC;

CREATE TRIGGER maintained_code BEFORE INSERT OR UPDATE OF code ON prod
    FOR EACH ROW EXECUTE FUNCTION public.maintained_code();
CREATE TRIGGER maintained_code BEFORE INSERT OR UPDATE OF code ON prod1
    FOR EACH ROW EXECUTE FUNCTION public.maintained_code();
