#!/usr/bin/env bash
# The manual pages agree with the programs' own --help: every option the help lists is in each
# page (English and Japanese), and for tiruma2 each option's "applies to" clause (in English
# "With --render or --stats: ...", in Japanese "--render、--stats で：...") names exactly the
# commands under which the help lists it.
# Usage: options_documented_test.sh TIRUMA2 ZUCONV MAN_DIR
set -uo pipefail
tiruma2=$1
zuconv=$2
man=$3
status=0

# "option<TAB>command" for every option the help lists under "--COMMAND のオプション:".
help_modes() {
  "$1" --help | awk '
    /^--[a-z-]+ のオプション:$/ { mode = $1; next }
    /^[^ ]/ { mode = ""; next }
    mode != "" && /^  -/ {
      line = $0; sub(/^ +/, "", line)
      n = split(line, words, " ")
      # "-o, --output OUTPUT": the names before the value, separated by commas.
      for (i = 1; i <= n; i++) {
        w = words[i]; comma = sub(/,$/, "", w)
        if (w ~ /^--/) print w "\t" mode
        if (!comma) break
      }
    }' | sort -u
}

# Every option a page names in the tag of an entry.
page_options() {
  sed -e 's/\\-/-/g' "$1" | awk '/^\.TP/ { getline; print }' | grep -o -- '--[a-z][a-z-]*' | sort -u
}

# "option<TAB>command" from the entries' "applies to" clauses.
page_modes() {
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$1" | awk '
    function flush(   clause, rest, o, m, n, i) {
      if (tag != "" && (body ~ /^ *With / || body ~ /^ *--/)) {
        clause = body; sub(/(:|：).*/, "", clause)
        n = 0; rest = clause
        while (match(rest, /--[a-z][a-z-]*/)) { m[++n] = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH) }
        rest = tag
        while (match(rest, /--[a-z][a-z-]*/)) {
          o = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
          for (i = 1; i <= n; i++) print o "\t" m[i]
        }
      }
      tag = ""; body = ""; inbody = 0
    }
    /^\.TP/ { flush(); getline; tag = $0; inbody = 1; next }
    /^\.(SH|SS|PP)/ { flush(); next }
    inbody { line = $0; sub(/^\.[A-Z]+ /, "", line); body = body " " line }
    END { flush() }' | sort -u
}

for program in tiruma2 zuconv; do
  binary=${!program}
  [ -e "$man/$program.1.in" ] || { echo "no page $man/$program.1.in"; status=1; }
  for page in "$man"/*/"$program.1.in" "$man/$program.1.in"; do
    [ -e "$page" ] || continue
    missing=$(comm -23 <(help_modes "$binary" | cut -f1 | sort -u) <(page_options "$page"))
    if [ -n "$missing" ]; then echo "$page lacks options the help lists:" $missing; status=1; fi
    if [ "$program" = tiruma2 ]; then
      differs=$(diff <(help_modes "$binary") <(page_modes "$page"))
      if [ -n "$differs" ]; then
        echo "$page: where the options apply differs from --help (< help, > page):"
        echo "$differs"
        status=1
      fi
    fi
  done
done
exit $status
