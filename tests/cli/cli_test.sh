#!/usr/bin/env bash
# invenario-cli on good, bad and special files: exit statuses, what is written and what is not.
set -u
cli=$1
sample=$2
make_metadata_files=$3
work=$(mktemp -d)
children=()
trap 'kill "${children[@]}" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
passed=0
failed=0
# The messages in English whatever the desktop's language (a test below chooses German).
unset LANGUAGE INVENARIO_LANG

check() {  # check NAME EXPECTED-STATUS ACTUAL-STATUS [CONDITION...]
    local name=$1 expected=$2 actual=$3
    shift 3
    if [ "$actual" = "$expected" ] && { [ $# -eq 0 ] || "$@"; }; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name (status $actual, expected $expected)"
    fi
}
missing() { [ ! -e "$1" ]; }
same() { cmp -s "$1" "$2"; }
says() { grep -q "$1" "$work/err"; }

cp "$sample" "$work/good.invx"
"$cli" resave "$work/good.invx" "$work/copy.invx" 2>"$work/err"
check "a catalogue is saved" 0 $? test -s "$work/copy.invx"
"$cli" resave "$work/copy.invx" "$work/copy2.invx" 2>"$work/err"
check "a file the program wrote comes back byte for byte" 0 $? same "$work/copy.invx" "$work/copy2.invx"

"$cli" info "$work/good.invx" >/dev/null 2>"$work/err"
check "a question is shown with the answer the tool gives" 0 $? \
    grep -q "Click YES to restore .* \[answered No\]$" "$work/err"

printf 'Shopping list\nmilk\n' >"$work/notes.txt"
"$cli" resave "$work/notes.txt" "$work/out.invx" 2>"$work/err"
check "no catalogue, nothing written" 1 $? missing "$work/out.invx"
"$cli" info "$work/notes.txt" >"$work/out" 2>"$work/err"
check "info of no catalogue" 1 $? says "not an Invenario catalogue"
check "prints no properties of it" 0 0 test ! -s "$work/out"
"$cli" loans "$work/notes.txt" >/dev/null 2>"$work/err"
check "loans of no catalogue" 1 $? says "not an Invenario catalogue"
"$cli" stats "$work/notes.txt" >/dev/null 2>"$work/err"
check "stats of no catalogue" 1 $? says "not an Invenario catalogue"

# A catalogue cut short inside its items: told, and saved only when forced.
head -c "$(($(stat -c %s "$sample") * 2 / 3))" "$sample" >"$work/cut.invx"
"$cli" resave "$work/cut.invx" "$work/cut-out.invx" 2>"$work/err"
check "a cut catalogue is not saved" 1 $? missing "$work/cut-out.invx"
says "ended early" || { failed=$((failed + 1)); echo "FAILED: no word of the early end"; }
"$cli" resave --force "$work/cut.invx" "$work/cut-out.invx" 2>"$work/err"
check "a cut catalogue saved when forced" 0 $? test -s "$work/cut-out.invx"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$work/cut-out.invx"
check "what it writes is well-formed" 0 $?

# Special files: refused at once, never replaced.
mkfifo "$work/fifo"
timeout 10 "$cli" info "$work/fifo" >/dev/null 2>"$work/err"
check "info of a FIFO" 1 $? says "not a regular file"
timeout 10 "$cli" info /dev/zero >/dev/null 2>"$work/err"
check "info of /dev/zero" 1 $?
timeout 10 "$cli" resave "$work/good.invx" "$work/fifo" 2>"$work/err"
check "saving over a FIFO" 1 $? test -p "$work/fifo"
ln -s "$work/named.invx" "$work/dangling.invx"
"$cli" resave "$work/good.invx" "$work/dangling.invx" 2>"$work/err"
check "a dangling link names the file written" 0 $? test -L "$work/dangling.invx" -a -f "$work/named.invx"

# Control characters in values are written as spaces, so any XML parser reads the file.
sed 's/Title="Casablanca"/Title="Casa\x01blan\x1bca"/' "$sample" >"$work/controls.invx"
"$cli" resave "$work/controls.invx" "$work/controls-out.invx" 2>"$work/err"
check "control characters saved" 0 $? grep -q 'Title="Casa blan ca"' "$work/controls-out.invx"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$work/controls-out.invx"
check "and the file is well-formed" 0 $?

# Text/CSV: export, import into a new catalogue, export again gives the same file.
"$cli" export-csv "$work/good.invx" "$work/a.csv" 2>"$work/err"
check "export-csv" 0 $? test -s "$work/a.csv"
"$cli" import-csv "$work/a.csv" "$work/from-csv.invx" 2>"$work/err"
check "import-csv into a new catalogue" 0 $? says "Import operation completed: 34 items"
"$cli" export-csv "$work/from-csv.invx" "$work/b.csv" 2>"$work/err"
check "the round trip gives the same file" 0 $? same "$work/a.csv" "$work/b.csv"
"$cli" import-csv "$work/a.csv" "$work/from-csv.invx" 2>"$work/err"
check "a new catalogue is never written over an old one" 1 $?
"$cli" import-csv "$work/a.csv" --into "$work/from-csv.invx" 2>"$work/err"
check "import-csv adds to an existing catalogue" 0 $? says "34 items"
# The messages in German, chosen by --lang, by INVENARIO_LANG or by the desktop's language.
"$cli" --lang de import-csv "$work/a.csv" "$work/german.invx" 2>"$work/err"
check "--lang de says it in German" 0 $? says "Import abgeschlossen: 34 Einträge"
rm -f "$work/german.invx"
INVENARIO_LANG=de "$cli" import-csv "$work/a.csv" "$work/german.invx" 2>"$work/err"
check "INVENARIO_LANG=de too" 0 $? says "Import abgeschlossen"
rm -f "$work/german.invx"
LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= "$cli" import-csv "$work/a.csv" "$work/german.invx" 2>"$work/err"
check "and the desktop's German" 0 $? says "Import abgeschlossen"
rm -f "$work/german.invx"
LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=C.UTF-8 "$cli" import-csv "$work/a.csv" "$work/german.invx" 2>"$work/err"
check "English messages under LC_MESSAGES=C" 0 $? says "Import operation completed"
"$cli" info "$work/from-csv.invx" >"$work/out" 2>&1
check "and it holds both" 0 $? grep -q "Items: 68" "$work/out"
# An older catalogue: a compound file made from the plain-text fixture, into a new catalogue and
# then once more into the same one; a file of neither form writes nothing.
legacy_text="$(dirname "$0")/../data/legacy/Collection.txt"
"$make_metadata_files" --compound "$work/old.Inv" Contents "$legacy_text"
"$cli" import-legacy "$work/old.Inv" "$work/from-legacy.invx" >"$work/out" 2>"$work/err"
check "import-legacy into a new catalogue" 0 $? grep -q "7 items imported" "$work/out"
"$cli" info "$work/from-legacy.invx" >"$work/out" 2>&1
check "it holds the old catalogue's items" 0 $? grep -q "Items: 7" "$work/out"
check "and its type lists" 0 $? grep -q "Western" "$work/from-legacy.invx"
"$cli" import-legacy "$legacy_text" "$work/from-legacy.invx" >"$work/out" 2>"$work/err"
"$cli" info "$work/from-legacy.invx" >"$work/out" 2>&1
check "import-legacy of the plain text adds to it" 0 $? grep -q "Items: 14" "$work/out"
head -c 3000 /dev/urandom | tr '\000' x >"$work/random.Inv"
printf '\000\001' >>"$work/random.Inv"
"$cli" import-legacy "$work/random.Inv" "$work/none.invx" >"$work/out" 2>"$work/err"
check "a file of neither form is refused" 1 $? says "step #01"
check "and nothing is written" 0 $? missing "$work/none.invx"
# The loans of two catalogues and their due dates in a calendar file that a real iCalendar
# reader takes: one event per loan, identities that stay the same from one run to the next.
cp "$work/good.invx" "$work/second.invx"
"$cli" loans "$work/good.invx" "$work/second.invx" --ics "$work/loans.ics" >"$work/out" 2>"$work/err"
check "loans of two catalogues" 0 $? grep -q "^18 loans" "$work/out"
"$cli" loans "$work/good.invx" "$work/second.invx" --ics "$work/loans2.ics" >/dev/null 2>"$work/err"
/usr/bin/python3 - "$work/loans.ics" "$work/loans2.ics" "$work/out" <<'PY'
import datetime, sys
from icalendar import Calendar
def events(path):
    return [c for c in Calendar.from_ical(open(path, 'rb').read()).walk() if c.name == 'VEVENT']
first, second = events(sys.argv[1]), events(sys.argv[2])
assert len(first) == 18, len(first)
uids = [str(e['UID']) for e in first]
assert len(set(uids)) == 18, uids
assert uids == [str(e['UID']) for e in second]
listed = open(sys.argv[3], encoding='utf-8').read()
for e in first:
    start, end = e.decoded('DTSTART'), e.decoded('DTEND')
    assert type(start) is datetime.date and end - start == datetime.timedelta(days=1), (start, end)
    summary = str(e['SUMMARY'])
    assert summary.startswith('Return: ') and summary.endswith(')'), summary
    assert start.strftime('%Y/%m/%d') in listed, start
assert any(str(e['SUMMARY']) == 'Return: Cien años de soledad (Marc Dubois)' for e in first)
PY
check "the calendar file reads back with one event per loan" 0 $?
"$cli" loans "$work/good.invx" --ics "$work/no/such/folder/l.ics" >/dev/null 2>"$work/err"
check "a calendar that cannot be written" 1 $? says "could not be written"
# An export edited elsewhere comes back as an update of the same items: first a dry run that
# changes nothing, then the update, then nothing left to change.
cp "$work/good.invx" "$work/update.invx"
sed 's/;UGC/;UGC Films/' "$work/a.csv" >"$work/edited.csv"
"$cli" import-csv "$work/edited.csv" --into "$work/update.invx" --update-by reference --dry-run >"$work/out" 2>"$work/err"
check "the update's dry run tells the change" 0 $? grep -q "Brand: UGC -> UGC Films" "$work/out"
check "and writes nothing" 0 $? same "$work/good.invx" "$work/update.invx"
edited_line=$(grep -n "UGC Films" "$work/edited.csv" | cut -d: -f1)
check "it names the line as an editor numbers it" 0 0 grep -q "^changed: line $edited_line \"" "$work/out"
"$cli" import-csv "$work/edited.csv" --into "$work/update.invx" --update-by reference >"$work/out" 2>"$work/err"
check "the update changes one item" 0 $? grep -q "^1 changed, 0 new, 0 unmatched, 33 unchanged" "$work/out"
"$cli" import-csv "$work/edited.csv" --into "$work/update.invx" --update-by title --dry-run >"$work/out" 2>"$work/err"
check "after it, nothing is left to change" 0 $? grep -q "^0 changed, 0 new, 0 unmatched, 34 unchanged" "$work/out"
"$cli" import-csv "$work/edited.csv" "$work/nowhere.invx" --update-by title >/dev/null 2>"$work/err"
check "an update needs an existing catalogue" 2 $? missing "$work/nowhere.invx"
"$cli" export-csv "$work/good.invx" "$work/q.csv" --quotes --index --separator , 2>"$work/err"
python3 - "$work/q.csv" <<'PY'
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
assert len(rows) == 35 and len({len(r) for r in rows}) == 1, (len(rows), {len(r) for r in rows})
PY
check "a CSV reader takes every line as one row of the same length" 0 $?
"$cli" export-csv "$work/good.invx" 2>"$work/err"
check "export-csv without its file is a usage error" 2 $?

# The web page through the default template: well-formed HTML (and XML), every item, its icon
# and its picture beside it.
mkdir -p "$work/web" "$work/Pictures"
cp "$(dirname "$sample")"/Pictures/* "$work/Pictures/"
"$cli" export-html "$work/good.invx" "$work/web/page.html" --copy-pictures --copy-icons 2>"$work/err"
check "export-html" 0 $? test -s "$work/web/page.html"
xmllint --html --noout "$work/web/page.html" 2>"$work/lint" && [ ! -s "$work/lint" ]
check "the page is well-formed HTML" 0 $?
xmllint --noout "$work/web/page.html"
check "and well-formed XML" 0 $?
check "with every item" 34 "$(grep -c 'class="item"' "$work/web/page.html")"
check "its icons beside it" 98 "$(ls "$work/web"/icon*.png | wc -l)"
check "and its pictures" 0 0 test -s "$work/web/amelie.jpg"
check "no byte order mark" 0 0 test "$(head -c 3 "$work/web/page.html" | od -An -tx1 | tr -d ' ')" != efbbbf
# One page per item through a FILE-mode template, into a folder made for it.
"$cli" export-html "$work/good.invx" "$work/pages" --template "$HOME/Documents/Invenario/inv_report_item.html" \
    --no-copy-icons --no-copy-pictures --title-names 2>"$work/err"
check "export-html one page per item" 0 $? test -s "$work/pages/Casablanca.html"
check "as many pages as items" 34 "$(ls "$work/pages" | wc -l)"
# Escaped values: a title cannot add markup to the page.
sed 's/Title="Casablanca"/Title="Tom \&amp; Jerry \&lt;script\&gt;alert(1)\&lt;\/script\&gt;"/' "$sample" >"$work/evil.invx"
"$cli" export-html "$work/evil.invx" "$work/web/evil.html" --no-copy-icons --no-copy-pictures 2>"$work/err"
check "a title with markup is shown as text" 0 $? grep -q 'Tom &amp; Jerry &lt;script&gt;alert(1)&lt;/script&gt;' "$work/web/evil.html"
: >"$work/empty.html"
"$cli" export-html "$work/good.invx" "$work/web/x.html" --template "$work/empty.html" 2>"$work/err"
check "an empty template is refused" 1 $? says "is empty"
"$cli" export-html "$work/good.invx" "$work/web/x.html" --template "$work/none.html" 2>"$work/err"
check "a missing template is named" 1 $? says "Template file not found"
"$cli" export-html "$work/good.invx" "$work/nowhere/x.html" --no-copy-icons 2>"$work/err"
check "an output that cannot be created" 1 $? says "could not be written to .*nowhere/x.html"

# fetch through a proxy that asks for a login: with it the page comes, without it the proxy's
# refusal is told.
if command -v tinyproxy >/dev/null; then
    python3 "$(dirname "$0")/../net/http_server.py" >"$work/port" &
    children+=($!)
    proxyPort=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    printf 'Port %s\nListen 127.0.0.1\nAllow 127.0.0.1\nLogLevel Critical\nBasicAuth ann s3cret\n' "$proxyPort" >"$work/tinyproxy.conf"
    tinyproxy -d -c "$work/tinyproxy.conf" >/dev/null 2>&1 &
    children+=($!)
    for _ in $(seq 50); do [ -s "$work/port" ] && (echo >/dev/tcp/127.0.0.1/"$proxyPort") 2>/dev/null && break; sleep 0.1; done
    mkdir -p "$XDG_CONFIG_HOME/Tallowby"
    printf '[Application]\nProxyUrl=127.0.0.1\nProxyPort=%s\nProxyUsr=ann\nProxyPwd=s3cret\n' "$proxyPort" \
        >"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    "$cli" fetch "http://127.0.0.1:$(head -1 "$work/port")/ok" >"$work/out" 2>"$work/err"
    check "fetch through the proxy with its login" 0 $? grep -q "^200 27 bytes" "$work/out"
    sed -i 's/^ProxyUsr=ann$/ProxyUsr=/' "$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    "$cli" fetch "http://127.0.0.1:$(head -1 "$work/port")/ok" >"$work/out" 2>"$work/err"
    check "without the login the proxy refuses" 1 $? says "refused: HTTP/1.0 407"
    rm -f "$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
fi
# An audio CD by its TOC, looked up on a local CDDB server, becomes an item of a new catalogue.
python3 "$(dirname "$0")/../net/http_server.py" --cddb "$(dirname "$0")/../data/cddb" >"$work/cddbport" &
children+=($!)
for _ in $(seq 50); do [ -s "$work/cddbport" ] && break; sleep 0.1; done
cddb="http://127.0.0.1:$(head -1 "$work/cddbport")/~cddb/cddb.cgi"
"$cli" cddb --toc "3 150 14672 27367 600" "$work/cd.invx" --server "$cddb" >"$work/out" 2>"$work/err"
check "cddb adds the album" 0 $? grep -q "^match rock 1e025603 The Testers" "$work/out"
"$cli" info "$work/cd.invx" >"$work/out" 2>&1
check "as one item" 0 $? grep -q "Items: 1" "$work/out"
grep -q 'Summary="01 - Opening (00:03:13)' "$work/cd.invx"
check "with its tracks" 0 $?
"$cli" cddb --toc "1 150 100" "$work/cd.invx" --server "$cddb" >"$work/out" 2>"$work/err"
check "a server error is told" 1 $? says "403 Database entry is corrupt"
"$cli" cddb --toc "3 150 100 200 600" "$work/cd.invx" --server "$cddb" >"$work/out" 2>"$work/err"
check "a TOC that is no disc" 1 $? says "offsets must rise"
"$cli" cddb "$work/cd.invx" 2>"$work/err"
check "cddb without a TOC or drive is a usage error" 2 $?
# A catalogue changed by another program while the command waited for the server is not
# written over, unless forced.
slow="http://127.0.0.1:$(head -1 "$work/cddbport")/slow/2/~cddb/cddb.cgi"
cp "$work/cd.invx" "$work/cd-before.invx"
( sleep 1; cp "$sample" "$work/cd.invx" ) &
changer=$!
"$cli" cddb --toc "3 150 14672 27367 600" "$work/cd.invx" --server "$slow" >"$work/out" 2>"$work/err"
check "a catalogue changed meanwhile is kept" 1 $? same "$work/cd.invx" "$sample"
says "changed on disk by another program" || { failed=$((failed + 1)); echo "FAILED: no word of the change"; }
wait "$changer"
( sleep 1; cp "$work/cd-before.invx" "$work/cd.invx" ) &
changer=$!
"$cli" cddb --toc "3 150 14672 27367 600" "$work/cd.invx" --server "$slow" --force >"$work/out" 2>"$work/err"
check "and written over with --force" 0 $?
wait "$changer"

# Website queries against a local copy of the sites: the shipped descriptions with their hosts
# pointed at the test server.
python3 "$(dirname "$0")/../net/http_server.py" --root "$(dirname "$0")/../data/webquery" >"$work/siteport" &
children+=($!)
for _ in $(seq 50); do [ -s "$work/siteport" ] && break; sleep 0.1; done
site="http://127.0.0.1:$(head -1 "$work/siteport")/site"
"$cli" web-query WIKIPEDIA x --check >"$work/out" 2>"$work/err"
check "the shipped descriptions are installed on first use" 0 $? test -s "$work/Documents/Invenario/ImportQueryCfg.ini"
sed -E "s#https://(en.wikipedia.org|musicbrainz.org|covers.openlibrary.org|openlibrary.org|www.ebay.com|coverartarchive.org|api.discogs.com|api.upcitemdb.com)#$site/\1#g" \
    "$work/Documents/Invenario/ImportQueryCfg.ini" >"$work/sites.ini"
"$cli" web-query MusicBrainz "abbey road" --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "MusicBrainz is not asked without a contact address" 1 $? says "asks every program to send a contact address"
mkdir -p "$XDG_CONFIG_HOME/Tallowby"
printf '[Import]\nImpWebContact=collector@example.org\n' >"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
"$cli" web-query MusicBrainz "abbey road" --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "web-query lists the results" 0 $? grep -q "^2	Abbey Road (50th anniversary)	$site/musicbrainz.org/ws/2/release/5c2b0f64" "$work/out"
# A search that lands on an item's own page lists that one result.
sed -E "s#^urlquery=$site/www.ebay.com/sch/i.html\?_nkw=%1#urlquery=$site/www.ebay.com/itm/%1#" "$work/sites.ini" >"$work/direct.ini"
"$cli" web-query EBAY "casablanca" --descriptions "$work/direct.ini" >"$work/out" 2>"$work/err"
check "a search landing on an item's page lists it" 0 $? grep -q "^1	.*	$site/www.ebay.com/itm/casablanca$" "$work/out"
for section in DVDDATABASE EBAY MUSICBRAINZ WIKIPEDIA OPENLIBRARY; do
    "$cli" web-query "$section" "some words" --pick 1 "$work/web.invx" --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
    check "web-query --pick imports from $section" 0 $? grep -q "^added " "$work/out"
done
"$cli" info "$work/web.invx" >"$work/out" 2>&1
check "five items" 0 $? grep -q "Items: 5" "$work/out"
# Items by their codes: checked by their check digits, looked up, added; a code twice or already in
# the catalogue is not added again; a site that answers with an error fails the run.
"$cli" add-by-code OPENLIBRARY "$work/codes.invx" 978-0-618-64015-7 9780618640158 9780000000002 0618640150 \
    --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "add-by-code adds what it finds" 0 $? grep -q '^added: 978-0-618-64015-7 "The Lord of the Rings"' "$work/out"
check "and says what it did with each code" 0 0 grep -q "^1 added, 1 not found, 1 invalid, 1 already in the catalogue, 0 failed" "$work/out"
check "with its cover" 0 0 grep -q 'Reference="9780618640157".*Picture="The Lord of the Rings' "$work/codes.invx"
"$cli" add-by-code OPENLIBRARY "$work/codes.invx" 9780618640157 --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "a code already in the catalogue is not looked up again" 0 $? grep -q "^already in the catalogue: 9780618640157" "$work/out"
sed -E "s#^urlcode=.*#urlcode=http://127.0.0.1:$(head -1 "$work/siteport")/status/503?%1#" "$work/sites.ini" >"$work/sites-down.ini"
"$cli" add-by-code OPENLIBRARY "$work/codes.invx" 4006381333931 --descriptions "$work/sites-down.ini" >"$work/out" 2>"$work/err"
check "a site that answers 503 fails the run" 1 $? grep -q "^failed: 4006381333931 the site answered 503" "$work/out"
# The shipped lookups of music and films by barcode: MusicBrainz (its cover from the Cover Art
# Archive), Discogs (only with the user's token), UPCitemdb.
"$cli" add-by-code MUSICBRAINZ "$work/codes.invx" 077774644624 036000291452 --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "MusicBrainz finds a release by its UPC" 0 $? grep -q '^added: 077774644624 "Abbey Road"' "$work/out"
check "and knows when it has none" 0 0 grep -q "^not found: 036000291452" "$work/out"
check "with its cover" 0 0 grep -q 'Author="The Beatles".*Reference="0077774644624".*Picture="Abbey Road[ (2)]*.png"' "$work/codes.invx"
"$cli" add-by-code DISCOGS "$work/discogs.invx" 077774644624 --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "Discogs without its token asks for it and sends nothing" 1 $? says "needs your Discogs personal access token"
"$cli" add-by-code UPCITEMDB "$work/films.invx" 085391163541 --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "a film by its UPC" 0 $? grep -q '^added: 085391163541 "Casablanca (DVD, 1942)"' "$work/out"
grep -q 'Brand="Warner Home Video".*Picture="Casablanca (DVD, 1942).png"' "$work/films.invx"
check "with its studio and cover" 0 $?
printf 'ImpWebSiteKeys=DISCOGS=my-token\n' >>"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
"$cli" add-by-code DISCOGS "$work/discogs.invx" 077774644624 --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "with it, Discogs finds the release" 0 $? grep -q '^added: 077774644624 "The Beatles - Abbey Road"' "$work/out"
"$cli" fetch "$site/../requests" --out "$work/asked" >/dev/null 2>&1
check "and the token went with the request" 0 $? grep -q "database/search?barcode=077774644624&type=release&per_page=1&token=my-token" "$work/asked"
# Codes read from photos of their barcodes.
if command -v zint >/dev/null; then
    zint --scale=3 -b 13 -d 9780618640157 -o "$work/back.png"
    "$cli" add-by-code OPENLIBRARY "$work/photo.invx" --from-picture "$work/back.png" --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
    check "--from-picture reads the barcode of a photo" 0 $? grep -q '^added: 9780618640157 "The Lord of the Rings"' "$work/out"
    check "and says how many it found" 0 0 grep -q "back.png: 1 barcode" "$work/err"
fi
grep -q 'Title="The Lord of the Rings".*Picture="The Lord of the Rings.jpg"' "$work/web.invx" &&
    test -s "$work/Documents/Invenario/Pictures/The Lord of the Rings.jpg"
check "with their pictures" 0 $?
grep -q "^THE_LORD_OF_THE_RINGS=$site/openlibrary.org/search.json?q=isbn%3A9780618640157" "$work/Documents/Invenario/Website.ini"
check "and their links" 0 $?
sed 's#item_title=<span role="heading" aria-level="3">|</span>#item_title=<h3 class="s-item__title">|</h3>#' "$work/sites.ini" >"$work/changed.ini"
"$cli" web-query EBAY "casablanca" --check --descriptions "$work/changed.ini" >"$work/out" 2>"$work/err"
check "--check names the key that no longer matches" 0 $? grep -q "^item_title        MISSING" "$work/out"
grep -q '^result_title      found    "Casablanca DVD 1942 Humphrey Bogart"' "$work/out"
check "and what the others give" 0 $?
"$cli" web-query NOSUCH x --descriptions "$work/sites.ini" >"$work/out" 2>"$work/err"
check "an unknown site is a description error" 1 $? says "step #02"
"$cli" web-query EBAY x --pick 1 2>"$work/err"
check "--pick without a catalogue is a usage error" 2 $?

"$cli" fetch 2>"$work/err"
check "fetch without an address is a usage error" 2 $?

# What the folder scan's readers find, one value a line and the readers' text lines verbatim.
mkdir "$work/media"
"$make_metadata_files" "$work/media"
"$cli" metadata "$work"/media/* >"$work/out" 2>"$work/err"
check "metadata of every kind" 0 $? grep -q "^mp3.bitrate: 128$" "$work/out"
for line in "^jpeg.frame: 64 x 48 pixels, 3 x 8 bits color$" "^exif.lines:$" "^  Exposure time           1/125$" \
    "^avi.frame_rate: 25$" "^Frame rate: 25.00$" "^mp3.track: 1$" "^html.title: page 0$" \
    "^version.FileDescription: Test library$" "^version.file_version: 1.2.3.4$" "^ole.Title: Annual report$" \
    "^Title: Annual report$" "^file: $work/media/song.mp3$"; do
    grep -q "$line" "$work/out"
    check "metadata prints $line" 0 $?
done
"$cli" metadata "$work/media/song.mp3" "$work/no-such-file" >"$work/out" 2>"$work/err"
check "a missing file is named and the others still read" 1 $? says "cannot read $work/no-such-file"
grep -q "^mp3.title: Blue in Green$" "$work/out"
check "and the readable file is listed" 0 $?
"$cli" metadata 2>"$work/err"
check "metadata without a file is a usage error" 2 $?

# The folder scan: one item per file with its metadata; special files are not read.
mkfifo "$work/media/pipe.mp3"
mkdir "$work/media/sub" && printf 'notes' >"$work/media/sub/notes.txt"
timeout 30 "$cli" scan "$work/media" "$work/scanned.invx" --metadata --add-path --link --recurse >"$work/out" 2>"$work/err"
check "scan of a folder" 0 $? grep -q "^7 files found, 7 items added, 7 links stored$" "$work/out"
grep -q 'Title="Blue in Green"' "$work/scanned.invx" && grep -q 'Author="Ada Lovelace"' "$work/scanned.invx" &&
    grep -q 'Title="Test library v1.2.3.4"' "$work/scanned.invx" && grep -q "Custom1=\"$work/media/sub/\"" "$work/scanned.invx"
check "the items carry their metadata and folders" 0 $?
grep -q "^BLUE_IN_GREEN=$work/media/song.mp3$" "$work/Documents/Invenario/Website.ini"
check "and the links are stored" 0 $?
"$cli" scan "$work/media" "$work/mp3.invx" --extensions ".MP3" >"$work/out" 2>"$work/err"
check "only the files of the extensions" 0 $? grep -q " 1 items added" "$work/out"
"$cli" scan "$work/media/song.mp3" "$work/none.invx" 2>"$work/err"
check "a file is no folder" 1 $? missing "$work/none.invx"
"$cli" scan "$work/media" 2>"$work/err"
check "scan without a catalogue is a usage error" 2 $?
# Names that are no UTF-8, hold a line break or markup, 50 folders deep: a well-formed catalogue.
mkdir "$work/odd" && printf x >"$work/odd/$(printf 'bad\xffname.txt')" && printf x >"$work/odd/$(printf 'two\nlines.txt')"
printf x >"$work/odd/a&b<c>\"d\".txt"
deep="$work/odd"; for i in $(seq 1 50); do deep="$deep/level$i"; done
mkdir -p "$deep" && printf x >"$deep/bottom.txt"
"$cli" scan "$work/odd" "$work/odd.invx" --recurse --add-path >"$work/out" 2>"$work/err"
check "odd names scanned" 0 $? grep -q "^4 files found, 4 items added" "$work/out"
xmllint --noout "$work/odd.invx" 2>/dev/null && "$cli" resave "$work/odd.invx" "$work/odd2.invx" 2>"$work/err"
check "into a well-formed catalogue that reads back" 0 $?

# Late reminders from a timer: each late loan reminded once over a local SMTP server (Debian's
# aiosmtpd), never twice; a dry run sends nothing.
if /usr/bin/python3 -c 'import aiosmtpd' 2>/dev/null; then
    mkdir -p "$work/inbox" "$work/Documents/Invenario" "$XDG_CONFIG_HOME/Tallowby"
    /usr/bin/python3 "$(dirname "$0")/../net/smtp_server.py" --out "$work/inbox" >"$work/smtpport" &
    children+=($!)
    for _ in $(seq 100); do [ -s "$work/smtpport" ] && break; sleep 0.1; done
    printf '[Application]\nSmtpServer=127.0.0.1\nSmtpPort=%s\nSmtpSecurity=0\n' "$(head -1 "$work/smtpport")" \
        >"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    printf '<?xml version="1.0" encoding="windows-1252"?>\r\n<INVENARIO.PEOPLELIST><VERSIONINFO><FILEVERSION>700</FILEVERSION></VERSIONINFO><PEOPLE><item Name="Marc Dubois" Email="marc@example.org"/></PEOPLE></INVENARIO.PEOPLELIST>' \
        >"$work/Documents/Invenario/People.xml"
    "$cli" remind "$work/good.invx" --dry-run >"$work/out" 2>"$work/err"
    check "remind --dry-run" 0 $? grep -q '^would remind: "Casablanca" to marc@example.org' "$work/out"
    check "sends nothing" 0 "$(ls "$work/inbox" | wc -l)"
    "$cli" remind "$work/good.invx" >"$work/out" 2>"$work/err"
    check "the settings' placeholder sender is refused before the server" 1 $? grep -q "not an address a mail server takes" "$work/out"
    check "and nothing reaches the server" 0 "$(ls "$work/inbox" | wc -l)"
    printf 'SenderMail=me@example.org\n' >>"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    "$cli" remind "$work/good.invx" >"$work/out" 2>"$work/err"
    check "remind sends the late loans' reminders" 0 $? grep -q '^reminded: "Casablanca" to marc@example.org' "$work/out"
    sent=$(ls "$work/inbox"/*.eml | wc -l)
    check "at least the three late loans of Marc" 0 0 test "$sent" -ge 3
    /usr/bin/python3 "$(dirname "$0")/../net/mime_summary.py" "$work/inbox/1.eml" >"$work/summary"
    check "with the template filled in" 0 $? grep -q 'Hello Marc Dubois' "$work/summary"
    "$cli" remind "$work/good.invx" >"$work/out" 2>"$work/err"
    check "the second time nothing" 0 $? grep -q ' 0 reminded now' "$work/out"
    check "and nothing reaches the server" "$sent" "$(ls "$work/inbox"/*.eml | wc -l)"
    printf 'SmtpUsr=marc\nSmtpPwd=protected:v1:bm90IHJlYWRhYmxlIHdpdGggdGhpcyBrZXkgYXQgYWxs\n' >>"$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    rm -f "$work/Documents/Invenario/Reminders.ini"
    "$cli" remind "$work/good.invx" >"$work/out" 2>"$work/err"
    check "a password that cannot be read is told, nothing sent" 1 $? says "password .*could not be read"
    check "and nothing reaches the server" "$sent" "$(ls "$work/inbox"/*.eml | wc -l)"
    rm -f "$XDG_CONFIG_HOME/Tallowby/Invenario.ini"
    "$cli" remind "$work/good.invx" >"$work/out" 2>"$work/err"
    check "no mail server set" 1 $? says "no mail server is set"
fi

# Printing into a PDF without a display: the header, the footer with the page count and the
# titles in the view's order.
if command -v pdftotext >/dev/null; then
    "$cli" print "$sample" "$work/print.pdf" --layout-from-document >"$work/out" 2>"$work/err"
    check "print to PDF" 0 $? grep -q "^2 page(s), 34 items" "$work/out"
    pdftotext -layout "$work/print.pdf" "$work/print.txt"
    check "with the document's title in the header" 0 $? grep -q "Sample collection" "$work/print.txt"
    check "and the footer's banner and page count" 0 0 grep -q "Invenario 7.1.*Page 1 / 2" "$work/print.txt"
    check "the titles in view order" 0 0 test "$(grep -n "Amélie\|Casablanca" "$work/print.txt" | head -1 | grep -c Amélie)" = 1
    check "every value whole" 0 0 grep -q "Amélie  *Comedy  *UGC  *Jean-Pierre Jeunet  *2001  *France  *5  *02:02:00  *2024/03/12" "$work/print.txt"
    check "the columns that do not fit continue, led by the title" 0 0 grep -q "^Casablanca  *DVD-0002 .*Marc Dubois" "$work/print.txt"
    "$cli" print "$sample" "$work/page2.pdf" --pages 2- >"$work/out" 2>"$work/err"
    check "a page range" 0 $? grep -q "^1 page(s), 34 items" "$work/out"
    check "prints its pages alone" 0 0 test "$(pdftotext "$work/page2.pdf" - | grep -c "Page 2 / 2")" = 1
    "$cli" print "$sample" "$work/page9.pdf" --pages 9 >"$work/out" 2>"$work/err"
    check "a range past the end writes nothing" 1 $? says "no page in that range"
    check "and leaves no file" 0 0 test ! -e "$work/page9.pdf"
    "$cli" print "$sample" "$work/bad.pdf" --pages 5-2 >"$work/out" 2>"$work/err"
    check "a backward range is refused" 2 $? says "pages wants a range"
    "$cli" print "$sample" "$work/no/such/folder/print.pdf" >"$work/out" 2>"$work/err"
    check "an unwritable PDF is told" 1 $? says "cannot write .*print.pdf: No such file or directory"
fi

# Statistics as text and CSV, and the chart as a picture.
"$cli" stats "$sample" --field 1 >"$work/out" 2>"$work/err"
check "stats of the types" 0 $? grep -q "^  Novel	3" "$work/out"
check "with the summary" 0 0 grep -q "^Items (shown): 34" "$work/out"
"$cli" stats "$sample" --csv >"$work/stats.csv" 2>"$work/err"
check "stats as CSV" 0 $? grep -q '^Lending Statistics,Late,[0-9]' "$work/stats.csv"
python3 -c 'import csv, sys; rows = list(csv.reader(open(sys.argv[1], encoding="utf-8"))); sys.exit(0 if all(len(r) == 3 for r in rows) else 1)' "$work/stats.csv"
check "three fields a row" 0 $?
"$cli" stats "$sample" --chart "$work/chart.png" --size 640x400 >/dev/null 2>"$work/err"
check "the chart as PNG" 0 $? test "$(head -c 4 "$work/chart.png" | od -An -tx1 | tr -d ' ')" = 89504e47
"$cli" stats "$sample" --chart "$work/chart.gif" >/dev/null 2>"$work/err"
check "a format without a writer is told" 1 $? says "cannot be written"
"$cli" stats "$sample" --field 9 >/dev/null 2>&1
check "a statistic that does not exist" 2 $?

# An output that is one of the command's inputs is refused, and the input stays as it was.
cp "$sample" "$work/self.invx"
ln -s self.invx "$work/self-link.invx"
"$cli" export-csv "$work/good.invx" "$work/self.csv" 2>"$work/err"
for run in "export-csv $work/self.invx $work/self.invx" "export-html $work/self.invx $work/./self.invx" \
           "print $work/self.invx $work/self-link.invx" "loans $work/good.invx $work/self.invx --ics $work/self.invx" \
           "stats $work/self.invx --chart $work/self-link.invx" "import-csv $work/self.csv $work/self.csv" \
           "import-legacy $work/self.invx $work/self.invx"; do
    $cli $run >/dev/null 2>"$work/err"
    check "$run" 1 $? same "$work/self.invx" "$sample"
    says "also an input of this command" || { failed=$((failed + 1)); echo "FAILED: no word of the input for $run"; }
done

# Printouts and charts go through the safe writer: special files are refused at once.
timeout 20 "$cli" print "$sample" /dev/full >/dev/null 2>"$work/err"
check "print to /dev/full" 1 $? says "not a regular file"
timeout 20 "$cli" print "$sample" "$work/fifo" >/dev/null 2>"$work/err"
check "print to a FIFO" 1 $? test -p "$work/fifo"
mkfifo "$work/chart-fifo.png"
timeout 20 "$cli" stats "$sample" --chart "$work/chart-fifo.png" >/dev/null 2>"$work/err"
check "a chart to a FIFO" 1 $? test -p "$work/chart-fifo.png"

# Line breaks and tabs in values reach any XML reader as they were typed.
sed '0,/Summary="/s//Summary="line one\&#13;\&#10;line\&#9;two /' "$sample" >"$work/lines.invx"
"$cli" resave "$work/lines.invx" "$work/lines-out.invx" 2>"$work/err"
python3 -c 'import sys, xml.dom.minidom
d = xml.dom.minidom.parse(sys.argv[1])
sys.exit(0 if d.getElementsByTagName("item")[0].getAttribute("Summary").startswith("line one\r\nline\ttwo ") else 1)' \
    "$work/lines-out.invx"
check "a multi-line summary read by a standard reader" 0 $?

# An export of a catalogue with renamed headers comes back without a fake item or loan, and a
# new catalogue takes its headers; bytes that are no text are refused.
sed -e 's/title="Title"/title="Film"/' -e 's/title="Lent To"/title="Borrower"/' "$sample" >"$work/renamed.invx"
"$cli" export-csv "$work/renamed.invx" "$work/renamed.csv" --headers --no-index 2>"$work/err"
"$cli" import-csv "$work/renamed.csv" "$work/renamed-back.invx" 2>"$work/err"
check "renamed headers: only the items come back" 0 $? says "34 items"
"$cli" info "$work/renamed-back.invx" >"$work/out" 2>"$work/err"
check "and the new catalogue has the headers" 0 $? grep -q "Film" "$work/out"
"$cli" loans "$work/renamed.invx" >"$work/loans-a" 2>/dev/null
"$cli" loans "$work/renamed-back.invx" >"$work/loans-b" 2>/dev/null
check "no fake loan" 0 0 test "$(tail -1 "$work/loans-a")" = "$(tail -1 "$work/loans-b")"
head -c 20000 /dev/urandom >"$work/random.csv"
"$cli" import-csv "$work/random.csv" "$work/random.invx" 2>"$work/err"
check "random bytes are no items" 1 $? missing "$work/random.invx"
says "not a text file" || { failed=$((failed + 1)); echo "FAILED: no word of the binary data"; }

# Every "cannot read" names the file and the system's reason.
"$cli" import-legacy "$work/no-such.Inv" "$work/none.invx" >/dev/null 2>"$work/err"
check "import-legacy of a missing file" 1 $? says "cannot read .*no-such.Inv: No such file or directory"
"$cli" metadata "$work" >/dev/null 2>"$work/err"
check "metadata of a folder" 1 $? says "Is a directory"

# Each save keeps the file it replaces as an earlier version; restore puts one back and keeps
# the file it replaces in turn.
cp "$sample" "$work/kept.invx"
"$cli" versions "$work/kept.invx" >"$work/out" 2>"$work/err"
check "no versions before a save" 0 $? grep -q "No earlier versions" "$work/out"
"$cli" resave "$work/good.invx" "$work/kept.invx" 2>"$work/err"
"$cli" versions "$work/kept.invx" >"$work/out" 2>"$work/err"
check "a save keeps the old file" 0 $? grep -q "^  1 .*kept.invx\." "$work/out"
"$cli" restore "$work/kept.invx" --version 1 >"$work/out" 2>"$work/err"
check "the old file restored" 0 $? same "$sample" "$work/kept.invx"
"$cli" versions "$work/kept.invx" >"$work/out" 2>"$work/err"
check "the restored-over file kept" 0 $? grep -q "^  2 " "$work/out"
"$cli" restore "$work/kept.invx" --version 9 2>"$work/err"
check "no such version" 1 $? says "has no version 9"

# Any spreadsheet: the mapping guessed from the headers and printed, given by hand, saved under a
# name and used again; a dry run writes nothing.
printf 'Name;Artist;Released;Price;My Rating;Odd column\r\nKind of Blue;Miles Davis;17/08/1959;12,50;9;x\r\nBlue Train;John Coltrane;1957;9,90;10;y\r\n' \
    >"$work/table.csv"
"$cli" import-table "$work/table.csv" "$work/table.invx" --dry-run --date-order dmy >"$work/out" 2>"$work/err"
check "the table's dry run prints the guessed mapping" 0 $? grep -q '2 "Artist" -> Author' "$work/out"
check "and the first items" 0 0 grep -q "Title: Kind of Blue | Author: Miles Davis | Year: 1959" "$work/out"
check "and writes nothing" 0 0 missing "$work/table.invx"
"$cli" import-table "$work/table.csv" "$work/table.invx" --map "Odd column=Summary" --save-mapping Jazz \
    --date-order dmy >"$work/out" 2>"$work/err"
check "import-table into a new catalogue" 0 $? grep -q "Table Import: 2 items read from 2 rows" "$work/out"
"$cli" export-csv "$work/table.invx" "$work/table-out.csv" --separator ";" 2>"$work/err"
check "with the values read" 0 $? grep -q "Kind of Blue;.*Miles Davis;.*1959;.*;5 *;.*12.50;" "$work/table-out.csv"
check "and the hand-mapped column" 0 0 grep -q ";x *;" "$work/table-out.csv"
"$cli" import-table "$work/table.csv" "$work/table.invx" --mapping Jazz --date-order dmy >"$work/out" 2>"$work/err"
check "a saved mapping adds to the same catalogue" 0 $? grep -q "2 items read" "$work/out"
"$cli" info "$work/table.invx" >"$work/out" 2>&1
check "which holds both" 0 $? grep -q "Items: 4" "$work/out"
"$cli" import-table "$work/table.csv" "$work/table.invx" --map "Colour=Title" 2>"$work/err"
check "a column of no such name is a usage error" 2 $? says 'no column "Colour"'
"$cli" import-table "$work/table.csv" "$work/table.invx" --mapping Nobody 2>"$work/err"
check "and a mapping of no such name a failure" 1 $? says 'no mapping named "Nobody"'
printf 'Title;Year\r\n' >"$work/header-only.csv"
"$cli" import-table "$work/header-only.csv" "$work/empty-table.invx" 2>"$work/err" >/dev/null
check "a table without items writes no catalogue" 1 $? missing "$work/empty-table.invx"

# A collection of the Tellico program, written by that program: items, covers and loans; a damaged
# archive writes nothing.
tellico="$(dirname "$0")/../data/tellico"
"$cli" import-tc "$tellico/books.tc" "$work/from-tellico.invx" >"$work/out" 2>"$work/err"
check "import-tc into a new catalogue" 0 $? grep -q "2 items imported into .* (1 covers, 1 loans, 1 borrowers added)" "$work/out"
"$cli" loans "$work/from-tellico.invx" >"$work/out" 2>&1
check "with its loan" 0 $? grep -q "Kenji Sato" "$work/out"
head -c 900 "$tellico/books.tc" >"$work/cut.tc"
"$cli" import-tc "$work/cut.tc" "$work/from-cut.invx" >/dev/null 2>"$work/err"
check "a damaged archive is told and writes nothing" 1 $? missing "$work/from-cut.invx"
"$cli" import-gcs "$(dirname "$0")/../data/gcstar/films.gcs" "$work/from-tellico.invx" >"$work/out" 2>"$work/err"
check "import-gcs adds a GCstar collection to a catalogue" 0 $? grep -q "2 items imported into .* (1 covers, 1 loans, 0 borrowers added)" "$work/out"
"$cli" export-tc "$work/from-tellico.invx" "$work/back.tc" >"$work/out" 2>"$work/err"
check "export-tc writes them all back out" 0 $? grep -q "4 items written to .* (2 pictures, 2 loans)" "$work/out"
"$cli" import-tc "$work/back.tc" "$work/round-trip.invx" >/dev/null 2>"$work/err"
"$cli" info "$work/round-trip.invx" >"$work/out" 2>&1
check "and they read back" 0 $? grep -q "Items: 4" "$work/out"

# Printed to a terminal, catalogue text cannot drive it.
if command -v script >/dev/null; then
    sed -e 's/<TITLE>[^<]*</<TITLE>Evil\x1b[2J title</' -e '0,/Type="Novel"/s//Type="No\x1b[5mvel"/' \
        "$sample" >"$work/escape.invx"
    script -qec "$cli info $work/escape.invx" /dev/null >"$work/tty" 2>&1
    check "escapes shown as ?" 0 $? grep -q 'Evil?\[2J title' "$work/tty"
    script -qec "$cli stats $work/escape.invx --field 1" /dev/null >"$work/tty" 2>&1
    check "in every command" 0 $? grep -q 'No?\[5mvel' "$work/tty"
    evil="$work/$(printf 'Evil\x1b[2Jname\xc2\x9b1m').invx"  # a C1 control (CSI) too
    script -qec "$cli resave '$evil' $work/evil-out.invx" /dev/null >"$work/tty" 2>&1
    check "and in error messages" 1 $? grep -q 'Evil?\[2Jname?1m' "$work/tty"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
