-- The original engine's functions where the server's own (and orafce's) answer
-- otherwise, in a schema of their own that the translation names explicitly.
-- They read the session's national settings (dialect.date_format, dialect.decimal,
-- dialect.group, dialect.currency and the names of months and days), which the
-- driver sets on each session.
-- Errors carry the original engine's texts. Safe to run again: every object is
-- created or replaced.

CREATE SCHEMA IF NOT EXISTS dialect;
GRANT USAGE ON SCHEMA dialect TO PUBLIC;

CREATE OR REPLACE FUNCTION dialect.setting(name text, fallback text) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT COALESCE(NULLIF(current_setting('dialect.' || name, true), ''), fallback) $$;

CREATE OR REPLACE FUNCTION dialect.invalid_number() RETURNS void LANGUAGE plpgsql VOLATILE
    AS $$ BEGIN RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = '22P02'; END $$;

CREATE OR REPLACE FUNCTION dialect.fail(message text, code text DEFAULT '22007') RETURNS void LANGUAGE plpgsql VOLATILE
    AS $$ BEGIN RAISE EXCEPTION '%', message USING ERRCODE = code; END $$;

-- ---- numbers ---------------------------------------------------------------

-- A number written as the original engine writes it without a mask: no trailing
-- zeros, no zero before the point.
CREATE OR REPLACE FUNCTION dialect.number_text(n numeric) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.') $$;

-- Text read as a number: digits with one point (the session's decimal character
-- where it is not a point) and an optional exponent; anything else is not a number.
CREATE OR REPLACE FUNCTION dialect.to_number(t text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    decimal_char text := dialect.setting('decimal', '.');
    s text := btrim(t, E' \t\n\r\f\v');
BEGIN
    IF t IS NULL OR t = '' THEN RETURN NULL; END IF;
    IF decimal_char <> '.' THEN
        IF strpos(s, '.') > 0 THEN PERFORM dialect.invalid_number(); END IF;
        s := replace(s, decimal_char, '.');
    END IF;
    IF s !~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,3})?$' THEN PERFORM dialect.invalid_number(); END IF;
    RETURN s::numeric;
END $$;
CREATE OR REPLACE FUNCTION dialect.to_number(n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT n $$;

-- A number mask: 9, 0, '.' or D, ',' or G, a leading FM and a leading $ or L.
CREATE OR REPLACE FUNCTION dialect.number_mask(raw text, OUT fill boolean, OUT currency text, OUT int_part text,
                                               OUT frac_part text, OUT decimal_char text, OUT width integer)
    LANGUAGE plpgsql STABLE AS $$
DECLARE
    mask text := upper(raw);
    point integer;
BEGIN
    width := length(mask);
    fill := left(mask, 2) = 'FM';
    IF fill THEN mask := substr(mask, 3); END IF;
    currency := '';
    IF left(mask, 1) IN ('$', 'L') THEN
        currency := CASE left(mask, 1) WHEN '$' THEN '$' ELSE dialect.setting('currency', 'R$') END;
        mask := substr(mask, 2);
    END IF;
    point := COALESCE(NULLIF(least(NULLIF(strpos(mask, '.'), 0), NULLIF(strpos(mask, 'D'), 0)), 0), 0);
    decimal_char := '';
    frac_part := '';
    int_part := mask;
    IF point > 0 THEN
        int_part := left(mask, point - 1);
        decimal_char := CASE substr(mask, point, 1) WHEN 'D' THEN dialect.setting('decimal', '.') ELSE '.' END;
        frac_part := substr(mask, point + 1);
    END IF;
    IF int_part ~ '[^90,G]' OR frac_part ~ '[^90]' OR left(int_part, 1) IN (',', 'G') OR (int_part = '' AND frac_part = '') THEN
        PERFORM dialect.fail('ORA-01481: invalid number format model');
    END IF;
    int_part := replace(int_part, 'G', dialect.setting('group', ','));
END $$;

-- The result has one more character than the mask: the sign, blank for positive
-- numbers. Rounding is on the decimal value, halves away from zero.
CREATE OR REPLACE FUNCTION dialect.format_number(value numeric, raw text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    m record := dialect.number_mask(raw);
    rounded numeric := round(value, length(m.frac_part));
    int_digits text := trunc(abs(rounded))::text;
    frac_text text;
    positions integer := length(regexp_replace(m.int_part, '[^90]', '', 'g'));
    int_text text := '';
    c text;
    k integer := 0;
    from_right integer;
    started boolean := false;
    first_shown integer;
    result text;
BEGIN
    IF int_digits = '0' THEN int_digits := ''; END IF;
    frac_text := rpad(COALESCE(NULLIF(split_part(abs(rounded - trunc(rounded))::text, '.', 2), ''), ''), length(m.frac_part), '0');
    IF length(int_digits) > positions THEN RETURN repeat('#', m.width + 1); END IF;
    FOREACH c IN ARRAY regexp_split_to_array(m.int_part, '') LOOP
        IF c NOT IN ('9', '0') THEN
            int_text := int_text || CASE WHEN started THEN c ELSE ' ' END;
            CONTINUE;
        END IF;
        from_right := positions - 1 - k;
        k := k + 1;
        started := started OR c = '0' OR from_right < length(int_digits) OR (m.frac_part = '' AND from_right = 0);
        int_text := int_text || CASE WHEN NOT started THEN ' '
                                     WHEN from_right < length(int_digits) THEN substr(int_digits, length(int_digits) - from_right, 1)
                                     ELSE '0' END;
    END LOOP;
    first_shown := length(int_text) - length(ltrim(int_text, ' '));
    int_text := left(int_text, first_shown) || CASE WHEN rounded < 0 THEN '-' ELSE ' ' END || m.currency
                || substr(int_text, first_shown + 1);
    IF m.fill THEN
        WHILE frac_text <> '' AND right(frac_text, 1) = '0' AND substr(m.frac_part, length(frac_text), 1) = '9' LOOP
            frac_text := left(frac_text, -1);
        END LOOP;
    END IF;
    result := int_text || CASE WHEN m.decimal_char <> '' THEN m.decimal_char || frac_text ELSE '' END;
    IF m.fill THEN result := ltrim(result, ' '); END IF;
    RETURN result;
END $$;

-- Text written with a number mask: its currency, group separators in the integer
-- part and one decimal point, each as the mask and the session say, and no more
-- digits than the mask holds.
CREATE OR REPLACE FUNCTION dialect.read_number(t text, raw text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    m record := dialect.number_mask(raw);
    s text := btrim(t, E' \t\n\r\f\v');
    negative boolean := false;
    group_char text := substring(m.int_part FROM '[^90]');
    int_digits text := '';
    frac_digits text := '';
    in_fraction boolean := false;
    any_digit boolean := false;
    c text;
BEGIN
    IF left(s, 1) IN ('-', '+') THEN negative := left(s, 1) = '-'; s := substr(s, 2); END IF;
    IF m.currency <> '' AND left(s, length(m.currency)) = m.currency THEN s := substr(s, length(m.currency) + 1); END IF;
    IF NOT negative AND left(s, 1) IN ('-', '+') THEN negative := left(s, 1) = '-'; s := substr(s, 2); END IF;
    FOREACH c IN ARRAY regexp_split_to_array(s, '') LOOP
        IF c BETWEEN '0' AND '9' THEN
            IF in_fraction THEN frac_digits := frac_digits || c; ELSE int_digits := int_digits || c; END IF;
            any_digit := true;
        ELSIF m.decimal_char <> '' AND c = m.decimal_char AND NOT in_fraction THEN
            in_fraction := true;
        ELSIF group_char IS NOT NULL AND c = group_char AND NOT in_fraction AND int_digits <> '' THEN
            CONTINUE;
        ELSE
            PERFORM dialect.invalid_number();
        END IF;
    END LOOP;
    int_digits := ltrim(int_digits, '0');
    IF NOT any_digit OR length(int_digits) > length(regexp_replace(m.int_part, '[^90]', '', 'g'))
       OR length(frac_digits) > length(m.frac_part) THEN
        PERFORM dialect.invalid_number();
    END IF;
    RETURN ((CASE WHEN negative THEN '-' ELSE '' END) || COALESCE(NULLIF(int_digits, ''), '0') || '.' || frac_digits || '0')::numeric;
END $$;

CREATE OR REPLACE FUNCTION dialect.to_number(t text, mask text) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT CASE WHEN t IS NULL OR mask IS NULL THEN NULL ELSE dialect.read_number(t, mask) END $$;
CREATE OR REPLACE FUNCTION dialect.to_number(n numeric, mask text) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT dialect.read_number(dialect.number_text(n), mask) $$;

-- ---- dates -----------------------------------------------------------------

-- The names of the session's date language, as the driver sets them (comma-separated).
CREATE OR REPLACE FUNCTION dialect.names(setting text, fallback text) RETURNS text[] LANGUAGE sql STABLE
    AS $$ SELECT string_to_array(dialect.setting(setting, fallback), ',') $$;
CREATE OR REPLACE FUNCTION dialect.month_names() RETURNS text[] LANGUAGE sql STABLE
    AS $$ SELECT dialect.names('month_names', 'Janeiro,Fevereiro,Março,Abril,Maio,Junho,Julho,Agosto,Setembro,Outubro,'
                                              'Novembro,Dezembro') $$;
CREATE OR REPLACE FUNCTION dialect.month_abbreviations() RETURNS text[] LANGUAGE sql STABLE
    AS $$ SELECT dialect.names('month_abbreviations', 'Jan,Fev,Mar,Abr,Mai,Jun,Jul,Ago,Set,Out,Nov,Dez') $$;
CREATE OR REPLACE FUNCTION dialect.day_names() RETURNS text[] LANGUAGE sql STABLE
    AS $$ SELECT dialect.names('day_names', 'Domingo,Segunda-feira,Terça-feira,Quarta-feira,Quinta-feira,Sexta-feira,'
                                            'Sábado') $$;
CREATE OR REPLACE FUNCTION dialect.day_abbreviations() RETURNS text[] LANGUAGE sql STABLE
    AS $$ SELECT dialect.names('day_abbreviations', 'Dom,Seg,Ter,Qua,Qui,Sex,Sáb') $$;
-- Names are padded to the longest of their kind.
CREATE OR REPLACE FUNCTION dialect.longest(names text[]) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT max(length(name)) FROM unnest(names) name $$;

-- The elements of a date mask, longest first so MONTH wins over MON and MM, quoted
-- text, and any other character alone.
CREATE OR REPLACE FUNCTION dialect.date_mask_tokens(mask text) RETURNS SETOF text LANGUAGE sql IMMUTABLE AS $$
    SELECT m[1] FROM regexp_matches(mask, '("[^"]*"|SSSSS|MONTH|HH24|HH12|YYYY|RRRR|A\.M\.|P\.M\.|YYY|MON|DAY|DDD|FM|YY|RR|'
                                          'MM|DD|DY|HH|MI|SS|AM|PM|IW|WW|Y|D|Q|J|W|.)', 'gi') AS m
$$;
CREATE OR REPLACE FUNCTION dialect.is_date_element(token text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT length(token) > 1 OR upper(token) IN ('Y', 'D', 'Q', 'J', 'W') $$;

-- A date mask as the server's own TO_CHAR reads it, so that a mask written in the
-- statement is read once, not for each row: FM applies to every element after it
-- (the server's to each one), and names of months and days, and SSSSS (which the
-- server does not pad), are marks that the session's names fill in afterwards.
CREATE OR REPLACE FUNCTION dialect.server_date_mask(mask text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    out text := '';
    token text;
    e text;
    fill boolean := false;
BEGIN
    FOR token IN SELECT dialect.date_mask_tokens(mask) LOOP
        e := upper(token);
        IF left(token, 1) = '"' THEN
            IF length(token) < 2 THEN PERFORM dialect.fail('ORA-01821: date format not recognized'); END IF;
            out := out || '"' || replace(substr(token, 2, length(token) - 2), '\', '\\') || '"';
        ELSIF NOT dialect.is_date_element(token) THEN
            IF token ~ '[A-Za-z0-9]' THEN PERFORM dialect.fail('ORA-01821: date format not recognized'); END IF;
            out := out || '"' || replace(token, '\', '\\') || '"';
        ELSIF e = 'FM' THEN
            fill := NOT fill;
        ELSIF e IN ('MONTH', 'MON', 'DAY', 'DY', 'SSSSS') THEN
            out := out || '"' || chr(1)
                || CASE e WHEN 'MONTH' THEN 'M' WHEN 'MON' THEN 'm' WHEN 'DAY' THEN 'D' WHEN 'DY' THEN 'd' ELSE 'S' END
                || CASE WHEN left(token, 1) !~ '[A-Z]' THEN 'L' WHEN length(token) < 2 OR substr(token, 2, 1) ~ '[A-Z]' THEN 'U'
                        ELSE 'C' END
                || CASE WHEN fill OR e IN ('MON', 'DY') THEN 'F' ELSE 'P' END || chr(1) || '"';
        ELSIF e IN ('AM', 'PM', 'A.M.', 'P.M.') THEN
            out := out || CASE WHEN length(e) = 2 THEN 'AM' ELSE 'A.M.' END;
        ELSE
            out := out || CASE WHEN fill THEN 'FM' ELSE '' END
                || CASE e WHEN 'RRRR' THEN 'YYYY' WHEN 'RR' THEN 'YY' WHEN 'HH' THEN 'HH12' ELSE e END;
        END IF;
    END LOOP;
    RETURN out;
END $$;

-- The marks of server_date_mask filled in for the date `d`.
CREATE OR REPLACE FUNCTION dialect.with_names(written text, d timestamp) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    result text := written;
    mark text[];
    names text[];
    name text;
BEGIN
    IF strpos(written, chr(1)) = 0 THEN RETURN NULLIF(written, ''); END IF;
    FOR mark IN SELECT regexp_matches(written, chr(1) || '([MmDdS])([ULC])([PF])' || chr(1), 'g') LOOP
        IF mark[1] = 'S' THEN
            name := (extract(hour FROM d) * 3600 + extract(minute FROM d) * 60 + trunc(extract(second FROM d)))::bigint::text;
            name := CASE mark[3] WHEN 'P' THEN lpad(name, 5, '0') ELSE name END;
        ELSE
            names := CASE mark[1] WHEN 'M' THEN dialect.month_names() WHEN 'm' THEN dialect.month_abbreviations()
                                  WHEN 'D' THEN dialect.day_names() ELSE dialect.day_abbreviations() END;
            name := names[CASE WHEN mark[1] IN ('M', 'm') THEN extract(month FROM d) ELSE extract(dow FROM d) + 1 END];
            name := CASE mark[2] WHEN 'U' THEN upper(name) WHEN 'L' THEN lower(name) ELSE name END;
            IF mark[3] = 'P' THEN name := rpad(name, dialect.longest(names)); END IF;
        END IF;
        result := replace(result, chr(1) || mark[1] || mark[2] || mark[3] || chr(1), name);
    END LOOP;
    RETURN NULLIF(result, '');
END $$;

CREATE OR REPLACE FUNCTION dialect.format_date(d timestamp, mask text) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT dialect.with_names(pg_catalog.to_char(d, dialect.server_date_mask(mask)), d) $$;

-- Reads a date as the original engine does: mask punctuation matches any
-- punctuation, numeric fields take up to their width, missing trailing fields
-- default (the year and month of today, the first day), and nothing may follow.
CREATE OR REPLACE FUNCTION dialect.parse_date(s text, mask text) RETURNS timestamp(0) LANGUAGE plpgsql STABLE AS $$
DECLARE
    y integer := extract(year FROM current_date);
    mo integer := extract(month FROM current_date);
    dd integer := 1;
    hh integer := 0;
    mi integer := 0;
    ss integer := 0;
    pm boolean := false;
    twelve_hour boolean := false;
    token text;
    p integer := 1;
    e text;
    n integer := length(s);
    field text;
    seconds integer;
    names text[];
    k integer;
BEGIN
    FOR token IN SELECT dialect.date_mask_tokens(mask) LOOP
        EXIT WHEN p > n;
        e := upper(token);
        IF NOT dialect.is_date_element(token) OR left(token, 1) = '"' THEN
            IF token ~ '[A-Za-z0-9"]' THEN PERFORM dialect.fail('ORA-01821: date format not recognized'); END IF;
            WHILE p <= n AND substr(s, p, 1) !~ '[[:alnum:]]' LOOP p := p + 1; END LOOP;
            CONTINUE;
        END IF;
        CONTINUE WHEN e = 'FM';
        WHILE p <= n AND substr(s, p, 1) = ' ' LOOP p := p + 1; END LOOP;
        IF e IN ('MONTH', 'MON') THEN
            names := CASE e WHEN 'MONTH' THEN dialect.month_names() ELSE dialect.month_abbreviations() END;
            k := 0;
            FOR m IN 1..12 LOOP
                IF lower(substr(s, p, length(names[m]))) = lower(names[m]) THEN k := m; EXIT; END IF;
            END LOOP;
            IF k = 0 THEN PERFORM dialect.fail('ORA-01843: not a valid month'); END IF;
            mo := k;
            p := p + length(names[k]);
            CONTINUE;
        END IF;
        IF e IN ('AM', 'PM', 'A.M.', 'P.M.') THEN
            pm := upper(substr(s, p, 1)) = 'P';
            WHILE p <= n AND substr(s, p, 1) ~ '[[:alpha:].]' LOOP p := p + 1; END LOOP;
            CONTINUE;
        END IF;
        IF e NOT IN ('YYYY', 'RRRR', 'YY', 'RR', 'MM', 'DD', 'HH24', 'HH', 'HH12', 'MI', 'SS', 'J', 'SSSSS') THEN
            PERFORM dialect.fail('ORA-01821: date format not recognized');
        END IF;
        field := substring(substr(s, p) FROM '^[0-9]{1,' || CASE e WHEN 'YYYY' THEN 4 WHEN 'RRRR' THEN 4 WHEN 'J' THEN 7
                                                                  WHEN 'SSSSS' THEN 5 ELSE 2 END || '}');
        IF field IS NULL THEN
            PERFORM dialect.fail('ORA-01858: a non-numeric character was found where a numeric was expected');
        END IF;
        p := p + length(field);
        CASE e
            WHEN 'YYYY', 'RRRR' THEN y := field::integer;
            WHEN 'YY' THEN y := extract(year FROM current_date)::integer / 100 * 100 + field::integer;
            WHEN 'RR' THEN y := CASE WHEN field::integer < 50 THEN 2000 ELSE 1900 END + field::integer;
            WHEN 'MM' THEN mo := field::integer;
            WHEN 'DD' THEN dd := field::integer;
            WHEN 'HH24' THEN hh := field::integer;
            WHEN 'HH', 'HH12' THEN hh := field::integer; twelve_hour := true;
            WHEN 'MI' THEN mi := field::integer;
            WHEN 'SS' THEN ss := field::integer;
            WHEN 'J' THEN
                y := extract(year FROM to_date(field, 'J')); mo := extract(month FROM to_date(field, 'J'));
                dd := extract(day FROM to_date(field, 'J'));
            ELSE
                seconds := field::integer;
                IF seconds > 86399 THEN PERFORM dialect.fail('ORA-01853: seconds in day must be between 0 and 86399'); END IF;
                hh := seconds / 3600; mi := seconds / 60 % 60; ss := seconds % 60;
        END CASE;
    END LOOP;
    WHILE p <= n AND substr(s, p, 1) = ' ' LOOP p := p + 1; END LOOP;
    IF p <= n THEN PERFORM dialect.fail('ORA-01830: date format picture ends before converting entire input string'); END IF;
    IF twelve_hour THEN
        IF hh < 1 OR hh > 12 THEN PERFORM dialect.fail('ORA-01849: hour must be between 1 and 12'); END IF;
        hh := hh % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
    END IF;
    IF y < 1 OR y > 9999 THEN PERFORM dialect.fail('ORA-01841: (full) year must be between -4713 and +9999, and not be 0'); END IF;
    IF mo < 1 OR mo > 12 THEN PERFORM dialect.fail('ORA-01843: not a valid month'); END IF;
    IF dd < 1 OR dd > extract(day FROM make_date(y, mo, 1) + INTERVAL '1 month' - INTERVAL '1 day') THEN
        PERFORM dialect.fail('ORA-01847: day of month must be between 1 and last day of month');
    END IF;
    IF hh > 23 THEN PERFORM dialect.fail('ORA-01850: hour must be between 0 and 23'); END IF;
    IF mi > 59 THEN PERFORM dialect.fail('ORA-01851: minutes must be between 0 and 59'); END IF;
    IF ss > 59 THEN PERFORM dialect.fail('ORA-01852: seconds must be between 0 and 59'); END IF;
    RETURN make_timestamp(y, mo, dd, hh, mi, ss);
END $$;

CREATE OR REPLACE FUNCTION dialect.iso_date(t text) RETURNS timestamp(0) LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF t !~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?$' THEN RETURN NULL; END IF;
    RETURN t::timestamp(0);
EXCEPTION WHEN others THEN
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION dialect.to_date(t text, mask text) RETURNS oracle.date LANGUAGE sql STABLE
    AS $$ SELECT CASE WHEN t IS NULL OR mask IS NULL THEN NULL ELSE dialect.parse_date(t, mask)::oracle.date END $$;
CREATE OR REPLACE FUNCTION dialect.to_date(t text) RETURNS oracle.date LANGUAGE sql STABLE
    AS $$ SELECT COALESCE(dialect.iso_date(t), dialect.parse_date(t, dialect.setting('date_format', 'DD/MM/YYYY HH24:MI:SS')))::oracle.date $$;
CREATE OR REPLACE FUNCTION dialect.to_date(d timestamp) RETURNS oracle.date LANGUAGE sql IMMUTABLE
    AS $$ SELECT d::oracle.date $$;

-- ---- TO_CHAR ---------------------------------------------------------------

CREATE OR REPLACE FUNCTION dialect.to_char(d timestamp, mask text) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT dialect.format_date(d, COALESCE(NULLIF(mask, ''), dialect.setting('date_format', 'DD/MM/YYYY HH24:MI:SS'))) $$;
CREATE OR REPLACE FUNCTION dialect.to_char(d timestamp) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT dialect.format_date(d, dialect.setting('date_format', 'DD/MM/YYYY HH24:MI:SS')) $$;
CREATE OR REPLACE FUNCTION dialect.to_char(n numeric, mask text) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT CASE WHEN n IS NULL OR mask IS NULL THEN NULL ELSE dialect.format_number(n, mask) END $$;
CREATE OR REPLACE FUNCTION dialect.to_char(n numeric) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.number_text(n) $$;
-- Text is itself; with a mask it is a date written as ISO text, or a number.
CREATE OR REPLACE FUNCTION dialect.to_char(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(t, '') $$;
CREATE OR REPLACE FUNCTION dialect.to_char(t text, mask text) RETURNS text LANGUAGE sql STABLE
    AS $$ SELECT CASE WHEN t IS NULL OR t = '' OR mask IS NULL THEN NULL
                      WHEN dialect.iso_date(t) IS NOT NULL THEN dialect.to_char(dialect.iso_date(t), mask)
                      ELSE dialect.format_number(dialect.to_number(t), mask) END $$;

-- ---- characters ------------------------------------------------------------

-- Positions and counts far beyond any text mean what a position just past it means.
CREATE OR REPLACE FUNCTION dialect.whole(n numeric) RETURNS bigint LANGUAGE sql IMMUTABLE
    AS $$ SELECT trunc(greatest(least(n, 1e15), -1e15))::bigint $$;

-- Without a length, the rest of the text; a length that is NULL gives NULL.
CREATE OR REPLACE FUNCTION dialect.substr(s text, start_at numeric, wanted_length numeric) RETURNS text
    LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n bigint := length(s);
    first bigint := dialect.whole(start_at);
    start bigint;
BEGIN
    IF s IS NULL OR start_at IS NULL OR wanted_length IS NULL THEN RETURN NULL; END IF;
    IF first = 0 THEN first := 1; END IF;
    start := CASE WHEN first > 0 THEN first - 1 ELSE n + first END;
    IF start < 0 OR start >= n OR dialect.whole(wanted_length) < 1 THEN RETURN NULL; END IF;
    RETURN NULLIF(pg_catalog.substr(s, (start + 1)::integer, least(dialect.whole(wanted_length), n)::integer), '');
END $$;
CREATE OR REPLACE FUNCTION dialect.substr(s text, start_at numeric) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.substr(s, start_at, 1e15) $$;
CREATE OR REPLACE FUNCTION dialect.substr(n numeric, start_at numeric, wanted_length numeric) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$ SELECT dialect.substr(dialect.number_text(n), start_at, wanted_length) $$;
CREATE OR REPLACE FUNCTION dialect.substr(n numeric, start_at numeric) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$ SELECT dialect.substr(dialect.number_text(n), start_at, 1e15) $$;

CREATE OR REPLACE FUNCTION dialect.instr(s text, sub text, start_at numeric DEFAULT 1, occurrence numeric DEFAULT 1)
    RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    n bigint := length(s);
    m bigint := length(sub);
    from_at bigint := dialect.whole(start_at);
    wanted bigint := dialect.whole(occurrence);
    found bigint := 0;
BEGIN
    IF s IS NULL OR sub IS NULL OR start_at IS NULL OR occurrence IS NULL THEN RETURN NULL; END IF;
    IF wanted <= 0 THEN PERFORM dialect.fail('ORA-01428: argument ''' || wanted || ''' is out of range', '22023'); END IF;
    IF from_at = 0 THEN RETURN 0; END IF;
    IF from_at = 1 AND wanted = 1 AND m > 0 THEN RETURN strpos(s, sub); END IF;
    IF from_at > 0 THEN
        FOR i IN least(from_at, n + 1)..n - m + 1 LOOP
            IF pg_catalog.substr(s, i::integer, m::integer) = sub THEN
                found := found + 1;
                IF found = wanted THEN RETURN i; END IF;
            END IF;
        END LOOP;
    ELSE
        FOR i IN REVERSE greatest(least(n + from_at, n - m) + 1, 0)..1 LOOP
            IF pg_catalog.substr(s, i::integer, m::integer) = sub THEN
                found := found + 1;
                IF found = wanted THEN RETURN i; END IF;
            END IF;
        END LOOP;
    END IF;
    RETURN 0;
END $$;
CREATE OR REPLACE FUNCTION dialect.instr(n numeric, sub text, start_at numeric DEFAULT 1, occurrence numeric DEFAULT 1)
    RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT dialect.instr(dialect.number_text(n), sub, start_at, occurrence) $$;

-- The server keeps ß as it is; the original writes SS.
CREATE OR REPLACE FUNCTION dialect.upper(t text) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(replace(pg_catalog.upper(t), 'ß', 'SS'), '') $$;
CREATE OR REPLACE FUNCTION dialect.upper(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT dialect.number_text(n) $$;
CREATE OR REPLACE FUNCTION dialect.lower(t text) RETURNS text LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(pg_catalog.lower(t), '') $$;
CREATE OR REPLACE FUNCTION dialect.lower(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT dialect.number_text(n) $$;

-- NVL reads both its arguments, as the original does (COALESCE would stop at the
-- first), and gives the first one's type: a text second argument is read as that
-- type. A value bound for the first beside a number is a number (there is no form
-- for text with a number). With another count of arguments NVL is refused.
CREATE OR REPLACE FUNCTION dialect.nvl(value numeric, fallback numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE
    AS $$ BEGIN RETURN COALESCE(value, fallback); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl(value text, fallback text) RETURNS text LANGUAGE plpgsql IMMUTABLE
    AS $$ BEGIN RETURN COALESCE(value, fallback); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl(value timestamp, fallback timestamp) RETURNS oracle.date LANGUAGE plpgsql
    IMMUTABLE AS $$ BEGIN RETURN COALESCE(value, fallback); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl(value bytea, fallback bytea) RETURNS bytea LANGUAGE plpgsql IMMUTABLE
    AS $$ BEGIN RETURN COALESCE(value, fallback); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl(value numeric, fallback text) RETURNS numeric LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN COALESCE(value, dialect.to_number(fallback)); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl(value timestamp, fallback text) RETURNS oracle.date LANGUAGE plpgsql STABLE
    AS $$ BEGIN RETURN COALESCE(value, dialect.to_date(fallback)); END $$;
CREATE OR REPLACE FUNCTION dialect.nvl_with_wrong_arguments(VARIADIC arguments anycompatiblearray) RETURNS anycompatible
    LANGUAGE plpgsql IMMUTABLE
    AS $$ BEGIN RAISE EXCEPTION 'ORA-00909: invalid number of arguments to NVL' USING ERRCODE = '42883'; END $$;

-- ---- DECODE ----------------------------------------------------------------

-- DECODE is a CASE inside this, which gives the column its name, as the original's.
CREATE OR REPLACE FUNCTION dialect.decode(value anyelement) RETURNS anyelement LANGUAGE sql IMMUTABLE AS $$ SELECT value $$;

-- Whether DECODE's subject matches a search value: NULL matches NULL, and both
-- compare as the search value's type (text read as a number where it is a number).
CREATE OR REPLACE FUNCTION dialect.decode_match(subject numeric, search numeric) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT subject IS NOT DISTINCT FROM search $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject text, search numeric) RETURNS boolean LANGUAGE sql STABLE
    AS $$ SELECT dialect.to_number(subject) IS NOT DISTINCT FROM search $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject numeric, search text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.number_text(subject) IS NOT DISTINCT FROM NULLIF(search, '') $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject text, search text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(subject, '') IS NOT DISTINCT FROM NULLIF(search, '') $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject timestamp, search timestamp) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT subject IS NOT DISTINCT FROM search $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject timestamp, search text) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT to_char(subject, 'YYYY-MM-DD HH24:MI:SS') IS NOT DISTINCT FROM NULLIF(search, '') $$;
CREATE OR REPLACE FUNCTION dialect.decode_match(subject text, search timestamp) RETURNS boolean LANGUAGE sql IMMUTABLE
    AS $$ SELECT NULLIF(subject, '') IS NOT DISTINCT FROM to_char(search, 'YYYY-MM-DD HH24:MI:SS') $$;

-- ---- arithmetic ------------------------------------------------------------

-- Results keep 15 significant digits, as the embedded engine's do, so (a date's
-- fraction of a day) * 24 * 60 comes back whole and 1/3 has the same digits on both.
-- (The magnitude's logarithm as a double: near a power of ten it may tip over, where
-- the digits round to that power either way.)
CREATE OR REPLACE FUNCTION dialect.significant(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN x IS NULL OR min_scale(x) = 0 THEN trim_scale(x)
                      ELSE trim_scale(round(x, 14 - floor(log(abs(x)::float8))::integer)) END $$;

-- Days between two dates, and a date moved by days to the nearest second, within
-- the years the original engine keeps.
CREATE OR REPLACE FUNCTION dialect.days_between(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.significant(EXTRACT(EPOCH FROM a - b) / 86400) $$;
CREATE OR REPLACE FUNCTION dialect.add_days(d timestamp, days numeric) RETURNS oracle.date LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    moved timestamp;
BEGIN
    IF d IS NULL OR days IS NULL THEN RETURN NULL; END IF;
    IF abs(days) > 1e7 THEN
        PERFORM dialect.fail('ORA-01841: (full) year must be between -4713 and +9999, and not be 0');
    END IF;
    moved := d + make_interval(secs => round(days * 86400));
    IF extract(year FROM moved) > 9999 OR moved < '0001-01-01' THEN
        PERFORM dialect.fail('ORA-01841: (full) year must be between -4713 and +9999, and not be 0');
    END IF;
    RETURN moved::oracle.date;
END $$;

-- + - * / as functions: numbers, dates and days, text read as a number; integers
-- stay integers (a counter in a recursive query keeps its type), other numbers keep
-- 15 significant digits. What the statement's text already shows to be wrong (a date
-- times a number) the translation refuses.
CREATE OR REPLACE FUNCTION dialect.divisor_is_zero(b numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    PERFORM dialect.fail('ORA-01476: divisor is equal to zero', '22012');
    RETURN b;
END $$;
CREATE OR REPLACE FUNCTION dialect.date_not_allowed(d timestamp) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    PERFORM dialect.fail('ORA-00932: inconsistent datatypes: expected NUMBER got DATE', '42883');
    RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION dialect.date_plus_date(d timestamp) RETURNS oracle.date LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    PERFORM dialect.fail('ORA-00975: date + date not allowed', '42883');
    RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION dialect.add(a integer, b integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION dialect.add(a bigint, b bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION dialect.add(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.significant(a + b) $$;
CREATE OR REPLACE FUNCTION dialect.add(a timestamp, b numeric) RETURNS oracle.date LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.add_days(a, b) $$;
CREATE OR REPLACE FUNCTION dialect.add(a numeric, b timestamp) RETURNS oracle.date LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.add_days(b, a) $$;
CREATE OR REPLACE FUNCTION dialect.add(a timestamp, b timestamp) RETURNS oracle.date LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.date_plus_date(a) $$;
CREATE OR REPLACE FUNCTION dialect.add(a timestamp, b text) RETURNS oracle.date LANGUAGE sql STABLE
    AS $$ SELECT dialect.add_days(a, dialect.to_number(b)) $$;
CREATE OR REPLACE FUNCTION dialect.add(a text, b timestamp) RETURNS oracle.date LANGUAGE sql STABLE
    AS $$ SELECT dialect.add_days(b, dialect.to_number(a)) $$;

CREATE OR REPLACE FUNCTION dialect.subtract(a integer, b integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION dialect.subtract(a bigint, b bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION dialect.subtract(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.significant(a - b) $$;
CREATE OR REPLACE FUNCTION dialect.subtract(a timestamp, b numeric) RETURNS oracle.date LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.add_days(a, -b) $$;
CREATE OR REPLACE FUNCTION dialect.subtract(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.days_between(a, b) $$;
CREATE OR REPLACE FUNCTION dialect.subtract(a numeric, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.date_not_allowed(b) $$;
-- A date less a text is days: bound dates travel as text.
CREATE OR REPLACE FUNCTION dialect.subtract(a timestamp, b text) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT dialect.days_between(a, dialect.to_date(b)) $$;

CREATE OR REPLACE FUNCTION dialect.multiply(a integer, b integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT a * b $$;
CREATE OR REPLACE FUNCTION dialect.multiply(a bigint, b bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ SELECT a * b $$;
CREATE OR REPLACE FUNCTION dialect.multiply(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT dialect.significant(a * b) $$;

CREATE OR REPLACE FUNCTION dialect.divide(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN a IS NULL OR b IS NULL THEN NULL WHEN b = 0 THEN dialect.divisor_is_zero(b)
                      ELSE dialect.significant(a / b) END $$;

-- A text operand is read as a number.
DO $$
DECLARE
    op text;
BEGIN
    FOREACH op IN ARRAY ARRAY['add', 'subtract', 'multiply', 'divide'] LOOP
        EXECUTE format('CREATE OR REPLACE FUNCTION dialect.%1$s(a text, b numeric) RETURNS numeric LANGUAGE sql STABLE '
                       'AS $f$ SELECT dialect.%1$s(dialect.to_number(a), b) $f$', op);
        EXECUTE format('CREATE OR REPLACE FUNCTION dialect.%1$s(a numeric, b text) RETURNS numeric LANGUAGE sql STABLE '
                       'AS $f$ SELECT dialect.%1$s(a, dialect.to_number(b)) $f$', op);
        EXECUTE format('CREATE OR REPLACE FUNCTION dialect.%1$s(a text, b text) RETURNS numeric LANGUAGE sql STABLE '
                       'AS $f$ SELECT dialect.%1$s(dialect.to_number(a), dialect.to_number(b)) $f$', op);
    END LOOP;
END $$;

-- ---- TRUNC and ROUND -------------------------------------------------------

CREATE OR REPLACE FUNCTION dialect.places(p numeric) RETURNS integer LANGUAGE sql IMMUTABLE
    AS $$ SELECT trunc(greatest(least(p, 400), -400))::integer $$;
CREATE OR REPLACE FUNCTION dialect.trunc(n numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT trim_scale(pg_catalog.trunc(n, dialect.places(places))) $$;
CREATE OR REPLACE FUNCTION dialect.round(n numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE
    AS $$ SELECT trim_scale(pg_catalog.round(n, dialect.places(places))) $$;

-- A date cut to the start of its unit; weeks (DAY) start on Sunday, IW on Monday,
-- WW on the weekday of January 1st and W on that of the month's first day.
CREATE OR REPLACE FUNCTION dialect.trunc(d timestamp, unit text DEFAULT 'DD') RETURNS oracle.date LANGUAGE plpgsql
    IMMUTABLE AS $$
DECLARE
    f text := upper(btrim(unit));
    day timestamp := date_trunc('day', d);
BEGIN
    IF d IS NULL OR unit IS NULL THEN RETURN NULL; END IF;
    RETURN CASE
        WHEN f IN ('DD', 'DDD', 'J') THEN day
        WHEN f IN ('MM', 'MON', 'MONTH', 'RM') THEN date_trunc('month', d)
        WHEN f IN ('YYYY', 'YYY', 'YY', 'Y', 'YEAR', 'RRRR', 'RR') THEN date_trunc('year', d)
        WHEN f IN ('HH', 'HH12', 'HH24') THEN date_trunc('hour', d)
        WHEN f = 'MI' THEN date_trunc('minute', d)
        WHEN f = 'Q' THEN date_trunc('quarter', d)
        WHEN f IN ('DAY', 'DY', 'D') THEN day - make_interval(days => extract(dow FROM d)::integer)
        WHEN f = 'IW' THEN day - make_interval(days => extract(isodow FROM d)::integer - 1)
        WHEN f = 'WW' THEN day - make_interval(days => (extract(doy FROM d)::integer - 1) % 7)
        WHEN f = 'W' THEN day - make_interval(days => (extract(day FROM d)::integer - 1) % 7)
        ELSE dialect.fail('ORA-01821: date format not recognized')::text::timestamp
    END::oracle.date;
END $$;

-- To the nearest unit: from noon a day rounds up, from the 16th a month, from July a year.
CREATE OR REPLACE FUNCTION dialect.round(d timestamp, unit text DEFAULT 'DD') RETURNS oracle.date LANGUAGE plpgsql
    IMMUTABLE AS $$
DECLARE
    f text := upper(btrim(unit));
    start timestamp;
BEGIN
    IF d IS NULL OR unit IS NULL THEN RETURN NULL; END IF;
    IF f NOT IN ('DD', 'DDD', 'J', 'HH', 'HH12', 'HH24', 'MI', 'MM', 'MON', 'MONTH', 'RM', 'YYYY', 'YYY', 'YY', 'Y',
                 'YEAR', 'RRRR', 'RR') THEN
        PERFORM dialect.fail('ORA-01821: date format not recognized');
    END IF;
    start := dialect.trunc(d, f);
    RETURN CASE
        WHEN f IN ('DD', 'DDD', 'J') THEN start + CASE WHEN extract(hour FROM d) >= 12 THEN INTERVAL '1 day' ELSE INTERVAL '0' END
        WHEN f IN ('HH', 'HH12', 'HH24') THEN start + CASE WHEN extract(minute FROM d) >= 30 THEN INTERVAL '1 hour' ELSE INTERVAL '0' END
        WHEN f = 'MI' THEN start + CASE WHEN extract(second FROM d) >= 30 THEN INTERVAL '1 minute' ELSE INTERVAL '0' END
        WHEN f IN ('MM', 'MON', 'MONTH', 'RM') THEN start + CASE WHEN extract(day FROM d) >= 16 THEN INTERVAL '1 month' ELSE INTERVAL '0' END
        ELSE start + CASE WHEN extract(month FROM d) >= 7 THEN INTERVAL '1 year' ELSE INTERVAL '0' END
    END::oracle.date;
END $$;

-- Text is read as a number (the server's dates are of their own type).
CREATE OR REPLACE FUNCTION dialect.trunc(t text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT dialect.trunc(dialect.to_number(t), places) $$;
CREATE OR REPLACE FUNCTION dialect.round(t text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT dialect.round(dialect.to_number(t), places) $$;
