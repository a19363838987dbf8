#!/usr/bin/env bash
# Shared catalogues against a real PostgreSQL server: run inside pg_virtualenv (a throwaway
# cluster on this machine, PG* variables set), from ctest.
#   pg_virtualenv shared_catalogue_test.sh INVENARIO_CLI SAMPLES_DIR
set -uo pipefail
cli=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state"
mkdir -p "$HOME"
cp -r "$samples/." "$work/"
chmod -R u+w "$work"
cd "$work" || exit 1
base="postgresql://$PGUSER@localhost:$PGPORT/$PGDATABASE"
failed=0
passed=0
check() {  # check NAME EXPECTED_STATUS STATUS [COMMAND...]
  local name=$1 expected=$2 status=$3
  shift 3
  if [ "$status" -eq "$expected" ] && { [ $# -eq 0 ] || "$@"; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name (status $status, expected $expected)"
    sed 's/^/  /' err 2>/dev/null | head -5
  fi
}

# Published and fetched back: the same file a resave writes, byte for byte, and its pictures.
"$cli" publish Sample.invx "$base" --name Films >out 2>err
check "publish" 0 $? grep -q "published 34 items as $base?catalogue=Films" out
mkdir -p back
"$cli" fetch-copy "$base?catalogue=Films" back/Films.invx >out 2>err
check "fetch-copy" 0 $? grep -q "wrote 34 items and 8 pictures" out
"$cli" resave Sample.invx Resaved.invx >/dev/null 2>&1
check "the copy is the resaved file" 0 0 cmp back/Films.invx Resaved.invx
for picture in Pictures/*; do
  check "picture $picture" 0 0 cmp "$picture" "back/$picture"
done

# The reading commands take a shared catalogue's address for a file; the changing ones refuse it.
"$cli" info "$base?catalogue=Films" >out 2>err
check "info on a shared catalogue" 0 $? grep -q "Items: 34" out
"$cli" export-csv "$base?catalogue=Films" shared.csv >/dev/null 2>err
check "export-csv from it" 0 $?
"$cli" export-csv Sample.invx file.csv >/dev/null 2>&1
check "as from the file" 0 0 cmp shared.csv file.csv
"$cli" stats "$base?catalogue=Films" --field 1 >out 2>err
check "stats of it" 0 $? grep -q "Items per Type" out
printf 'Title\nNew one\n' >one.csv
"$cli" import-csv one.csv --into "$base?catalogue=Films" >out 2>err
check "a changing command refuses it" 1 $? grep -q "is a shared catalogue, which this command does not change" err
psql -qtAc "INSERT INTO invenario_catalogue_pictures SELECT id, '../escape.jpg', (SELECT hash FROM invenario_pictures LIMIT 1) FROM invenario_catalogues WHERE name = 'Films'" >/dev/null
mkdir -p deep
"$cli" fetch-copy "$base?catalogue=Films" deep/Films.invx >out 2>err
check "a picture name from the database stays in the folder" 0 $? test ! -e deep/escape.jpg -a ! -e escape.jpg
# A pictures folder the database states outside the copy: the copy's pictures go beside it.
planted=$(psql -qtAc "UPDATE invenario_catalogues SET head = replace(head, '<PICTUREPATH>Pictures/</PICTUREPATH>', '<PICTUREPATH>$work/planted/</PICTUREPATH>') WHERE name = 'Films' RETURNING position('planted' in head) > 0")
check "the planted pictures folder" 0 0 test "$planted" = t
mkdir -p beside
"$cli" fetch-copy "$base?catalogue=Films" beside/Films.invx >out 2>err
check "pictures beside the copy, not where the database says" 0 $? test ! -e planted -a -s beside/Pictures/amelie.jpg
psql -qtAc "UPDATE invenario_catalogues SET head = replace(head, '<PICTUREPATH>$work/planted/</PICTUREPATH>', '<PICTUREPATH>Pictures/</PICTUREPATH>') WHERE name = 'Films'" >/dev/null

# A name is published once; the first stays.
"$cli" publish Sample.invx "$base?catalogue=Films" >out 2>err
check "a name taken is refused" 1 $? grep -q 'named "Films" exists already' err

# Hostile texts in the fields are stored and read back exactly: every value is a bound parameter.
hostile='It&apos;s &quot;one&quot; \\ back\slash &apos;; DROP TABLE invenario_items; -- &#321;ukasz &amp; &lt;b&gt;'
sed "s|Title=\"Casablanca\"|Title=\"$hostile\"|; s|Brand=\"UGC\"|Brand=\"\$1 \$\$ %s %n \\\\x00\"|" Sample.invx >Hostile.invx
grep -q "DROP TABLE" Hostile.invx || { echo "FAILED: the hostile fixture"; failed=$((failed + 1)); }
"$cli" publish Hostile.invx "$base" --name "Robert'); DROP TABLE invenario_catalogues;--" >out 2>err
check "a hostile catalogue is published" 0 $?
"$cli" fetch-copy "$base?catalogue=Robert%27%29%3B%20DROP%20TABLE%20invenario_catalogues%3B--" back/Hostile.invx >out 2>err
check "and fetched back" 0 $?
"$cli" resave Hostile.invx HostileResaved.invx >/dev/null 2>&1
check "exactly" 0 0 cmp back/Hostile.invx HostileResaved.invx
"$cli" fetch-copy "$base?catalogue=Films" back/Again.invx >out 2>err
check "the tables are all there" 0 $? cmp back/Again.invx Resaved.invx

# Lending is at once and exclusive: fifty desks lend one copy at the same moment, each on its own
# connection; one lends, the others are told whom it is lent to, and the log holds one line.
mkdir -p desks
for desk in $(seq 50); do
  "$cli" lend "$base?catalogue=Films" DVD-0001 "Desk $desk" >"desks/$desk.out" 2>"desks/$desk.err" &
done
wait
lent=$(cat desks/*.out | grep -c '^lent "Am.lie" to Desk ')
told=$(cat desks/*.err | grep -c 'is already lent to Desk ')
check "one of fifty lends ($lent lent, $told told)" 0 0 test "$lent" -eq 1 -a "$told" -eq 49
"$cli" lend-log "$base?catalogue=Films" >out 2>err
check "one log line" 0 $? test "$(grep -c 'lent to Desk' out)" -eq 1
winner=$(sed -n 's/^lent "Am.lie" to \(Desk [0-9]*\),.*/\1/p' desks/*.out)
"$cli" fetch-copy "$base?catalogue=Films" back/Lent.invx >/dev/null 2>err
check "the copy is lent to the winner" 0 $? grep -q "Lended_To=\"$winner\"" back/Lent.invx
# The winner's return, at once and once: a second return is told it is not lent.
"$cli" return "$base?catalogue=Films" DVD-0001 >out 2>err
check "the return" 0 $? grep -q "returned \"Am.lie\" from $winner" out
"$cli" return "$base?catalogue=Films" DVD-0001 >out 2>err
check "a second return" 1 $? grep -q 'is not lent' err
"$cli" lend-log "$base?catalogue=Films" >out 2>err
check "the log holds the lend and the return" 0 $? test "$(grep -c 'lent to Desk' out)" -eq 2
# A borrower with as many items as the catalogue's rules allow is refused.
sed 's|<LENDMAXITEMS>0</LENDMAXITEMS>|<LENDMAXITEMS>1</LENDMAXITEMS>|' Sample.invx >Limited.invx
"$cli" publish Limited.invx "$base" --name Limited >/dev/null 2>err
"$cli" lend "$base?catalogue=Limited" DVD-0005 Ann >out 2>err
check "a first lend within the limit" 0 $?
"$cli" lend "$base?catalogue=Limited" DVD-0006 Ann >out 2>err
check "a second over it" 1 $? grep -q "Ann has as many items as the catalogue's lend rules allow" err
"$cli" lend "$base?catalogue=Films" DVD-0004 "" >out 2>err
check "a lend to no one" 2 $?
"$cli" lend "$base?catalogue=Films" NO-SUCH Ann >out 2>err
check "an unknown reference" 1 $? grep -q "has no item with the reference NO-SUCH" err

# Rights are the database's own: a role that may only read fetches the catalogue, and its lend is
# refused with the server's reason.
psql -qc "CREATE ROLE reader LOGIN PASSWORD 'reads'" -c "GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader" >/dev/null
reader="postgresql://reader@localhost:$PGPORT/$PGDATABASE?catalogue=Films"
PGPASSWORD=reads "$cli" fetch-copy "$reader" back/Reader.invx >out 2>err
check "a reader fetches" 0 $? test -s back/Reader.invx
PGPASSWORD=reads "$cli" lend "$reader" BLU-0003 Ann >out 2>err
check "a reader's lend is refused" 1 $? grep -q "nothing was changed: .*permission denied" err

# A catalogue that does not exist, a server that is not there: said, nothing written.
"$cli" fetch-copy "$base?catalogue=Nothing" back/Nothing.invx >out 2>err
check "no such catalogue" 1 $? grep -q 'no shared catalogue named "Nothing"' err
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$cli" fetch-copy "postgresql://nobody:secret@127.0.0.1:$port/db?catalogue=Films" back/Down.invx >out 2>err
check "a server that is not there" 1 $? grep -q "cannot reach postgresql://nobody@127.0.0.1:$port/db?catalogue=Films: .*onnect" err
check "its password is not shown" 0 0 test "$(grep -c secret err)" -eq 0
test ! -e back/Nothing.invx && test ! -e back/Down.invx
check "nothing written" 0 $?

echo "shared catalogue tests: $passed passed, $failed failed"
[ $failed -eq 0 ]
