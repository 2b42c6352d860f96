#!/usr/bin/env bash
# Starts the services the tests need on loopback: a PostgreSQL server of the project's own.
# Prints nothing on success; safe to run again while the services are up.
set -euo pipefail
PGPORT=${PLANDESK_PG_PORT:-55432}
PGDIR=${PLANDESK_PG_DIR:-/tmp/plandesk-pg}
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$PGBIN" ] || { echo "services: PostgreSQL is not installed" >&2; exit 1; }
run_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
if ! run_pg "$PGBIN/pg_isready" -q -h 127.0.0.1 -p "$PGPORT"; then
  if [ ! -f "$PGDIR/PG_VERSION" ]; then
    mkdir -p "$PGDIR"
    [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$PGDIR"
    run_pg "$PGBIN/initdb" -D "$PGDIR" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  run_pg "$PGBIN/pg_ctl" -D "$PGDIR" -l "$PGDIR/server.log" -w \
    -o "-p $PGPORT -k /tmp -c listen_addresses=127.0.0.1" start >/dev/null
fi
# The tests' role and database.
run_pg "$PGBIN/psql" -q -h 127.0.0.1 -p "$PGPORT" -U postgres -d postgres -tAc \
  "SELECT 1 FROM pg_roles WHERE rolname='plandesk'" | grep -q 1 ||
  run_pg "$PGBIN/psql" -q -h 127.0.0.1 -p "$PGPORT" -U postgres -d postgres -c \
  "CREATE ROLE plandesk LOGIN PASSWORD 'plandesk' CREATEDB"
run_pg "$PGBIN/psql" -q -h 127.0.0.1 -p "$PGPORT" -U postgres -d postgres -tAc \
  "SELECT 1 FROM pg_database WHERE datname='plandesk_test'" | grep -q 1 ||
  run_pg "$PGBIN/psql" -q -h 127.0.0.1 -p "$PGPORT" -U postgres -d postgres -c \
  "CREATE DATABASE plandesk_test OWNER plandesk"
# Catalog names the table test asks for (compared without regard to case), and the pinyin procedure
# fixture, in the tests' database.
PGOPTIONS="-c client_min_messages=warning" run_pg "$PGBIN/psql" -q -h 127.0.0.1 -p "$PGPORT" -U postgres -d plandesk_test -v ON_ERROR_STOP=1 >/dev/null <<'SQL'
CREATE EXTENSION IF NOT EXISTS citext;
CREATE SCHEMA IF NOT EXISTS sys AUTHORIZATION plandesk;
DROP VIEW IF EXISTS sys.systable, public.sysobjects;
CREATE VIEW sys.systable AS SELECT table_name::citext AS table_name FROM information_schema.tables;
CREATE VIEW public.sysobjects AS SELECT relname::citext AS name FROM pg_catalog.pg_class;
CREATE OR REPLACE PROCEDURE public.usp_getpinyin(IN str text, INOUT pinyin text) LANGUAGE plpgsql AS $$
BEGIN
  pinyin := CASE WHEN str IS NULL OR str = 'null' THEN NULL ELSE '  ' || str || '  ' END;
END $$;
GRANT USAGE ON SCHEMA sys TO PUBLIC;
GRANT SELECT ON sys.systable, public.sysobjects TO PUBLIC;
GRANT CREATE ON SCHEMA public TO plandesk;
SQL

# The print spooler: tests that print through CUPS need cupsd; it is started when it is installed and not
# already running (the built-in PDF printer needs no server).
if command -v cupsd >/dev/null 2>&1 && ! pgrep -x cupsd >/dev/null 2>&1; then
  cupsd >/dev/null 2>&1 || echo "services: cupsd did not start" >&2
fi
