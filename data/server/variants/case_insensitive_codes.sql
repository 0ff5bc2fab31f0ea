-- A variant of the stand-in whose material, paint, resin and solvent codes
-- compare without regard to letter case, as SQL Server's usual collations
-- do: "cs-1" = "CS-1" in every comparison the server makes on its own. The
-- program's statements must still tell them apart. Loaded right after
-- 10_tables.sql, before any row, index or trigger, by
-- `standin.sh start DIR case-insensitive`.
ALTER TABLE prod ALTER COLUMN code TYPE varchar(16) COLLATE case_insensitive;
ALTER TABLE prod1 ALTER COLUMN code TYPE varchar(16) COLLATE case_insensitive;
ALTER TABLE sys_resin ALTER COLUMN code TYPE varchar(16) COLLATE case_insensitive;
ALTER TABLE sys_secondary ALTER COLUMN code TYPE varchar(16) COLLATE case_insensitive;
