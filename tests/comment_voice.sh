#!/usr/bin/env bash
# Comments and guides describe this program in its own voice: what the code does and why,
# never how some other program did it. Lists every line that reads otherwise.
set -u
top=${1:?source folder}
phrases='the (16-bit )?original|always been (computed|done)|\bported? from|unlike the (16-bit|old)'
hits=$(cd "$top" && git ls-files -- '*.cpp' '*.h' '*.md' '*.cmake' 'CMakeLists.txt' '*.sh' 2>/dev/null \
  | grep -v '^tests/comment_voice.sh$' | xargs -d '\n' grep -n -i -E "$phrases" 2>/dev/null)
if [ -n "$hits" ]; then
  printf 'Comments that compare this program with another one:\n%s\n' "$hits"
  exit 1
fi
