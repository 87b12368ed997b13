#!/usr/bin/env bash
# Fails, with one line for each, when a program that the two commands, CI or a test script call comes from a Debian
# package that packages.txt does not bring (itself or as a dependency) and that not every Debian has.
#
# Usage: check_programs.sh [--list PACKAGES_FILE] [SCRIPT...]
# Without scripts it reads check, play, .ci/run, tools/install_packages.sh, every test script and the programs that the
# tests' CMake files start. Programs that a script looks for with `command -v` first are optional and pass.
set -euo pipefail
cd "$(dirname "$0")/.."

list=packages.txt
if [[ ${1-} == --list ]]; then
    list=$2
    shift 2
fi
scripts=("$@")
if ((${#scripts[@]} == 0)); then
    mapfile -t scripts < <(printf '%s\n' check play .ci/run tools/install_packages.sh && find tests -name '*.sh' | sort)
fi

command -v dpkg-query >/dev/null && command -v apt-cache >/dev/null || exit 0

# Prints "FILE WORD" for each word that stands where a command does. Quoted text is blanked, but for the commands
# inside "$( )"; comments are dropped; a prefix such as exec, env, timeout or xargs is followed to its command.
# A word that follows `command -v` is printed as "FILE ?WORD": the script only asks whether it is there.
command_words() {
    awk -v file="$1" '
        function flush(d) {
            if (drop[d]) { if (word[d] != "") drop[d] = 0; word[d] = "" }
            if (word[d] == "[[" && count[d] == 0) test[d] = 1
            if (word[d] == "]]") test[d] = 0
            if (word[d] != "") words[d, ++count[d]] = word[d]
            word[d] = ""
        }
        function push(kind) { stack[++depth] = kind; word[depth] = ""; count[depth] = 0; casemode[depth] = 0 }
        function end_command(d, separator,   i, w, n, expect, prefix) {
            flush(d)
            n = count[d]
            count[d] = 0
            if (casemode[d]) {
                # A case pattern, up to its ")".
                if (words[d, 1] == "esac" || separator == ")") casemode[d] = 0
                return
            }
            expect = 1
            prefix = ""
            for (i = 1; i <= n; i++) {
                w = words[d, i]
                if (!expect) {
                    if (takes[prefix] != "" && w ~ ("^-[" takes[prefix] "]$")) { i++; continue }
                    if (prefix == "timeout" && w ~ /^[0-9.]+[smhd]?$/) { expect = 1; continue }
                    if (w ~ /^-/ || w ~ /^[A-Za-z_][A-Za-z_0-9]*=/) continue
                }
                expect = 1
                if (w ~ /^[A-Za-z_][A-Za-z_0-9]*(\[[^]]*\])?\+?=/) continue
                if (w ~ /^(if|then|else|elif|fi|do|done|while|until|function|time|!)$/) continue
                if (w ~ /^(for|select|\[\[|\[|test)$/) return
                if (w == "case") { casemode[d] = separator != ")"; return }
                if (w == "command" && words[d, i + 1] == "-v") {
                    for (i += 2; i <= n; i++) if (words[d, i] ~ /^[a-z]/) print file, "?" words[d, i]
                    return
                }
                print file, w
                if (w !~ /^(exec|command|builtin|env|sudo|nice|nohup|timeout|xargs|xvfb-run)$/) return
                prefix = w
                expect = 0
            }
        }
        BEGIN {
            depth = 0
            stack[0] = "code"
            # The options of each prefix that take an argument.
            takes["xargs"] = "PnILsdE"; takes["xvfb-run"] = "nsfe"; takes["env"] = "uCS"; takes["timeout"] = "sk"
            takes["sudo"] = "ugCDhprT"; takes["nice"] = "n"
        }
        {
            line = $0
            n = length(line)
            for (c = 1; c <= n; c++) {
                ch = substr(line, c, 1)
                two = substr(line, c, 2)
                three = substr(line, c, 3)
                kind = stack[depth]
                if (kind == "single") {
                    if (ch == "\x27") depth--
                } else if (kind == "double") {
                    if (ch == "\\") c++
                    else if (ch == "\"") depth--
                    else if (three == "$((") { push("arith"); paren[depth] = 2; c += 2 }
                    else if (two == "$(") { push("code"); c++ }
                    else if (two == "${") { for (c += 2; c <= n && substr(line, c, 1) != "}"; c++) {} }
                } else if (kind == "arith") {
                    if (ch == "\"") push("double")
                    else if (two == "$(" && three != "$((") { push("code"); c++ }
                    else if (ch == "(") paren[depth]++
                    else if (ch == ")" && --paren[depth] == 0) depth--
                } else {
                    # Code, at the top or inside $( ).
                    if (ch == "\\") { c++; continue }
                    if (ch == "\x27") { word[depth] = word[depth] "Q"; push("single"); continue }
                    if (ch == "\"") { word[depth] = word[depth] "Q"; push("double"); continue }
                    if (ch == "#" && word[depth] == "") break
                    if (three == "$((") { word[depth] = word[depth] "Q"; push("arith"); paren[depth] = 2; c += 2; continue }
                    if (two == "$(") { word[depth] = word[depth] "Q"; push("code"); c++; continue }
                    if (two == "${") {
                        word[depth] = word[depth] "Q"
                        for (c += 2; c <= n && substr(line, c, 1) != "}"; c++) {}
                        continue
                    }
                    if (two == "((" && word[depth] == "") { push("arith"); paren[depth] = 2; c++; continue }
                    if (ch == ")" && depth > 0) { end_command(depth, ")"); depth--; continue }
                    if (two == ";;") { end_command(depth, ";;"); casemode[depth] = 1; c++; continue }
                    if (test[depth] && ch ~ /[<>&|()]/) { flush(depth); continue }
                    if (ch ~ /[<>]/) {
                        # A redirection: its file descriptor and its target are no commands.
                        if (word[depth] ~ /^[0-9]*$/) word[depth] = ""
                        flush(depth)
                        while (substr(line, c + 1, 1) ~ /[<>&]/) c++
                        # A process substitution: its commands follow.
                        if (substr(line, c + 1, 1) == "(") { drop[depth] = 0; continue }
                        drop[depth] = 1
                        continue
                    }
                    if (ch == "{" && word[depth] == "" && match(substr(line, c), /^\{[A-Za-z_][A-Za-z_0-9]*\}/)) {
                        c += RLENGTH - 1
                        continue
                    }
                    # Braces are a group only as words of their own; elsewhere they are an expansion.
                    if ((ch == "{" || ch == "}") && word[depth] == "" && substr(line, c + 1, 1) ~ /^([ \t;]|)$/) {
                        end_command(depth, ch)
                        continue
                    }
                    if (ch == "(" && word[depth] ~ /=$/) {
                        # The words of an array.
                        for (c++; c <= n && substr(line, c, 1) != ")"; c++) {}
                        word[depth] = word[depth] "Q"
                        continue
                    }
                    if (ch ~ /[;|&()`]/) { end_command(depth, ch); continue }
                    if (ch ~ /[ \t]/) {
                        if (drop[depth] && word[depth] != "") { word[depth] = ""; drop[depth] = 0 }
                        flush(depth)
                        continue
                    }
                    word[depth] = word[depth] ch
                }
            }
            if (stack[depth] == "code" && substr(line, n, 1) != "\\") end_command(depth, "\n")
            else flush(depth)
        }
        END { end_command(depth, "\n") }
    ' "$1"
}

# The programs that the tests' CMake files start by name, less the project's own targets.
cmake_commands() {
    local targets
    targets=$(grep -rhoE 'add_executable\(\s*[A-Za-z_0-9-]+' --include=CMakeLists.txt . | sed 's/.*(\s*//' | sort -u)
    grep -rhoE 'COMMAND\s+[a-z][a-z0-9._+-]*' --include=CMakeLists.txt tests | awk '{print $2}' | sort -u |
        grep -vxF -e "$targets" | sed 's|^|tests/CMakeLists.txt |'
}

functions_in() {
    sed -nE -e 's/^\s*function\s+([A-Za-z_][A-Za-z_0-9-]*).*$/\1/p' -e 's/^\s*([A-Za-z_][A-Za-z_0-9-]*)\s*\(\).*$/\1/p' "$@"
}

mapfile -t builtins < <(compgen -b -k)
declare -A builtin optional called
for name in "${builtins[@]}"; do builtin[$name]=1; done
for name in $(functions_in "${scripts[@]}"); do builtin[$name]=1; done

while read -r file word; do
    if [[ $word == \?* ]]; then
        optional[${word#\?}]=1
    elif [[ $word =~ ^[a-z][a-z0-9._+-]*$ && -z ${builtin[$word]-} ]]; then
        called[$word]=${called[$word]-$file}
    fi
done < <(for script in "${scripts[@]}"; do command_words "$script"; done; (($# > 0)) || cmake_commands)

mapfile -t listed < <(sed -n '/^[^#]/p' "$list")
# The listed packages and all they depend on, as installed: each alternative and each package that provides a name.
declare -A brought
while read -r package; do brought[$package]=1; done < <(
    dpkg-query --show --showformat='${db:Status-Status}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
        awk -F '\t' -v listed="${listed[*]}" '
            function names(text, into,   parts, n, i) {
                gsub(/\([^)]*\)|:[a-z0-9]+|[ ]/, "", text)
                n = split(text, parts, /[,|]/)
                for (i = 1; i <= n; i++) if (parts[i] != "") into[++into[0]] = parts[i]
            }
            $1 == "installed" {
                provides[$2] = provides[$2] " " $2
                delete given; names($3, given)
                for (i = 1; i <= given[0]; i++) provides[given[i]] = provides[given[i]] " " $2
                needs[$2] = $4
            }
            END {
                n = split(listed, queue, " ")
                for (i = 1; i <= n; i++) seen[queue[i]] = 1
                for (i = 1; i <= n; i++) {
                    delete wanted; names(needs[queue[i]], wanted)
                    for (j = 1; j <= wanted[0]; j++) {
                        m = split(provides[wanted[j]], by, " ")
                        for (k = 1; k <= m; k++) if (!seen[by[k]]) { seen[by[k]] = 1; queue[++n] = by[k] }
                    }
                }
                for (p in seen) print p
            }'
)
for package in "${listed[@]}"; do brought[$package]=1; done

# Which package owns each program's files, trying the names a file may be recorded under on a merged /usr. A program
# passes when any of its files on the PATH comes from a listed package, or from one that every Debian has.
declare -A paths_of owner_of priority
for program in "${!called[@]}"; do
    [[ -z ${optional[$program]-} ]] && paths_of[$program]=$(type -ap "$program" | sort -u) || true
done
names() { printf '%s\n' "$1" "$(readlink -f "$1")" "${1#/usr}" "/usr$1"; }
mapfile -t files < <(for path in ${paths_of[@]}; do names "$path"; done | sort -u)
while IFS= read -r line; do
    owner_of[${line#*: }]=${line%%[:,]*}
done < <(dpkg-query --search "${files[@]}" 2>/dev/null || true)
while read -r package level; do priority[$package]=$level; done < <(
    dpkg-query --show --showformat='${Package} ${Priority}\n' 2>/dev/null
)

faults=0
for program in $(printf '%s\n' "${!paths_of[@]}" | sort); do
    fault="called by ${called[$program]}, but no installed package provides it; list its package in $list"
    for path in ${paths_of[$program]}; do
        package=
        for name in $(names "$path"); do
            package=${owner_of[$name]-}
            [[ -z $package ]] || break
        done
        if [[ -z $package ]]; then
            fault="called by ${called[$program]}, is $path, which no Debian package installed"
        elif [[ -n ${brought[$package]-} || ${priority[$package]-} == @(required|important) ]]; then
            fault=
            break
        else
            fault="called by ${called[$program]}, comes from $package, which $list does not list"
        fi
    done
    [[ -z $fault ]] || echo "$program: $fault"
    [[ -z $fault ]] || faults=$((faults + 1))
done
((faults == 0))
