# Bash completion for solve: subcommands, solver names, subsystems, options and input files.
# Installed as share/bash-completion/completions/solve; from a source tree:
#   source tools/solve/solve.bash
_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd=${COMP_WORDS[0]}
    local sub=${COMP_WORDS[1]} names k
    if [ "$COMP_CWORD" -eq 1 ]; then
        names=$("$cmd" list --names 2>/dev/null)
        COMPREPLY=($(compgen -W "list find info run test gen check stress help --help --version $names" -- "$cur"))
        return
    fi
    # After `check NAME ... --` comes the user's command: complete it as a command line.
    if [ "$sub" = check ] || [ "$sub" = stress ]; then
        for ((k = 2; k < COMP_CWORD; k++)); do
            if [ "${COMP_WORDS[k]}" = -- ]; then
                if [ $((k + 1)) -eq "$COMP_CWORD" ]; then
                    COMPREPLY=($(compgen -c -- "$cur") $(compgen -f -- "$cur"))
                else
                    COMPREPLY=($(compgen -f -- "$cur"))
                fi
                return
            fi
        done
    fi
    if [ "$COMP_CWORD" -eq 2 ]; then
        case $sub in
            info|run|test|gen|check|stress)
                names=$("$cmd" list --names 2>/dev/null)
                COMPREPLY=($(compgen -W "$names" -- "$cur")) ;;
            list)
                COMPREPLY=($(compgen -W "number_theory strings arrays simulation geometry graphs dynamic_programming constructions" -- "$cur")) ;;
            find|help|--help|--version) COMPREPLY=() ;;
            *) COMPREPLY=($(compgen -f -- "$cur")) ;;  # solve NAME FILE
        esac
        return
    fi
    case $sub in
        gen)
            case $prev in
                --size) COMPREPLY=($(compgen -W "small max" -- "$cur")) ;;
                --seed) COMPREPLY=() ;;
                --set) COMPREPLY=($(compgen -d -- "$cur")) ;;
                *) COMPREPLY=($(compgen -W "--size --seed --set" -- "$cur")) ;;
            esac ;;
        check|stress)
            case $prev in
                --n|--seed|--time-limit) COMPREPLY=() ;;
                *) COMPREPLY=($(compgen -W "--exact --json --seed --time-limit --n --quick --" -- "$cur")
                   $(compgen -f -- "$cur")) ;;
            esac ;;
        run)
            [ "$COMP_CWORD" -eq 3 ] && COMPREPLY=($(compgen -f -- "$cur")) ;;
    esac
}
complete -o default -F _solve solve
complete -o default -F _solve tools/solve/solve
