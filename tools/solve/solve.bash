# Bash completion for solve: subcommands, solver names, subsystems and input files.
# Installed as share/bash-completion/completions/solve; from a source tree:
#   source tools/solve/solve.bash
_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]} cmd=${COMP_WORDS[0]}
    local names
    case $COMP_CWORD in
        1)
            names=$("$cmd" list --names 2>/dev/null)
            COMPREPLY=($(compgen -W "list find info run test help $names" -- "$cur"))
            ;;
        2)
            case ${COMP_WORDS[1]} in
                info|run|test)
                    names=$("$cmd" list --names 2>/dev/null)
                    COMPREPLY=($(compgen -W "$names" -- "$cur")) ;;
                list)
                    COMPREPLY=($(compgen -W "number_theory strings arrays simulation geometry graphs dynamic_programming constructions" -- "$cur")) ;;
                find|help) COMPREPLY=() ;;
                *) COMPREPLY=($(compgen -f -- "$cur")) ;;  # solve NAME FILE
            esac
            ;;
        3)
            [ "${COMP_WORDS[1]}" = run ] && COMPREPLY=($(compgen -f -- "$cur")) ;;
    esac
}
complete -o default -F _solve solve
complete -o default -F _solve tools/solve/solve
