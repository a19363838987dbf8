#!/bin/sh
# Builds a manual page from its scdoc source, without hyphenation or justification (option names
# must not break across lines), compressed as Debian wants it.
#   BuildManPage.sh SCDOC SOURCE.scd OUT.1.gz
set -e
"$1" <"$2" | sed '/^\.TH /a\
.nh\
.ad l' | gzip -9 -n >"$3"
