# Bash completion for invenario-cli: its commands, each command's options, catalogue files where
# a catalogue goes, and the site sections of the website descriptions for web-query and
# add-by-code.

_invenario_cli_sites() {
    local settings="${XDG_CONFIG_HOME:-$HOME/.config}/Tallowby/Invenario.ini" folder=""
    [ -r "$settings" ] && folder=$(sed -n 's/^PathConfigFiles=//p' "$settings" | head -n1)
    if [ -z "$folder" ]; then
        # The program's documents folder: the desktop's, or ~/Documents where none is set up.
        local documents
        documents=$(xdg-user-dir DOCUMENTS 2>/dev/null)
        [ -n "$documents" ] && [ "$documents" != "$HOME" ] || documents="$HOME/Documents"
        folder="$documents/Invenario"
    fi
    local file="${folder%/}/ImportQueryCfg.ini"
    [ -r "$file" ] || return
    if [ "${1:-}" = codes ]; then
        # The sections that can look codes up (they have urlcode).
        awk -F= '/^\[/ { gsub(/[][\r]/, ""); section = $0 } /^urlcode=/ { print section }' "$file"
    else
        # The values of the [INDEX] section.
        sed -n '/^\[INDEX\]/,/^\[/{s/^[0-9]*=//p}' "$file" | tr -d '\r'
    fi
}

_invenario_cli() {
    local cur prev words cword
    _init_completion 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    }
    local commands="info resave add-by-code cddb export-csv export-html export-tc fetch import-csv import-table
        import-tc import-gcs import-legacy loans metadata print publish fetch-copy lend return lend-log versions restore stats remind scan
        web-query"
    # --lang LANGUAGE may stand before the command.
    local first=1
    if [ "${words[1]:-}" = --lang ]; then
        if [ "$cword" -eq 2 ]; then
            COMPREPLY=($(compgen -W "en de fr es" -- "$cur"))
            return
        fi
        first=3
    fi
    if [ "$cword" -eq "$first" ]; then
        COMPREPLY=($(compgen -W "$commands --help --version --lang" -- "$cur"))
        return
    fi
    cword=$((cword - first + 1))
    words=("${words[0]}" "${words[@]:first}")
    local command=${words[1]} options=""
    case $command in
        resave) options="--force" ;;
        add-by-code) options="--codes --from-picture --descriptions --dry-run" ;;
        cddb) options="--toc --drive --server --force" ;;
        export-csv) options="--separator --quotes --no-quotes --headers --no-headers --index --no-index --fixed --no-fixed" ;;
        export-html) options="--template --copy-pictures --no-copy-pictures --copy-icons --no-copy-icons --title-names --no-title-names" ;;
        export-tc) options="--xml" ;;
        fetch) options="--out" ;;
        publish) options="--name" ;;
        import-csv) options="--separator --into --update-by --dry-run --force" ;;
        import-table) options="--map --mapping --save-mapping --separator --encoding --no-header --date-order --dry-run" ;;
        import-legacy) options="--force" ;;
        loans) options="--ics" ;;
        print) options="--layout-from-document --pages" ;;
        restore) options="--version" ;;
        stats) options="--field --csv --chart --size" ;;
        remind) options="--dry-run" ;;
        scan) options="--recurse --extensions --metadata --add-path --link --force" ;;
        web-query) options="--pick --check --descriptions --force" ;;
    esac
    case $prev in
        --update-by) COMPREPLY=($(compgen -W "reference title" -- "$cur")); return ;;
        --encoding) COMPREPLY=($(compgen -W "UTF-8 UTF-16LE UTF-16BE windows-1252" -- "$cur")); return ;;
        --date-order) COMPREPLY=($(compgen -W "dmy mdy ymd" -- "$cur")); return ;;
        --field) COMPREPLY=($(compgen -W "0 1 2 3 4 5 6" -- "$cur")); return ;;
        --drive) COMPREPLY=($(compgen -G "/dev/sr*" -- "$cur")); return ;;
        --into) COMPREPLY=($(compgen -f -X '!*.invx' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --separator|--map|--mapping|--save-mapping|--pick|--size|--pages|--server|--toc|--version) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    if [ "$cword" -eq 2 ] && [ "$command" = web-query ]; then
        COMPREPLY=($(compgen -W "$(_invenario_cli_sites)" -- "$cur"))
        return
    fi
    if [ "$cword" -eq 2 ] && [ "$command" = add-by-code ]; then
        COMPREPLY=($(compgen -W "$(_invenario_cli_sites codes)" -- "$cur"))
        return
    fi
    # Catalogues first; any file where the command reads or writes others.
    COMPREPLY=($(compgen -f -X '!*.invx' -- "$cur") $(compgen -d -- "$cur"))
    [ ${#COMPREPLY[@]} -eq 0 ] && COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
}

complete -F _invenario_cli invenario-cli
