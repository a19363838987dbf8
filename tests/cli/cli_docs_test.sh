#!/usr/bin/env bash
# The tool's own help against what describes it: every command and option that
# `invenario-cli --help` names appears in docs/cli.md, in the manual page's source and in both
# shell completions; the manual page builds with scdoc; the completions parse.
#   cli_docs_test.sh INVENARIO_CLI SOURCE_DIR
set -uo pipefail
cli=$1
source_dir=$2
help=$("$cli" --help)
failed=0
commands=$(printf '%s\n' "$help" | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p; s/^  \([a-z][a-z-]*\)$/\1/p' | sort -u)
# Options stand after a blank, "[", "(", "|" or ","; the "<!--repeat-->" of a template does not.
options=$(printf '%s\n' "$help" | grep -oE -- '(^|[][ (|,])--[a-z][a-z-]*' | sed 's/^[^-]*//' | sort -u)
[ "$(printf '%s\n' "$commands" | wc -l)" -ge 20 ] || { echo "FAILED: too few commands read from --help"; exit 1; }
for file in docs/cli.md docs/man/invenario-cli.1.scd resources/linux/completion/invenario-cli.bash \
    resources/linux/completion/_invenario-cli; do
  for command in $commands; do
    grep -qw -- "$command" "$source_dir/$file" || { echo "FAILED: $file does not name the command $command"; failed=1; }
  done
  for option in $options; do
    case $file in *completion*) [ "$option" = --help ] || [ "$option" = --version ] && grep -q -- "$option" "$source_dir/$file" && continue ;; esac
    grep -q -- "$option\b" "$source_dir/$file" || { echo "FAILED: $file does not name the option $option"; failed=1; }
  done
done
for page in invenario invenario-cli; do
  scdoc <"$source_dir/docs/man/$page.1.scd" >/dev/null || { echo "FAILED: the manual page $page does not build"; failed=1; }
done
bash -n "$source_dir/resources/linux/completion/invenario-cli.bash" || { echo "FAILED: the bash completion does not parse"; failed=1; }
if command -v zsh >/dev/null; then
  zsh -n "$source_dir/resources/linux/completion/_invenario-cli" || { echo "FAILED: the zsh completion does not parse"; failed=1; }
fi
# The bash completion completes a command and a command's option.
completed=$(bash -c "source '$source_dir/resources/linux/completion/invenario-cli.bash'
  COMP_WORDS=(invenario-cli add-by); COMP_CWORD=1; _invenario_cli; echo \"\${COMPREPLY[*]}\"
  COMP_WORDS=(invenario-cli add-by-code --from); COMP_CWORD=2; _invenario_cli; echo \"\${COMPREPLY[*]}\"" 2>&1)
[ "$completed" = "add-by-code
--from-picture" ] || { echo "FAILED: bash completion gave: $completed"; failed=1; }
[ $failed -eq 0 ] && echo "the help, docs/cli.md, the manual page and the completions agree"
exit $failed
