#!/usr/bin/env bash
# Checks the program's real print path against a private print server (CUPS) of its own: a cupsd with its
# own configuration and spool in a temporary folder, listening on 127.0.0.1 only, with one printer that
# writes the PDF jobs it takes into a file, set as the default. The check program (first argument; by
# default the build's test_printing_cups) then prints with that printer accepting (the jobs must come
# out), then rejecting jobs (cupsreject), stopped (cupsdisable), refusing the user's jobs and gone (no
# default printer): each print must show the printing-error message and leave no job. Installs the print
# server (cups-daemon, cups-client) when it is missing and the script may (root with apt-get); exits 77
# (skipped) with the reason only when no server can be started. Everything it starts ends with it.
set -u
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="${1:-$ROOT/build/tests/test_printing_cups}"
skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    [ -f "$work/log/error_log" ] && tail -n 20 "$work/log/error_log"
    exit 1
}
[ -x "$check" ] || { echo "no check program at $check"; exit 1; }

CUPSD=/usr/sbin/cupsd
if [ ! -x "$CUPSD" ] || ! command -v lpadmin >/dev/null || ! command -v cupsreject >/dev/null; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing the print server (cups-daemon, cups-client)"
        export DEBIAN_FRONTEND=noninteractive
        apt-get install -y --no-install-recommends cups-daemon cups-client >/dev/null 2>&1 ||
            { apt-get update >/dev/null 2>&1 &&
                  apt-get install -y --no-install-recommends cups-daemon cups-client >/dev/null 2>&1; }
    fi
fi
[ -x "$CUPSD" ] || skip "no print server (package cups-daemon) and it could not be installed"
command -v lpadmin >/dev/null || skip "no print server tools (package cups-client)"
# The server drops to its own user for printing; without root it cannot, and the check is skipped.
[ "$(id -u)" -eq 0 ] || skip "the private print server needs root"

work="$(mktemp -d)"
chmod 755 "$work"
cupsd_pid=""
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/ppd" "$work/out" "$work/home"
chmod 1777 "$work/out"
user="$(id -nu lp 2>/dev/null || echo nobody)"
group="$(id -ng lp 2>/dev/null || echo nogroup)"
cat >"$work/cups-files.conf" <<CONF
FileDevice Yes
User $user
Group $group
SystemGroup root
ServerRoot $work
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

port=""
for candidate in $(shuf -i 20000-60000 -n 20); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
        port="$candidate"
        break
    fi
done
[ -n "$port" ] || skip "no free port on 127.0.0.1"
cat >"$work/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
MaxJobs 100
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# Only this server: no user's or system's printer choices, no other server.
export CUPS_SERVER="127.0.0.1:$port"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache"
unset PRINTER LPDEST
"$CUPSD" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
# Waited for up to a minute: a busy machine may take a while to start it.
for _ in $(seq 1 600); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || skip "the private print server did not start: $(tail -n 3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null)"

# A PDF printer: a queue on a file whose one filter passes each job's PDF through as it came, made the
# default.
mkdir -p "$work/filter"
cat >"$work/filter/keep_pdf" <<'FILTER'
#!/bin/sh
# A print filter's arguments: job, user, title, copies, options, and the file (else standard input).
if [ -n "${6:-}" ]; then exec cat "$6"; else exec cat; fi
FILTER
chmod 755 "$work/filter" "$work/filter/keep_pdf"
cat >"$work/pdf_file.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDFFILE.PPD"
*Manufacturer: "Check"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*cupsFilter: "application/pdf 0 $work/filter/keep_pdf"
*OpenUI *PageSize/Media Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
PPD
lpadmin -p VarkelPdf -v "file://$work/out/job.pdf" -P "$work/pdf_file.ppd" -E >"$work/log/lpadmin.out" 2>&1 ||
    fail "the printer could not be added: $(cat "$work/log/lpadmin.out")"
lpadmin -d VarkelPdf || fail "the printer could not be made the default"
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

run_check() { # expectation, what the printer does
    echo "== printer $2: every print $1"
    VARKEL_PRINT_EXPECT="$1" timeout 120 "$check" || fail "printer $2: the prints were not $1"
}

run_check taken "accepting"
# Both jobs are printed: two completed jobs, the last one's PDF in the printer's file.
for _ in $(seq 1 1200); do
    [ "$(lpstat -W completed -o VarkelPdf 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
completed="$(lpstat -W completed -o VarkelPdf 2>/dev/null | wc -l)"
[ "$completed" -eq 2 ] || fail "the accepting printer completed $completed jobs, not 2"
[ "$(head -c 4 "$work/out/job.pdf" 2>/dev/null)" = "%PDF" ] || fail "the printer's output is no PDF file"
# The last job is the worksheet: its words are on the paper.
if command -v pdftotext >/dev/null; then
    pdftotext "$work/out/job.pdf" - 2>/dev/null | grep -q "Runway" || fail "the worksheet's words are not printed"
fi

cupsreject VarkelPdf || fail "cupsreject"
run_check refused "rejecting jobs"
cupsaccept VarkelPdf && cupsdisable VarkelPdf || fail "cupsdisable"
run_check refused "stopped"
cupsenable VarkelPdf || fail "cupsenable"
# Accepting and idle, but the server refuses to create jobs of this user: the job itself fails.
lpadmin -p VarkelPdf -u "deny:$(id -nu)" || fail "lpadmin -u deny"
run_check refused "refusing the user's jobs"
lpadmin -p VarkelPdf -u allow:all || fail "lpadmin -u allow"
all="$(lpstat -W all -o VarkelPdf 2>/dev/null | wc -l)"
[ "$all" -eq 2 ] || fail "the refused prints left jobs on the server ($all jobs in all)"
# A printer installed, but none is the default.
lpadmin -p VarkelOther -v "file:///dev/null" -P "$work/pdf_file.ppd" -E >/dev/null 2>&1 || fail "second printer"
lpadmin -x VarkelPdf || fail "lpadmin -x"
run_check refused "missing (no default printer)"
echo "The private print server took the prints while accepting and refused them otherwise."
