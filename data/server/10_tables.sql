-- Server tables the program reads. Every row belongs to one login account;
-- row-level security lets each account read only its own rows, in the program
-- and outside it.

CREATE SCHEMA IF NOT EXISTS dbo;

-- The accounts' common group: read access to the tables, nothing else.
DO $$ BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'adjust_accounts') THEN
        CREATE ROLE adjust_accounts NOLOGIN;
    END IF;
END $$;

CREATE TABLE sys_main (
    account varchar(30) NOT NULL,
    l       integer     NOT NULL DEFAULT 0,
    mno     char(2)     NOT NULL,
    mname   varchar(40) NOT NULL DEFAULT ''
);

CREATE TABLE sys_secondary (
    account  varchar(30) NOT NULL,
    mno      char(2)     NOT NULL,
    sno      varchar(20) NOT NULL,
    sname    varchar(40) NOT NULL DEFAULT '',
    code     varchar(16) NOT NULL DEFAULT '',
    name     varchar(40) NOT NULL DEFAULT '',
    price    numeric(10, 4) NOT NULL DEFAULT 0,
    wohvalue numeric(11, 4) NOT NULL DEFAULT 0,
    h_code   varchar(16) NOT NULL DEFAULT '',
    h_name   varchar(40) NOT NULL DEFAULT '',
    h_hdnco  numeric(11, 4) NOT NULL DEFAULT 0,
    h_puhd   numeric(11, 4) NOT NULL DEFAULT 0,
    ephd     numeric(11, 4) NOT NULL DEFAULT 0,
    hdew     numeric(11, 4) NOT NULL DEFAULT 0,
    er       numeric(11, 4) NOT NULL DEFAULT 0,
    hdresc   numeric(11, 4) NOT NULL DEFAULT 0
);

CREATE TABLE sys_resin (
    account varchar(30) NOT NULL,
    mno     char(2)     NOT NULL,
    sno     varchar(20) NOT NULL,
    sm      char(1)     NOT NULL,
    idx     integer     NOT NULL,
    code    varchar(16) NOT NULL,
    name    varchar(40) NOT NULL DEFAULT '',
    cc1     varchar(15) NOT NULL,
    price   numeric(10, 4) NOT NULL DEFAULT 0,
    resc    numeric(8, 4)  NOT NULL DEFAULT 0,
    ohvalue numeric(11, 4) NOT NULL DEFAULT 0,
    eew     numeric(11, 4) NOT NULL DEFAULT 0,
    hd      numeric(11, 4) NOT NULL DEFAULT 0,
    total   numeric(15, 4) NOT NULL DEFAULT 0
);

-- SQL Server usually compares texts without regard to case. prod.category
-- compares that way here too, so the tests show that no server comparison
-- decides which materials a category holds; its texts may be longer than the
-- 15 characters a working formula keeps.
CREATE COLLATION IF NOT EXISTS case_insensitive
    (provider = icu, locale = 'und-u-ks-level2', deterministic = false);

CREATE TABLE prod (
    account  varchar(30) NOT NULL,
    category varchar(40) COLLATE case_insensitive NOT NULL,
    code     varchar(16) NOT NULL,
    name     varchar(40) NOT NULL DEFAULT '',
    c        numeric(8, 4)  NOT NULL DEFAULT 0,
    alsp     numeric(8, 4)  NOT NULL DEFAULT 0,
    prsp     numeric(11, 4) NOT NULL DEFAULT 0,
    "F"      numeric(8, 4)  NOT NULL DEFAULT 0,
    ma       numeric(8, 4)  NOT NULL DEFAULT 0,
    re       numeric(8, 4)  NOT NULL DEFAULT 0,
    resc     numeric(8, 4)  NOT NULL DEFAULT 0,
    price    numeric(10, 4) NOT NULL DEFAULT 0,
    ohvalue  numeric(11, 4) NOT NULL DEFAULT 0,
    eew      numeric(11, 4) NOT NULL DEFAULT 0
);

CREATE TABLE prod1 (
    account    varchar(30) NOT NULL,
    category   char(2)     NOT NULL,
    code       varchar(16) NOT NULL,
    name       varchar(40) NOT NULL DEFAULT '',
    price      numeric(10, 4) NOT NULL DEFAULT 0,
    csp        numeric(11, 4) NOT NULL DEFAULT 0,
    sisp       numeric(11, 4) NOT NULL DEFAULT 0,
    prsp       numeric(11, 4) NOT NULL DEFAULT 0,
    masp       numeric(11, 4) NOT NULL DEFAULT 0,
    fsp        numeric(11, 4) NOT NULL DEFAULT 0,
    pa_resc    numeric(11, 4) NOT NULL DEFAULT 0,
    pa_ohvalue numeric(11, 4) NOT NULL DEFAULT 0,
    pa_eew     numeric(11, 4) NOT NULL DEFAULT 0,
    pahd       numeric(11, 4)
);

CREATE TABLE paint_category (
    account  varchar(30) NOT NULL,
    category char(2)     NOT NULL,
    name     varchar(40) NOT NULL DEFAULT ''
);

-- Results of the server-computed lines 01 to 03, one row per account, line,
-- series and finish; written by the line procedures.
CREATE TABLE c2 (
    account varchar(30) NOT NULL,
    mno     char(2)     NOT NULL,
    sno     varchar(20) NOT NULL,
    sm      integer     NOT NULL,
    nar numeric(11, 4), nbs numeric(11, 4), nct numeric(11, 4),
    nka numeric(11, 4), nkb numeric(11, 4), nkc numeric(11, 4),
    nw  numeric(11, 4), sr  numeric(11, 4), r   numeric(11, 4),
    rem char(1)
);

DO $$
DECLARE t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['sys_main', 'sys_secondary', 'sys_resin', 'prod', 'prod1',
                             'paint_category', 'c2'] LOOP
        EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('CREATE POLICY own_rows ON %I USING (upper(account) = upper(session_user))', t);
        EXECUTE format('GRANT SELECT ON %I TO adjust_accounts', t);
    END LOOP;
END $$;
GRANT USAGE ON SCHEMA dbo TO adjust_accounts;
