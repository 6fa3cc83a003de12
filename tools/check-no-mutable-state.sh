#!/bin/sh
# Fails when a static library holds writable data (file-scope or
# function-local variables that are not constant): each object's .data, .bss
# and thread-local sections must be empty. Read-only data, relocated or not,
# is fine, and so is the compiler's own pointer to the exception personality
# routine (DW.ref.__gxx_personality_v0). Usage: check-no-mutable-state.sh LIBRARY...
status=0
for library in "$@"; do
  found=$(size -A "$library" | awk '
    /\(ex / { member = $1 }
    $1 ~ /^\.(data|bss|tdata|tbss)(\.|$)/ && $1 !~ /^\.data\.rel\.ro/ && $1 !~ /DW\.ref\./ &&
        $2 > 0 {
      print member ": " $1 " holds " $2 " bytes"
    }')
  if [ -n "$found" ]; then
    echo "$(basename "$library") has writable data:"
    printf '%s\n' "$found" | sed 's/^/  /'
    status=1
  fi
done
[ $status = 0 ] && echo "no writable data in: $*"
exit $status
