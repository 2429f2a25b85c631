#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A print system of its own for the tests: a cupsd with its configuration, spool and socket in
# DIR, and four queues: on the cups-pdf printer tresslin-pdf (the default, prints), tresslin-
# reject (does not accept jobs) and tresslin-stopped (accepts jobs and holds them); and
# tresslin-abort, whose printer fails every job, so that the queue aborts it. The cups-pdf
# printer reads its settings from /etc/cups only: a file there named after DIR sends its PDFs to
# DIR/pdf.
#   scripts/test-cupsd.sh start DIR   prints the CUPS_SERVER to export for the programs
#   scripts/test-cupsd.sh stop DIR    ends that cupsd and removes DIR
# cupsd runs its printers as root: run this as root.
set -eu
cmd=${1:?start or stop}
dir=${2:?folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
name=tresslin-$(printf %s "$dir" | md5sum | cut -c1-12)
pdfconf=/etc/cups/cups-pdf-$name.conf

case "$cmd" in
start)
    mkdir -p "$dir"/{etc/ppd,spool,cache,state,tmp,log,pdf,pdf-spool,bin/backend}
    # The filters run as lp: they reach the spool through this folder and write in tmp.
    chmod 755 "$dir"
    chown root:lp "$dir/tmp"
    chmod 1770 "$dir/tmp"
    printf 'Out %s\nAnonDirName %s\nSpool %s\n' "$dir/pdf" "$dir/pdf" "$dir/pdf-spool" > "$pdfconf"
    # The system's filters and the cups-pdf printer, and a printer that fails.
    for d in /usr/lib/cups/*; do
        [ "$d" = /usr/lib/cups/backend ] || ln -s "$d" "$dir/bin/"
    done
    ln -s /usr/lib/cups/backend/cups-pdf "$dir/bin/backend/"
    printf '#!/bin/sh\n[ $# -eq 0 ] && exit 0\necho "ERROR: Out of paper in the test" >&2\nexit 1\n' \
        > "$dir/bin/backend/tresslin-fail"
    chmod 755 "$dir/bin/backend/tresslin-fail"
    cat > "$dir/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin $dir/bin
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
EOF
    # Reached through its socket only, by anyone on this machine, without asking who.
    cat > "$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        > "$dir/log/cupsd.out" 2>&1 &
    echo $! > "$dir/cupsd.pid"
    export CUPS_SERVER="$dir/cups.sock"
    # A failing step names itself and shows what cupsd and lpadmin said.
    trap 'echo "test-cupsd.sh: \"$BASH_COMMAND\" failed" >&2; cat "$dir"/log/* >&2' ERR
    # A loaded machine can take a while to start cupsd.
    for _ in $(seq 300); do
        lpstat -r > /dev/null 2>&1 && break
        sleep 0.1
    done
    lpstat -r > /dev/null
    ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    # lpadmin warns that PPD drivers are deprecated; cups-pdf has no other.
    for q in tresslin-pdf tresslin-reject tresslin-stopped; do
        lpadmin -p "$q" -v "cups-pdf:/$name" -P "$ppd" -E 2>> "$dir/log/lpadmin.err"
    done
    lpadmin -p tresslin-abort -v tresslin-fail:/ -P "$ppd" -E \
        -o printer-error-policy=abort-job 2>> "$dir/log/lpadmin.err"
    lpadmin -d tresslin-pdf
    cupsreject -r "Closed for the test" tresslin-reject
    cupsdisable -r "Paper jam in the test" tresslin-stopped
    echo "$CUPS_SERVER"
    ;;
stop)
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2> /dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2> /dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$dir" "$pdfconf"
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
