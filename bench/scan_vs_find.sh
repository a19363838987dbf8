#!/bin/sh
# Times the command-line tool's folder scan (with the desktop's type names, as the program scans)
# against `find FOLDER -type f`, in interleaved rounds, and prints each round's ratio and the
# median ratio.
#   bench/scan_vs_find.sh CLI [FOLDER] [ROUNDS]   (default /usr/share, 5 rounds)
set -eu
cli=$1
folder=${2:-/usr/share}
rounds=${3:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
find "$folder" -type f > /dev/null  # the folder's entries in the cache, as for every round
seconds() { date +%s.%N; }
ratios=""
round=1
while [ "$round" -le "$rounds" ]; do
  start=$(seconds)
  find "$folder" -type f > /dev/null
  middle=$(seconds)
  "$cli" scan "$folder" "$out/scan.invx" --recurse > /dev/null 2>&1 || true
  end=$(seconds)
  rm -f "$out/scan.invx"
  ratio=$(python3 -c "f = $middle - $start; s = $end - $middle; print(f'{s / f:.1f}')")
  python3 -c "print(f'round $round: find {($middle - $start) * 1000:.0f} ms, scan {($end - $middle) * 1000:.0f} ms, $ratio x')"
  ratios="$ratios $ratio"
  round=$((round + 1))
done
files=$(find "$folder" -type f | wc -l)
python3 -c "import statistics; r = [float(x) for x in '$ratios'.split()]; print(f'$files files: median {statistics.median(r):.1f} x (spread {min(r):.1f}-{max(r):.1f})')"
