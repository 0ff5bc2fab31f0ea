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

-- The code columns are looked up by code: indexes in the "C" collation, so
-- that the program's exact, letter-case-sensitive lookups use them whatever
-- collation a column has.
CREATE INDEX prod_code ON prod (code COLLATE "C");
CREATE INDEX prod1_code ON prod1 (code COLLATE "C");
CREATE INDEX sys_resin_code ON sys_resin (code COLLATE "C");
CREATE INDEX sys_secondary_code ON sys_secondary (code COLLATE "C");

-- Material and paint codes: one code names one item of an account, among its
-- raw materials and its paints together. The program checks this itself (in
-- the action's transaction it takes a lock on the account and code, then
-- counts); this trigger is a second guard on the stand-in, for every client.
-- A new code, or a changed one, is refused when another material or paint of
-- the account holds it (compared without trailing blanks and nothing else,
-- letter case significant, whatever the code columns' collation). Codes are
-- stored without trailing blanks.
--
-- The guard keeps a private register of (account, code) with a unique key
-- and the number of rows holding the code. A second holder's entry waits for
-- the first one's transaction and then fails: a unique check reads no old
-- snapshot (a query would, at REPEATABLE READ or SERIALIZABLE), takes no lock
-- that another account could take too, and holds nothing in the shared lock
-- table per row, so a bulk insert of any size works.
--
-- Rows stored before the guard are counted as they are: the demo keeps one
-- material code in two categories on purpose (EDITA's DUP-1, FORMBIG's
-- DUP-0001), and those rows can still be changed and deleted as long as
-- their code stays; a further holder of that code is refused.
CREATE TABLE code_register (
    account text NOT NULL,
    code    text COLLATE "C" NOT NULL,
    holders integer NOT NULL,
    PRIMARY KEY (account, code)
);
REVOKE ALL ON code_register FROM PUBLIC;

INSERT INTO code_register (account, code, holders)
SELECT upper(account), rtrim(code) COLLATE "C", count(*)
  FROM (SELECT account, code FROM prod UNION ALL SELECT account, code FROM prod1) AS held
 GROUP BY 1, 2;

-- Runs as its owner, who alone may write the register; it reads no table of
-- the accounts.
CREATE FUNCTION public.maintained_code() RETURNS trigger
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    new_account text;
    new_code text COLLATE "C";
    old_account text;
    old_code text COLLATE "C";
BEGIN
    IF TG_OP <> 'DELETE' THEN
        NEW.code := rtrim(NEW.code);
        new_account := upper(NEW.account);
        new_code := NEW.code;
    END IF;
    IF TG_OP <> 'INSERT' THEN
        old_account := upper(OLD.account);
        old_code := rtrim(OLD.code);
    END IF;
    IF TG_OP = 'UPDATE' AND new_account = old_account AND new_code = old_code THEN
        RETURN NEW;
    END IF;
    IF TG_OP <> 'INSERT' THEN
        -- The last holder takes the code out; an earlier one counts down.
        DELETE FROM public.code_register
         WHERE account = old_account AND code = old_code AND holders <= 1;
        IF NOT FOUND THEN
            UPDATE public.code_register SET holders = holders - 1
             WHERE account = old_account AND code = old_code;
        END IF;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    -- Waits for a transaction that is entering the same code, and enters
    -- nothing when a committed row holds it.
    INSERT INTO public.code_register (account, code, holders)
    VALUES (new_account, new_code, 1)
    ON CONFLICT DO NOTHING;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'duplicate code %', new_code USING ERRCODE = 'unique_violation';
    END IF;
    RETURN NEW;
END $$ LANGUAGE plpgsql;
REVOKE ALL ON FUNCTION public.maintained_code() FROM PUBLIC;

CREATE TRIGGER maintained_code BEFORE INSERT OR UPDATE OF code, account OR DELETE ON prod
    FOR EACH ROW EXECUTE FUNCTION public.maintained_code();
CREATE TRIGGER maintained_code BEFORE INSERT OR UPDATE OF code, account OR DELETE ON prod1
    FOR EACH ROW EXECUTE FUNCTION public.maintained_code();
