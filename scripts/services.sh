#!/usr/bin/env bash
# Starts the services the tests need on loopback: a PostgreSQL server of the project's own, which asks
# every TCP login for its password (scram-sha-256); only the data folder's owner reaches its socket.
# Prints nothing on success; safe to run again while the services are up.
# PLANDESK_PG_PORT, PLANDESK_PG_DIR, PLANDESK_PG_USER, PLANDESK_PG_PASSWORD and PLANDESK_PG_DATABASE
# choose the port, the data folder, the tests' role, its password and its database.
set -euo pipefail
PGPORT=${PLANDESK_PG_PORT:-55432}
PGDIR=${PLANDESK_PG_DIR:-/tmp/plandesk-pg}
PGROLE=${PLANDESK_PG_USER:-plandesk}
PGPASS=${PLANDESK_PG_PASSWORD:-plandesk}
PGDB=${PLANDESK_PG_DATABASE:-plandesk_test}
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$PGBIN" ] || { echo "services: PostgreSQL is not installed" >&2; exit 1; }
run_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
if ! run_pg "$PGBIN/pg_isready" -q -h 127.0.0.1 -p "$PGPORT"; then
  if [ ! -f "$PGDIR/PG_VERSION" ]; then
    mkdir -p "$PGDIR"
    [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$PGDIR"
    run_pg "$PGBIN/initdb" -D "$PGDIR" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  # The socket lives in the data folder (mode 0700), so only its owner connects without a password;
  # TCP logins give theirs.
  run_pg sh -c "cat > '$PGDIR/pg_hba.conf'" <<'HBA'
local all all                trust
host  all all 127.0.0.1/32   scram-sha-256
host  all all ::1/128        scram-sha-256
HBA
  run_pg "$PGBIN/pg_ctl" -D "$PGDIR" -l "$PGDIR/server.log" -w \
    -o "-p $PGPORT -k $PGDIR -c listen_addresses=127.0.0.1 -c password_encryption=scram-sha-256" start >/dev/null
fi
# The administrator connects through the socket: in the data folder, or in /tmp for a server started
# before the socket moved there.
PGSOCK=$PGDIR
[ -S "$PGDIR/.s.PGSQL.$PGPORT" ] || PGSOCK=/tmp
admin() { run_pg "$PGBIN/psql" -q -h "$PGSOCK" -p "$PGPORT" -U postgres "$@"; }
# The tests' role gets its password whether it is new or not (a server that trusts logins ignores it);
# the password travels as a psql variable, never inside the statement text.
admin -d postgres -v ON_ERROR_STOP=1 -v role="$PGROLE" -v pass="$PGPASS" -v db="$PGDB" >/dev/null <<'SQL'
SET password_encryption = 'scram-sha-256';
SELECT format('CREATE ROLE %I LOGIN CREATEDB', :'role')
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'role') \gexec
ALTER ROLE :"role" LOGIN CREATEDB PASSWORD :'pass';
SELECT format('CREATE DATABASE %I OWNER %I', :'db', :'role')
 WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = :'db') \gexec
SQL
# Catalog names the table test asks for (compared without regard to case), and the pinyin procedure
# fixture, in the tests' database.
PGOPTIONS="-c client_min_messages=warning" admin -d "$PGDB" -v ON_ERROR_STOP=1 -v role="$PGROLE" >/dev/null <<'SQL'
CREATE EXTENSION IF NOT EXISTS citext;
CREATE SCHEMA IF NOT EXISTS sys AUTHORIZATION :"role";
DROP VIEW IF EXISTS sys.systable, public.sysobjects;
CREATE VIEW sys.systable AS SELECT table_name::citext AS table_name FROM information_schema.tables;
CREATE VIEW public.sysobjects AS SELECT relname::citext AS name FROM pg_catalog.pg_class;
CREATE OR REPLACE PROCEDURE public.usp_getpinyin(IN str text, INOUT pinyin text) LANGUAGE plpgsql AS $$
BEGIN
  pinyin := CASE WHEN str IS NULL OR str = 'null' THEN NULL ELSE '  ' || str || '  ' END;
END $$;
GRANT USAGE ON SCHEMA sys TO PUBLIC;
GRANT SELECT ON sys.systable, public.sysobjects TO PUBLIC;
GRANT CREATE ON SCHEMA public TO :"role";
SQL

# The print spooler: tests that print through CUPS need cupsd; it is started when it is installed and not
# already running (the built-in PDF printer needs no server).
if command -v cupsd >/dev/null 2>&1 && ! pgrep -x cupsd >/dev/null 2>&1; then
  cupsd >/dev/null 2>&1 || echo "services: cupsd did not start" >&2
fi
