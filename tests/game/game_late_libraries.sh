#!/usr/bin/env bash
# The program does not link the libraries that only the update check and
# printing need: they come with their modules at first use, so a start never
# maps them (nor Kerberos, the proxy library or CUPS behind them).
#   game_late_libraries.sh <path of tessary>
set -uo pipefail
program=$1

libraries=$(ldd "$program") || { echo "FAIL: ldd $program" >&2; exit 1; }
failed=0
for name in libQt6Network libQt6PrintSupport libgssapi_krb5 libproxy libcups; do
    if grep -q "$name" <<<"$libraries"; then
        echo "FAIL: $program loads $name at start" >&2
        failed=1
    fi
done
# The check means something only if ldd lists what the program does link.
grep -q libQt6Widgets <<<"$libraries" || { echo "FAIL: ldd lists no Qt at all" >&2; failed=1; }
[[ $failed == 0 ]] && echo "no late library is linked"
exit $failed
