-- Coefficients of the concentration screens of lines 04 to 08 and 10.
--
-- dbo.density_refn(line, series, code) returns one coefficient. The values are
-- derived from the series' own resins and curing agent, so that a screen's
-- formula for the main-resin amount inverts its binder: the original
-- concentration gives back the adjusted main-resin amount and the maximum
-- limit gives back the limit amount.
--
-- With a = main-resin RESC, b = second-resin RESC, t = third-resin RESC and
-- the curing agent's share q per unit of quantity:
--   lines 04/08: q = hdresc / H (H = h_puhd on 04, ephd on 08)
--                K1 = 1 / (a + q), K2 = (b + q) K1, K3 = q K1
--   line 05:     K1 = 1 / a, K2 = b / a
--   lines 06/07/10: q = hdresc / hd of the main resin,
--                qp = hdresc / P for the pastes (P = h_puhd on 07, ephd on 06/10)
--                K1 = 1 / (a + q), K2 = (b + q) K1, K3 = (t + q) K1,
--                K4 = q K1, K5 = qp K1
-- A code of another line, an unknown series or a zero divisor gives NULL.
--
-- Arguments arrive untyped from the ODBC driver: they are text and cast here.
-- The function reads account tables as their owner, so it limits every read
-- to the rows of the login itself.
CREATE OR REPLACE FUNCTION dbo.density_refn(p_mno text, p_sno text, p_code text)
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_mno  text := btrim(p_mno);
    v_sno  text := rtrim(p_sno);
    v_code text := upper(btrim(p_code));
    v_sm   char(1);
    v_k    int;
    ser    record;
    a      numeric;
    a_hd   numeric;
    b      numeric;
    t      numeric;
    q      numeric;
    qp     numeric;
    k1     numeric;
BEGIN
    SELECT s.hdresc, s.h_puhd, s.ephd INTO ser
      FROM public.sys_secondary s
     WHERE upper(s.account) = upper(session_user) AND s.mno = v_mno AND rtrim(s.sno) = v_sno
     LIMIT 1;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;

    -- Which finish and which coefficient the code names, for the line.
    IF v_mno = '04' AND v_code IN ('AHP', 'BHP', 'HP') THEN
        v_sm := 'S';
        v_k := 0;
    ELSIF v_mno = '04' AND v_code ~ '^SPH[1-3]$' THEN
        v_sm := 'S';
    ELSIF v_mno = '04' AND v_code ~ '^PH[1-3]$' THEN
        v_sm := 'M';
    ELSIF v_mno = '08' AND v_code ~ '^SEP[1-3]$' THEN
        v_sm := 'S';
    ELSIF v_mno = '08' AND v_code ~ '^EH[1-3]$' THEN
        v_sm := 'M';
    ELSIF v_mno = '05' AND v_code IN ('A1', 'BA') THEN
        v_sm := 'S';
        v_k := CASE v_code WHEN 'A1' THEN 1 ELSE 2 END;
    ELSIF v_mno = '05' AND v_code IN ('KA1', 'KBA') THEN
        v_sm := 'M';
        v_k := CASE v_code WHEN 'KA1' THEN 1 ELSE 2 END;
    ELSIF v_mno = '07' AND v_code ~ '^SPPU[1-5]$' THEN
        v_sm := 'S';
    ELSIF v_mno = '07' AND v_code ~ '^PPU[1-5]$' THEN
        v_sm := 'M';
    ELSIF v_mno IN ('06', '10') AND v_code ~ '^SPEP[1-5]$' THEN
        v_sm := 'S';
    ELSIF v_mno IN ('06', '10') AND v_code ~ '^PEP[1-5]$' THEN
        v_sm := 'M';
    ELSE
        RETURN NULL;
    END IF;
    IF v_k IS NULL THEN
        v_k := right(v_code, 1)::int;
    END IF;

    -- The first resin of each role, in load order.
    SELECT r.resc, r.hd INTO a, a_hd FROM public.sys_resin r
     WHERE upper(r.account) = upper(session_user) AND r.mno = v_mno AND rtrim(r.sno) = v_sno
       AND r.sm = v_sm AND r.cc1 LIKE (CASE v_sm WHEN 'S' THEN 'AR' ELSE 'KA' END) || '%'
     ORDER BY r.idx LIMIT 1;
    SELECT r.resc INTO b FROM public.sys_resin r
     WHERE upper(r.account) = upper(session_user) AND r.mno = v_mno AND rtrim(r.sno) = v_sno
       AND r.sm = v_sm AND r.cc1 LIKE (CASE v_sm WHEN 'S' THEN 'BS' ELSE 'KB' END) || '%'
     ORDER BY r.idx LIMIT 1;
    SELECT r.resc INTO t FROM public.sys_resin r
     WHERE upper(r.account) = upper(session_user) AND r.mno = v_mno AND rtrim(r.sno) = v_sno
       AND r.sm = v_sm AND r.cc1 LIKE (CASE v_sm WHEN 'S' THEN 'CT' ELSE 'KC' END) || '%'
     ORDER BY r.idx LIMIT 1;
    a := coalesce(a, 0);
    b := coalesce(b, 0);
    t := coalesce(t, 0);

    IF v_mno = '04' AND v_k = 0 THEN
        -- Fetched by the line-04 screen and used by no formula.
        RETURN CASE v_code WHEN 'AHP' THEN a WHEN 'BHP' THEN b ELSE ser.h_puhd END;
    END IF;

    IF v_mno IN ('04', '08') THEN
        q := ser.hdresc / nullif(CASE v_mno WHEN '04' THEN ser.h_puhd ELSE ser.ephd END, 0);
        k1 := 1 / nullif(a + q, 0);
        RETURN round(CASE v_k WHEN 1 THEN k1 WHEN 2 THEN (b + q) * k1 ELSE q * k1 END, 12);
    ELSIF v_mno = '05' THEN
        k1 := 1 / nullif(a, 0);
        RETURN round(CASE v_k WHEN 1 THEN k1 ELSE b * k1 END, 12);
    ELSE
        q := ser.hdresc / nullif(a_hd, 0);
        qp := ser.hdresc / nullif(CASE v_mno WHEN '07' THEN ser.h_puhd ELSE ser.ephd END, 0);
        k1 := 1 / nullif(a + q, 0);
        RETURN round(CASE v_k
                         WHEN 1 THEN k1
                         WHEN 2 THEN (b + q) * k1
                         WHEN 3 THEN (t + q) * k1
                         WHEN 4 THEN q * k1
                         ELSE qp * k1
                     END, 12);
    END IF;
END
$$;

REVOKE ALL ON FUNCTION dbo.density_refn(text, text, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION dbo.density_refn(text, text, text) TO adjust_accounts;
